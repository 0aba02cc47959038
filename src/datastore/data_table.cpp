/*
 * Converts cells between types and finds them in a row by column name. The rows of a table share
 * one list of names, and a name's index is also the index of its value, so both lists must stay
 * equally long. Adding a column to one row gives that row its own copy of the names and leaves the
 * others as they were.
 */
#include "datastore/data_table.h"

#include <climits>
#include <cmath>

#include "engine/base/text.h"

namespace marl {

// Widening 0.1f directly gives about 0.10000000149; printing it as 0.1 and parsing that gives the
// double 0.1.
SqlValue::SqlValue(float value) : value_(TryParseDouble(FormatShortest(value)).value_or(value)) {}

int SqlValue::ToInt() const {
  if (const int* number = std::get_if<int>(&value_)) return *number;
  if (IsNull()) return 0;
  if (const double* real = std::get_if<double>(&value_)) {
    const double rounded = std::nearbyint(*real);
    // Tested before the cast, which is undefined out of range; NaN fails the test and throws.
    // Halves round to even by default: 2.5 gives 2.
    if (rounded >= INT_MIN && rounded <= INT_MAX) return static_cast<int>(rounded);
  } else if (const std::string* text = std::get_if<std::string>(&value_)) {
    if (const auto number = TryParseInt(*text)) return *number;
  }
  throw CellError("not an integer: " + ToText());
}

double SqlValue::ToDouble() const {
  if (const double* real = std::get_if<double>(&value_)) return *real;
  if (IsInt() || IsNull()) return ToInt();
  if (const std::string* text = std::get_if<std::string>(&value_)) {
    if (const auto number = TryParseDouble(*text)) return *number;
  }
  throw CellError("not a number: " + ToText());
}

std::string SqlValue::ToText() const {
  if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
  if (const int* number = std::get_if<int>(&value_)) return std::to_string(*number);
  if (const double* real = std::get_if<double>(&value_)) return FormatShortest(*real);
  if (const Blob* blob = std::get_if<Blob>(&value_)) {
    return {reinterpret_cast<const char*>(blob->data()), blob->size()};
  }
  return "";
}

size_t DataRow::IndexOf(std::string_view column) const {
  const Names& names = *columns_;
  // Readers mostly go from left to right, so the search goes on from where the last one ended.
  for (size_t tried = 0; tried < names.size(); ++tried) {
    // After a hit the next search starts one further on, so reading a, b, c in turn takes one
    // comparison each. Const reads move this mark too, so two threads must not read one row at
    // once.
    if (next_column_ >= names.size()) next_column_ = 0;
    if (names[next_column_++] == column) return next_column_ - 1;
  }
  return names.size();
}

const SqlValue& DataRow::operator[](std::string_view column) const {
  static const SqlValue kNull;
  const size_t index = IndexOf(column);
  return index < values_.size() ? values_[index] : kNull;
}

const SqlValue& DataRow::At(std::string_view column) const {
  const size_t index = IndexOf(column);
  if (index == values_.size()) throw CellError("no column " + std::string(column));
  return values_[index];
}

void DataRow::Set(std::string_view column, SqlValue value) {
  const size_t index = IndexOf(column);
  if (index == values_.size()) {
    auto columns = std::make_shared<Names>(*columns_);
    columns->emplace_back(column);
    columns_ = std::move(columns);
    values_.emplace_back();
  }
  values_[index] = std::move(value);
}

void DataTable::AddRow(SqlValues values) {
  if (values.size() != columns_->size()) {
    throw std::out_of_range("The number of values in the row must match the number of column");
  }
  Rows.emplace_back(columns_, std::move(values));
}

}  // namespace marl
