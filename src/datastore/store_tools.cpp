/*
 * Points the store at another folder and runs raw SQL text on a connection opened for each call,
 * the two short forms taking their path from Util, whose set-up has therefore run first.
 */
#include "datastore/store_tools.h"

#include <sqlcipher/sqlite3.h>

#include "datastore/singleton.h"
#include "datastore/util.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"

namespace marl::datastore {

void UseDataDir(const std::filesystem::path& dir) {
  ResetSingletons();
  paths::SetDataDir(dir);
}

std::string RunUserSql(std::string_view statements) { return RunSql(Util::GetInstance().USER_DB_PATH, statements); }

std::string RunMasterSql(std::string_view statements) { return RunSql(Util::GetInstance().DATA_DB_PATH, statements); }

std::string RunSql(const std::filesystem::path& db_path, std::string_view statements) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(db_path.c_str(), &database);
  // Made before the check, because SQLite can hand back a handle even when opening fails, and that
  // one must be closed too.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> close(database, sqlite3_close);
  const auto check = [&](int result) {
    if (result != SQLITE_OK) throw SqliteException(sqlite3_errmsg(database));
  };
  check(opened);

  const std::string text(statements);
  std::vector<std::string> lines;
  for (const char* rest = text.c_str(); *rest;) {
    sqlite3_stmt* statement = nullptr;
    // Each prepare moves `rest` past one statement, so the loop ends at the terminating zero.
    check(sqlite3_prepare_v2(database, rest, -1, &statement, &rest));
    if (!statement) continue;  // only blanks or a comment
    lines.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> cells;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        cells.emplace_back(cell ? cell : "");
      }
      lines.push_back(Join(cells, "|"));
    }
    // Finalizing repeats the error that ended the stepping, so a failed step throws here.
    check(sqlite3_finalize(statement));
  }
  return Join(lines, "\n");
}

}  // namespace marl::datastore
