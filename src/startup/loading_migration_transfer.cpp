/*
 * Carries a save from one device to another as a chain of server requests, each step starting the
 * next only when Accepts approves the reply. The old device checks its state, exports the database
 * to an SQL dump, registers a password digest, uploads the dump and then reports the file name it
 * was given. The new device checks ID and password, downloads the dump, installs it and confirms
 * the move under a new uuid. The steps share the input fields, which are read again for later
 * requests and are cleared only at the end of a successful chain.
 */
#include "content/text/localization_manager.h"
#include "datastore/singleton.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "gamestate/owner.h"
#include "gamestate/scene_names.h"
#include "startup/loading_migration_popup_controller.h"
#include "startup/startup_requests.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

using Migration = Loading_Migration_PopupController;
using gamestate::Store;

// Keys of the "loading" texts
constexpr int kCheckFailed = 36, kMovedLately = 37, kRegisteredAlready = 38, kRegistrationFailed = 42, kRefused = 43;
constexpr int kRegisteredTitle = 44, kRegistered = 45, kDumpFailed = 89, kRegistrationExists = 97;
constexpr int kOwnId = 57, kFetchFailed = 58, kWrongPassword = 59, kMovedAlready = 60, kExpired = 61,
              kNotRegistered = 62;
constexpr int kInstallFailed = 63, kFetchedTitle = 64, kFetched = 65, kCompletionRefused = 67;

paths::Path DumpFile() { return paths::PersistentData() / "user_dump.sql"; }
const std::string& Language() { return GameSettings::GetInstance().lang; }
std::string Digest(const InputField& password) { return Util::CreateSha256(password.GetText()); }

// CheckRegistrationState, ExecSubmit and SendFilename identify the owner this way, with a digest
// of the uuid in "checkid". The check and delete requests use Uuid() instead.
ServerRequest AsOwner(const Endpoint& endpoint) {
  return ServerRequest(endpoint).PublicId().Add("checkid", Util::CreateSha256(gamestate::OwnerUuid()));
}

// A missing file or an error while replacing gives false, which the caller reports as a failed
// install.
bool OverWriteDBFile(const paths::Path& download_filepath) {
  return paths::FileExists(download_filepath) &&
         IgnoreErrors([&] { Util::ReplaceDatabase(download_filepath, Store().USER_DB_PATH); });
}

// The save on this device is touched only once the new one is whole, known to be the owner's and readable by the game.
bool InstallSave(const std::string& dump, int owner_no) {
  // The dump is turned into a database under its own file name, so a broken download fails on
  // these two files and not on the game's database.
  const paths::Path dump_file = paths::PersistentData() / "migration_savedata.sql";
  const paths::Path database = paths::PersistentData() / "migration_savedata.db";
  if (!IgnoreErrors([&] { paths::WriteFile(dump_file, dump); })) return false;
  // The order matters: PrepareSaveOf works on the database that the import has just made, and is
  // skipped if the import fails.
  if (!Util::ImportSQLDumpFile(database, dump_file, false) || !Util::PrepareSaveOf(database, owner_no)) return false;
  paths::RemoveFile(dump_file);
  if (!OverWriteDBFile(database)) return false;
  // The owner number is stored only after the database has been replaced, so a failed install
  // leaves the old number with the old save.
  preferences::SetInt(startup::kOwnerNoPreference, owner_no);
  return true;
}

}  // namespace

// The tests run from the most specific message to the least. A refused request shows 43 whatever
// its text, then a listed reply shows its own text, and anything else that failed or was not
// expected shows `otherwise`. A listed reply is a failure even when `is_expected` is true.
bool Migration::Accepts(const ServerReply& reply, const Failures& failures, bool is_expected) {
  const auto known = failures.by_reply.find(reply.text);
  if (reply.error == request_error::kRefused) {
    ShowError(kRefused);
  } else if (reply.Ok() && known != failures.by_reply.end()) {
    ShowError(known->second);
  } else if (!reply.Ok() || !is_expected) {
    ShowError(failures.otherwise);
  } else {
    return true;
  }
  return false;
}

// ---- The old device

void Migration::RegistData() {
  if (!CheckInputText(regist_password_input->GetText(), true)) return;
  Messages().ShowLoading();
  CheckRegistrationState();
}

Task<> Migration::CheckRegistrationState() {
  const ServerReply reply = co_await AsOwner(Common::URL_MIGRATION_STATE_CHECK).Cash().Send();
  // A reply such as "mig=3" splits into "mig" and "3" and shows text 37 with 3 days; "reg=3" shows
  // text 38. Without exactly one "=", the days are 0. "mig" wins if both words occur. Only a plain
  // "1" leads on to ExecSubmit.
  if (const bool moved = Contains(reply.text, "mig"); reply.Ok() && (moved || Contains(reply.text, "reg"))) {
    const ReplyFields parts = reply.Split('=');
    const int days = parts.size() == 2 ? Util::ConvertInt(parts.Text(1)) : 0;
    ShowPanel(error_popup, Tr("loading", moved ? kMovedLately : kRegisteredAlready, days), {});
  } else if (Accepts(reply, {kCheckFailed}, reply.text == "1")) {
    ExecSubmit();
  }
}

Task<> Migration::ExecSubmit() {
  // The export comes before the request, so a database that can't be dumped leaves no registration
  // on the server.
  if (!Util::ExportSQLDumpFile(Store().USER_DB_PATH, DumpFile(), false)) co_return ShowError(kDumpFailed);
  const ServerReply reply = co_await AsOwner(Common::URL_MIGRATION_REGIST)
                                .Add("l", Language())
                                .Add("password", Digest(*regist_password_input))
                                .Send();
  // "-2" has its own text, 97, because it is listed; other replies than "1" show 42.
  if (Accepts(reply, {kRegistrationFailed, {{"-2", kRegistrationExists}}}, reply.text == "1")) ExecUpload();
}

