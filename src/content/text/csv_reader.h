// Reads the screen text files: one record a line, fields optionally in quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marl::CSVReader {

// A trailing comma adds no field; a doubled quote stays doubled.
std::vector<std::string> SplitCsvLine(std::string_view line);

// Indexed [column][row], with one spare empty row at the end; a doubled quote becomes one.
std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view csv_text);

}  // namespace marl::CSVReader
