/*
 * Runs SQL text on a baked database, opened for reading only, and gives back the rows as text by
 * column name.
 */
#include "tests/bake/baked_content.h"

#include <sqlite3.h>

#include <memory>

#include "tools/bake/table_file.h"

namespace marl::bake {

std::vector<int> QueryRow::List(const std::string& column) const {
  std::vector<int> numbers;
  for (const std::string& word : Words(Text(column))) numbers.push_back(std::stoi(word));
  return numbers;
}

std::vector<QueryRow> Query(const std::filesystem::path& database, const std::string& sql) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually hands out a connection even when opening fails, and that one must be closed
  // too.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
  std::vector<QueryRow> rows;
  const auto add_row = [](void* to, int count, char** values, char** names) {
    QueryRow& row = static_cast<std::vector<QueryRow>*>(to)->emplace_back();
    // NULL becomes empty text. Of two columns with the same name, the later one wins.
    for (int i = 0; i < count; ++i) row.values[names[i]] = values[i] ? values[i] : "";
    return 0;
  };
  if (sqlite3_exec(opened, sql.c_str(), add_row, &rows, nullptr) != SQLITE_OK) {
    throw std::runtime_error(database.string() + ": " + sqlite3_errmsg(opened));
  }
  return rows;
}

}  // namespace marl::bake
