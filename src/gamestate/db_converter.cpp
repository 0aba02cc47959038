#include "gamestate/db_converter.h"

#include <algorithm>
#include <cctype>

#include "datastore/sqlite_database.h"
#include "engine/base/settings.h"
#include "engine/platform/paths.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {
namespace {

constexpr char kBadNameText[] = "user id error";

paths::Path DumpFile() { return paths::PersistentData() / "export.sql"; }

// Only earlier builds sent their saves in keyed.
bool IsKeyed(const paths::Path& file) { return !paths::ReadFile(file).value_or("").starts_with("SQLite format 3"); }

}  // namespace

void DBConverter::check_filename() {
  // The name becomes a path that is overwritten, so it must not be able to leave its folder.
  const std::string stem = user_id_input + "_" + date_input;
  const bool is_plain =
      std::ranges::all_of(stem, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
  target_filename = is_plain ? stem + ".db" : "";
  filename_text = is_plain ? target_filename : kBadNameText;
  changed();
}

void DBConverter::DoDump() { Util::ExportSQLDumpFile(gamestate::Store().USER_DB_PATH, DumpFile(), false); }

void DBConverter::DoImport() { Util::ImportSQLDumpFile(paths::PersistentData() / "export.db", DumpFile(), false); }

Task<> DBConverter::ExecDBDownload() {
  ClearLog();
  ShowMessage("GetDataDBDownload Start");
  const std::string name = target_filename;
  if (name.empty()) co_return ShowError(kBadNameText);
  TARGET_USER_DB_PATH = paths::Cache() / name;

  ServerRequest request(Common::URL_DOWNLOAD_USER_DB);
  const ServerReply reply = co_await request.Add("d", name).Add("k", Setting("user_db_key")).Cash().NoTimeout().Send();
  if (reply.response.Failed()) co_return ShowError("connection failed");
  if (!reply.response.Ok()) co_return ShowError(std::to_string(reply.response.status));
  if (reply.text == "-1") co_return ShowError("not found");
  if (reply.text == "-2") co_return ShowError("key error");
  if (IgnoreErrors([&] { paths::WriteFile(paths::Cache() / name, reply.response.body); })) ShowMessage("Get " + name);
  DoTest();
}

void DBConverter::DoTest() {
  ShowMessage(GetUserDefault("ownerNo"));
  ShowMessage(GetUserDefault("ownerName"));
}

std::string DBConverter::GetUserDefault(const std::string& key) {
  std::string value;
  IgnoreErrors([&] {
    for (const DataRow& row : SelectSQL("SELECT keyvalue FROM user_default WHERE keyname = ?", {key}))
      value = row.Text("keyvalue");
  });
  return value;
}

DataRows DBConverter::SelectSQL(const std::string& src_query, const SqlValues& values) {
  if (!paths::FileExists(TARGET_USER_DB_PATH)) return {};
  try {
    SqliteDatabase database(TARGET_USER_DB_PATH);
    if (IsKeyed(TARGET_USER_DB_PATH)) database.Key(Util::CRYPT_PASSWORD());
    return database.ExecuteQuery(src_query, values).Rows;
  } catch (const std::invalid_argument& error) {
    ShowError(std::string("SQL ERROR query[].  ") + error.what());
    throw;
  } catch (const std::exception& error) {
    ShowError("query[" + src_query + "] has error.  " + error.what());
    throw;
  }
}

}  // namespace marl
