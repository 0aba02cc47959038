/*
 * Turns text tables into rows of named fields, and splits words and CSV lines for other code.
 * ReadTable first joins continued lines, then matches each joined line against the header. Values
 * stay text until Number parses them, so a malformed number is reported only when it is asked for.
 */
#include "tools/bake/table_file.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "engine/base/text.h"

namespace marl::bake {

const std::string& TableRow::Text(const std::string& column) const {
  const auto field = fields.find(column);
  if (field == fields.end()) throw Error(fmt::format("there is no column \"{}\"", column));
  return field->second;
}

int TableRow::Number(const std::string& column) const {
  const auto number = TryParseInt(Text(column));
  if (!number) throw Error(fmt::format("{} \"{}\" is not a whole number", column, Text(column)));
  return *number;
}

TableRows ReadTable(const std::filesystem::path& file) {
  std::vector<std::pair<int, std::string>> lines;
  int number = 0;
  for (const std::string& raw : Split(ReadSource(file), '\n')) {
    ++number;
    const std::string line(Trim(raw));
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('|') && !lines.empty()) {
      // The leading '|' is kept as the separator: "7 | Ham" followed by "| pink" gives three
      // fields. The header can be continued in the same way, and errors name the line where the
      // row began.
      lines.back().second += line;
    } else {
      lines.emplace_back(number, line);
    }
  }
  if (lines.empty()) throw SourceError(file, 0, "the header is missing");

  const auto columns = Split(lines.front().second, '|');
  TableRows rows;
  std::set<std::string> keys;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Split(lines[i].second, '|');
    // Built before the checks, so that their errors can name the line.
    TableRow row{file, lines[i].first, std::string(Trim(fields.front())), {}};
    if (fields.size() != columns.size()) {
      throw row.Error(fmt::format("{} fields, but the header has {}", fields.size(), columns.size()));
    }
    // ReadEdition finds rows by key, so a second row with the same key would never be matched.
    if (!keys.insert(row.key).second) throw row.Error(fmt::format("{} appears twice", row.key));
    for (size_t column = 0; column < columns.size(); ++column) {
      row.fields[std::string(Trim(columns[column]))] = Trim(fields[column]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> SplitCsvRow(std::string_view row) {
  // Starting with one field makes an empty row give one empty field, and each comma outside
  // quotation marks adds another.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : row) {
    // A doubled quotation mark flips this twice and so changes nothing. The row 1,"a,b" gives two
    // fields: 1 and "a,b".
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) fields.clear();
  return fields;
}

}  // namespace marl::bake
