// Reads what marl-bake has made, as the game and the server will find it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace marl::bake {

struct QueryRow {
  const std::string& Text(const std::string& column) const { return values.at(column); }
  int Int(const std::string& column) const { return std::stoi(Text(column)); }
  double Real(const std::string& column) const { return std::stod(Text(column)); }
  std::vector<int> List(const std::string& column) const;

  std::map<std::string, std::string> values;
};

std::vector<QueryRow> Query(const std::filesystem::path& database, const std::string& sql);

}  // namespace marl::bake
