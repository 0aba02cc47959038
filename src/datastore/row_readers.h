// The few ways in which Util's operations turn rows into results. Each says what a cell that cannot be converted does.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "datastore/data_table.h"
#include "datastore/records.h"
#include "engine/base/text.h"

namespace marl::datastore {

inline std::string UtcNowText() { return Clock::UtcNow().ToString(); }
inline std::string LocalNowText() { return Clock::Now().ToString(); }

// Stored texts mark a line break with '/'.
inline std::string WithLineBreaks(std::string_view text) { return Replace(text, "/", "\n"); }

// The result of `read`, or absent.
template <class Read>
auto Try(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const CellError&) {
    return std::nullopt;
  }
}

// The rows before the first unreadable one.
template <class Convert>
auto ListUntilError(const DataRows& rows, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const DataRow&>> list;
  list.reserve(rows.size());
  try {
    for (const DataRow& row : rows) list.push_back(convert(row));
  } catch (const CellError&) {
    return list;
  }
  return list;
}

// All rows, or none when one is unreadable.
template <class Convert>
auto List(const DataRows& rows, Convert convert) {
  auto list = ListUntilError(rows, convert);
  if (list.size() != rows.size()) list.clear();
  return list;
}

// The last row; absent when there is none or one is unreadable.
template <class Convert>
auto Last(const DataRows& rows, Convert convert) {
  auto list = List(rows, convert);
  return list.empty() ? std::nullopt : std::optional(std::move(list.back()));
}

// The only row; empty when there are none or several, or it is unreadable.
template <class Convert>
StringMap Only(const DataRows& rows, Convert convert) {
  return rows.size() == 1 ? Last(rows, convert).value_or(StringMap()) : StringMap();
}

// One column. Nothing found or unreadable gives none, 0, "" or false.
std::vector<int> IntColumn(const DataRows& rows, std::string_view column);
int LastInt(const DataRows& rows, std::string_view column);
std::string LastText(const DataRows& rows, std::string_view column);
bool AnyFlag(const DataRows& rows, std::string_view column);

DateTime DateCell(const DataRow& row, std::string_view column);  // throws CellError

// Every column of a row.
StringMap AsTexts(const DataRow& row);  // NULL gives ""
IntMap AsInts(const DataRow& row);
// Columns are integers unless listed as texts or named "...weight". A NULL number gives "0".
StringMap AsTypedTexts(const DataRow& row, std::initializer_list<std::string_view> text_columns);

// Values for a statement: the fields of a server record, which must be `count`, or some of a map's.
SqlValues ValuesOf(const std::vector<std::string>& cells, size_t count);
SqlValues ValuesOf(const StringMap& map, std::initializer_list<const char*> keys);

}  // namespace marl::datastore
