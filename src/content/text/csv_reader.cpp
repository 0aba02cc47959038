#include "content/text/csv_reader.h"

#include "engine/base/text.h"

namespace marl::CSVReader {
namespace {

// The place of the quote that closes a quoted field at the line's start, or npos when the field is not a quoted one
// after all. A doubled quote inside is part of the text, unless the line ends before a closing quote: then the last
// doubled quote closes the field. There must be at least one character between the quotes, so `""` is plain text.
size_t ClosingQuote(std::string_view line) {
  if (!line.starts_with('"')) return line.npos;
  size_t at = 1, last_pair = line.npos;
  while (at < line.size()) {
    if (line[at] != '"') {
      ++at;
    } else if (at + 1 < line.size() && line[at + 1] == '"') {
      last_pair = at;
      at += 2;
    } else {
      break;
    }
  }
  const size_t close = at < line.size() ? at : last_pair;
  return close != line.npos && close > 1 ? close : line.npos;
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    if (const size_t close = ClosingQuote(line); close != line.npos) {
      fields.emplace_back(line.substr(1, close - 1));
      line.remove_prefix(close + 1);
    } else {
      fields.emplace_back(line.substr(0, line.find_first_of(",\r\n")));
      line.remove_prefix(fields.back().size());
      // An empty field before a line break takes nothing with it, not even a comma after the break.
      if (fields.back().empty() && !line.starts_with(',')) {
        line.remove_prefix(1);
        continue;
      }
    }
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return fields;
}

std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view csv_text) {
  const std::vector<std::string> lines = Split(csv_text, '\n');
  std::vector<std::vector<std::string>> grid;
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::vector<std::string> fields = SplitCsvLine(lines[row]);
    if (grid.size() < fields.size()) grid.resize(fields.size(), std::vector<std::string>(lines.size() + 1));
    for (size_t column = 0; column < fields.size(); ++column) grid[column][row] = Replace(fields[column], "\"\"", "\"");
  }
  return grid;
}

}  // namespace marl::CSVReader