Task<> Migration::ExecUpload() {
  const std::optional<std::string> dump = paths::ReadFile(DumpFile());
  if (!dump) co_return ShowError(kDumpFailed);
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_UPLOAD)
                                .OwnerNo()
                                .Add("l", Language())
                                .File("sqlite_db", *dump)
                                .NoTimeout()
                                .Send();
  // The dump goes whether or not the upload was accepted. A new try starts from ExecSubmit, which
  // exports it again.
  paths::RemoveFile(DumpFile());
  // Success has no fixed code here: the reply text is the name that the next request reports, and
  // "-1" is the failure.
  if (Accepts(reply, {kRegistrationFailed}, reply.text != "-1")) SendFilename(reply.text);
}

// The name is a copy because ExecUpload does not wait for this task, and its reply ends with it.
Task<> Migration::SendFilename(std::string filename) {
  // The password is read from the field a second time, so the field has to keep its text from
  // ExecSubmit until this request is built.
  const ServerReply reply = co_await AsOwner(Common::URL_MIGRATION_REGIST_FILENAME)
                                .Add("password", Digest(*regist_password_input))
                                .Add("filename_db", filename)
                                .Send();
  if (!Accepts(reply, {kRegistrationFailed}, reply.text == "1")) co_return;
  ShowResult(kRegisteredTitle, kRegistered);
  regist_password_input->SetText("");
  StateChange(State::Menu);
}

Task<> Migration::CheckMigrationRegist() {
  // The delete request goes out only when the check has answered "2". With any other good reply
  // nothing is sent and no error is shown.
  if (co_await CheckMigration()) co_await DelMigration();
}

Task<bool> Migration::CheckMigration() {
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_CHECK).PublicId().Uuid().Cash().Send();
  co_return Accepts(reply, {kFetchFailed}) && reply.text == "2";
}

Task<bool> Migration::DelMigration() {
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_DELETE).PublicId().Uuid().Cash().Send();
  co_return Accepts(reply, {kFetchFailed}) && reply.text == "1";
}

// ---- The new device

void Migration::LoadData() {
  const std::string id = load_id_input->GetText();
  // The `||` stops at the first bad field, so one press shows one error at most.
  if (!CheckInputText(id, false) || !CheckInputText(load_password_input->GetText(), true)) return;
  if (id == Store().GetOwnerID()) return ShowError(kOwnId);
  Messages().ShowLoading();
  CheckLoadState();
}

Task<> Migration::CheckLoadState() {
  // The ID is copied before the wait, so the owner number worked out below belongs to the ID that
  // was sent, even if the field changes meanwhile.
  const std::string id = load_id_input->GetText();
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_LOAD_CHECK)
                                .Add("id", id)
                                .Add("password", Digest(*load_password_input))
                                .Cash()
                                .Send();
  const ReplyFields parts = reply.Split('=');
  // "db=abc1" passes and hands "abc1" to ExecDownload. "-4" has a single part and is no file name,
  // but Accepts finds it in the list first and shows 61 instead of the general 58.
  const bool names_a_file = parts.size() == 2 && parts.Text(0) == "db" && isOnlyAlphaAndNumeric(parts.Text(1));
  const Failures failures{kFetchFailed,
                          {{"-2", kWrongPassword}, {"-3", kMovedAlready}, {"-4", kExpired}, {"-5", kNotRegistered}}};
  if (Accepts(reply, failures, names_a_file)) ExecDownload(parts.Text(1), Util::GetOwnerNo(id));
}

Task<> Migration::ExecDownload(std::string filename, int import_owner_no) {
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_DOWNLOAD)
                                .Add("filename", filename)
                                .Add("l", Language())
                                .NoTimeout()
                                .KeepByteOrderMark()
                                .Send();
  if (!Accepts(reply, {kFetchFailed}, reply.text != "-1")) co_return;
  // The server hears of the move only after the install has worked, so a failed install ends here
  // without the completion request.
  if (!InstallSave(reply.response.body, import_owner_no)) co_return ShowError(kInstallFailed);
  SendComplete();
}

Task<> Migration::SendComplete() {
  const std::string uuid = Util::GetUUID();
  // The flag is raised before the request and lowered only after a "1". If the reply is lost or
  // refused, or the game is closed meanwhile, it is not lowered here and still marks the move as
  // unconfirmed.
  gamestate::SetFlag(startup::kMoveUnconfirmedKey, true);
  const ServerReply reply = co_await ServerRequest(Common::URL_MIGRATION_LOAD_COMPLETE)
                                .Add("id", load_id_input->GetText())
                                .Add("uuid", uuid)
                                .Add("password", Digest(*load_password_input))
                                .Cash()
                                .Send();
  if (!Accepts(reply, {kFetchFailed, {{"-2", kCompletionRefused}}}, reply.text == "1")) co_return;
  // The new uuid is stored only once the server has accepted it; until then the device does not
  // take it up.
  Store().SetUserDefault("uuid", uuid);
  gamestate::SetFlag(startup::kMoveUnconfirmedKey, false);
  // The loading scene is entered again when the player presses OK, not before, so the result can
  // be read first.
  ShowResult(kFetchedTitle, kFetched, [] { ChangeScene::instance->Change(scene_name::kLoading, true); });
  load_id_input->SetText("");
  load_password_input->SetText("");
  StateChange(State::Menu);
}

}  // namespace marl
