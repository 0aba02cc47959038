// Direct handling of the store, for tests and the play driver.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marl::datastore {

// Forgets all singletons and makes `dir` the data folder; the next use of Util opens the store there.
void UseDataDir(const std::filesystem::path& dir);

// Run statements separated by ';' and give the last one's result, as "a|b" lines without a final line break (NULL is
// empty). They throw SqliteException and raise no popup. The master-data file is created when missing.
std::string RunUserSql(std::string_view statements);
std::string RunMasterSql(std::string_view statements);
std::string RunSql(const std::filesystem::path& db_path, std::string_view statements);

}  // namespace marl::datastore
