#include "gamestate/using_user_db_controller.h"

#include <algorithm>
#include <cctype>

#include "datastore/sqlite_database.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;

constexpr char kDownloadFailed[] = "DownLoad Data failed";
constexpr char kNoData[] = "No Data on Server";
const std::map<std::string, std::string> kLookUpRefusals = {
    {"-9999", "Now maintenanse"}, {"-1", "DB error on Server"}, {"-2", "ID or Password not valid"},
    {"-3", "already migrated"},   {"-4", "already expired"},    {"-5", kNoData}};

// A uuid is all it takes to act as its owner, so the log shows just enough to tell two apart.
std::string Masked(const std::string& uuid) { return uuid.substr(0, std::min<size_t>(4, uuid.size() / 4)) + "****"; }

// Gives the uuid that the file held.
std::string WriteOwnIdentity(const paths::Path& file) {
  SqliteDatabase database(file);
  database.TransactionStart();
  const DataRows uuids = database.Read("SELECT keyvalue FROM user_default WHERE keyname = 'uuid'").Rows;
  database.Write("DELETE FROM user_default WHERE keyname IN ('ownerNo', 'uuid')");
  database.Write("INSERT INTO user_default (keyname, keyvalue) VALUES ('ownerNo', ?), ('uuid', ?)",
                 {std::to_string(gamestate::OwnerNo()), gamestate::OwnerUuid()});
  database.TransactionCommit();
  return uuids.empty() ? "" : uuids.back().Text("keyvalue");
}

}  // namespace

void UsingUserDBController::ConfirmImport() {
  const Action import = [self = Ref(this), owner_id = owner_id_input] {
    if (self) self->DoImport(owner_id);
  };
  upcalls().ShowMessage("Do you want to import DB? [" + owner_id_input + "] ", import, {});
}

void UsingUserDBController::DoImport(std::string owner_id) {
  ClearLog();
  CheckLoadState(std::move(owner_id));
}

Task<> UsingUserDBController::CheckLoadState(std::string owner_id) {
  ShowLog("Start Import User DB [" + owner_id + "]");
  ShowLog("Check Server Data : start");
  ServerRequest request(Common::URL_MIGRATION_LOAD_CHECK_ON_RELEASE_DB);
  request.Add("id", owner_id).Add("password", Util::CreateSha256(Setting("support_password"))).Cash();
  const ServerReply reply = co_await request.Send();

  if (!reply.response.Ok()) co_return ShowError("http error");
  if (IsWhiteSpaceOnly(reply.text)) co_return ShowError(kNoData);
  if (kLookUpRefusals.contains(reply.text)) co_return ShowError(kLookUpRefusals.at(reply.text));
  const ReplyFields fields = reply.Split('=');
  if (fields.size() != 2 || fields.Text(0) != "db" || !isOnlyAlphaAndNumeric(fields.Text(1)))
    co_return ShowError(kDownloadFailed);
  ShowLog("Check Server Data : OK");
  ExecDownload(fields.Text(1), Util::GetOwnerNo(owner_id));
}

Task<> UsingUserDBController::ExecDownload(std::string filename, int import_owner_no) {
  ShowLog("Download Data from Server : start");
  ServerRequest request(Common::URL_MIGRATION_DOWNLOAD);
  const ServerReply reply = co_await request.Add("filename", filename)
                                .Add("l", GameSettings::GetInstance().lang)
                                .NoTimeout()
                                .KeepByteOrderMark()
                                .Send();
  // "-9999" and "-1" refuse only as they arrive: behind a mark they are taken for a dump, whose import fails.
  if (!reply.Ok() || reply.text == "-1") co_return ShowError(kDownloadFailed);
  ShowLog("DownLoad Data from Server : OK");
  Install(reply.text, import_owner_no);
}

void UsingUserDBController::Install(const std::string& dump, int import_owner_no) {
  ShowLog("OrverWrite DB : start ");
  const paths::Path dump_file = paths::PersistentData() / "migration_savedata.sql";
  const paths::Path rebuilt = paths::PersistentData() / "migration_savedata.db";
  const std::string own_name = Store().GetUserDefault("ownerName");
  std::string imported_uuid;
  bool replaced = false;
  IgnoreErrors([&] {
    paths::WriteFile(dump_file, dump);
    if (!Util::ImportSQLDumpFile(rebuilt, dump_file, false) || !Util::PrepareSaveOf(rebuilt, import_owner_no)) return;
    paths::RemoveFile(dump_file);
    // Before the swap, so that the save never holds the other player's identity.
    imported_uuid = WriteOwnIdentity(rebuilt);
    replaced = OverWriteDBFile(rebuilt);
  });
  if (!replaced) return ShowError("OrverWrite DB Error ");

  const std::string imported_name = Store().GetUserDefault("ownerName");
  ShowLog("OrverWrite DB : end ");
  ShowLog(fmt::format("Change OwnerID : {} => {}", import_owner_no, gamestate::OwnerNo()));
  ShowLog("Change uuid : " + Masked(imported_uuid) + " => " + Masked(gamestate::OwnerUuid()));
  ShowLog("Change owner name at server: " + own_name + " => " + imported_name);
  Http_SendOwnerName(imported_name);
  ShowLog("Import User DB : success");
  upcalls().ShowOKMessage(
      "Import Success\nGo To Title", [] { upcalls().ChangeScene(scene_name::kLoading, true); }, true);
}

bool UsingUserDBController::OverWriteDBFile(const std::filesystem::path& download_filepath) {
  return IgnoreErrors([&] { Util::ReplaceDatabase(download_filepath, Store().USER_DB_PATH); });
}

bool UsingUserDBController::isOnlyAlphaAndNumeric(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void UsingUserDBController::ShowError(const std::string& message) {
  upcalls().ShowErrorTexts("Import Error", message, {}, 0, 0);
}

}  // namespace marl
