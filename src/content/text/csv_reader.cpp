#include "content/text/csv_reader.h"

#include "engine/base/text.h"

namespace marl::CSVReader {
namespace {

// The place of the quote that closes a quoted field at the line's start.
size_t ClosingQuote(std::string_view line) {
  if (!line.starts_with('"')) return line.npos;
  size_t at = line.find('"', 1);
  while (at != line.npos && line.substr(at).starts_with("\"\"")) at = line.find('"', at + 2);
  return at;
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
      if (fields.back().empty() && !line.starts_with(',')) line.remove_prefix(1);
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
