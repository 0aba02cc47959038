// What a statement takes and gives: values, rows and tables.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace marl {

// A statement that could not be run.
class SqliteException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cell that is missing or does not hold what its reader needs.
class CellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One cell, or one value for a `?`. Flags and enumerations become integers.
class SqlValue {
 public:
  using Blob = std::vector<std::byte>;

  SqlValue() = default;  // NULL
  SqlValue(int value) : value_(value) {}
  SqlValue(double value) : value_(value) {}
  SqlValue(float value);  // the double that prints as this float does
  SqlValue(std::string value) : value_(std::move(value)) {}
  SqlValue(std::string_view value) : value_(std::string(value)) {}
  SqlValue(const char* value) : value_(std::string(value)) {}
  SqlValue(Blob value) : value_(std::move(value)) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  SqlValue(Enum value) : value_(static_cast<int>(value)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsInt() const { return std::holds_alternative<int>(value_); }
  bool IsBlob() const { return std::holds_alternative<Blob>(value_); }

  // NULL gives 0 or "", numeric text its number; anything else unfit throws CellError.
  int ToInt() const;
  double ToDouble() const;
  std::string ToText() const;  // a blob gives its bytes

  bool operator==(const SqlValue&) const = default;

 private:
  std::variant<std::monostate, int, double, std::string, Blob> value_;
};

using SqlValues = std::vector<SqlValue>;

// The cells of one row, by column name.
class DataRow {
 public:
  using Names = std::vector<std::string>;

  DataRow(std::shared_ptr<const Names> columns, SqlValues values)
      : columns_(std::move(columns)), values_(std::move(values)) {}

  const Names& Columns() const { return *columns_; }
  const SqlValues& Values() const { return values_; }

  const SqlValue& operator[](std::string_view column) const;  // NULL for an unknown column
  void Set(std::string_view column, SqlValue value);          // replaces or adds

  // These throw CellError for an unknown column too.
  const SqlValue& At(std::string_view column) const;
  int Int(std::string_view column) const { return At(column).ToInt(); }
  double Double(std::string_view column) const { return At(column).ToDouble(); }
  std::string Text(std::string_view column) const { return At(column).ToText(); }
  bool Flag(std::string_view column) const { return Int(column) == 1; }

 private:
  size_t IndexOf(std::string_view column) const;

  std::shared_ptr<const Names> columns_;  // one list for all rows of a result
  SqlValues values_;
  mutable size_t next_column_ = 0;
};

using DataRows = std::vector<DataRow>;

// Takes rows as they are read, in place of a list of them all. It must not use the database itself.
using RowVisitor = std::function<void(const DataRow&)>;

class DataTable {
 public:
  explicit DataTable(DataRow::Names columns) : columns_(std::make_shared<const DataRow::Names>(std::move(columns))) {}

  const DataRow::Names& Columns() const { return *columns_; }
  void AddRow(SqlValues values);  // throws std::out_of_range unless there is one value a column

  DataRows Rows;

 private:
  std::shared_ptr<const DataRow::Names> columns_;
};

}  // namespace marl
