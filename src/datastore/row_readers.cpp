/*
 * Turns query rows into lists, single values and string maps, and turns records back into values
 * to bind. The column readers build on IntColumn or take the last row, and settle for an empty
 * result; the row converters let a CellError through, so that the list templates can decide what
 * it costs.
 */
#include "datastore/row_readers.h"

namespace marl::datastore {

std::vector<int> IntColumn(const DataRows& rows, std::string_view column) {
  return List(rows, [&](const DataRow& row) { return row.Int(column); });
}

// One unreadable cell empties the whole list: cells 4, 7 and "x" give 0, not 7.
int LastInt(const DataRows& rows, std::string_view column) {
  const std::vector<int> values = IntColumn(rows, column);
  return values.empty() ? 0 : values.back();
}

std::string LastText(const DataRows& rows, std::string_view column) {
  return rows.empty() ? "" : rows.back()[column].ToText();
}

bool AnyFlag(const DataRows& rows, std::string_view column) {
  return std::ranges::count(IntColumn(rows, column), 1) > 0;
}

DateTime DateCell(const DataRow& row, std::string_view column) {
  const auto date = DateTime::TryParse(row.Text(column));
  if (!date) throw CellError("not a date: " + row.Text(column));
  return *date;
}

StringMap AsTexts(const DataRow& row) {
  StringMap map;
  for (const std::string& column : row.Columns()) map[column] = row.Text(column);
  return map;
}

IntMap AsInts(const DataRow& row) {
  IntMap map;
  for (const std::string& column : row.Columns()) map[column] = row.Int(column);
  return map;
}

StringMap AsTypedTexts(const DataRow& row, std::initializer_list<std::string_view> text_columns) {
  StringMap map;
  for (const std::string& column : row.Columns()) {
    // The list is checked first, so a listed column stays text even if its name ends in "weight".
    if (std::ranges::count(text_columns, column) > 0) {
      map[column] = row.Text(column);
    } else if (column.ends_with("weight")) {
      map[column] = FormatShortest(row.Double(column));
    } else {
      map[column] = std::to_string(row.Int(column));
    }
  }
  return map;
}

SqlValues ValuesOf(const std::vector<std::string>& cells, size_t count) {
  if (cells.size() != count) {
    throw SqliteException(fmt::format("a record of {} fields where {} are needed", cells.size(), count));
  }
  return {cells.begin(), cells.end()};
}

// Values follow the order of `keys`, not the map's; a missing key throws std::out_of_range.
SqlValues ValuesOf(const StringMap& map, std::initializer_list<const char*> keys) {
  SqlValues values;
  for (const char* key : keys) values.emplace_back(map.at(key));
  return values;
}

}  // namespace marl::datastore
