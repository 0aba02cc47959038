// Reads ".table" files: a header of column names, then one row a line, with '|' between the fields.
// A line that starts with '|' continues the row above it, and one that starts with '#' is a comment.
#pragma once

#include <map>

#include "tools/bake/job.h"

namespace marl::bake {

struct TableRow {
  // Both throw a SourceError that names this row.
  const std::string& Text(const std::string& column) const;
  int Number(const std::string& column) const;

  SourceError Error(const std::string& reason) const { return {file, line, reason}; }

  std::filesystem::path file;
  int line = 0;
  std::string key;  // The first field, which is unique in the file.
  std::map<std::string, std::string> fields;
};
using TableRows = std::vector<TableRow>;

TableRows ReadTable(const std::filesystem::path& file);

// The pieces of `text` between blanks.
std::vector<std::string> Words(std::string_view text);

// The fields of a .csv line, with their quotation marks. None when a quotation is left open.
std::vector<std::string> SplitCsvRow(std::string_view row);

}  // namespace marl::bake
