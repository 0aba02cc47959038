/*
 * Downloads a master database from the server, decrypts it and writes it to the store on a worker.
 * A full install leaves two marks, a preference and a version number, and InstalledDataTime()
 * wants both before it offers the server a time to compare. The event and quest files are inserted
 * into the installed data and leave the marks alone.
 */
#include <sys/stat.h>

#include "datastore/common.h"
#include "engine/platform/preferences.h"
#include "gamestate/owner.h"
#include "startup/startup_requests.h"

namespace marl::startup {
namespace {

using gamestate::Store;

constexpr char kInstalledPreference[] = "is_get_donwload_data_db";
constexpr char kNoCopy[] = "0";

// When the installed master data was written, from which the server tells whether it is current. A damaged
// copy counts as none: it is always newer than the server's, and would be kept for good.
std::string InstalledDataTime() {
  struct stat file;
  // `stat` comes last and fills `file`, so the time below is read only after it succeeded.
  const bool is_usable = preferences::GetInt(kInstalledPreference) != 0 &&
                         Store().GetUserDefaultInt(Common::DATA_DB_VERSION_KEY) >= Common::DATA_DB_VERSION &&
                         Store().IsDataDBIntact() && stat(Store().DATA_DB_PATH.c_str(), &file) == 0;
  return is_usable ? DateTime::FromUnixSeconds(file.st_mtime).ToString("yyyyMMddHHmm") : kNoCopy;
}

}  // namespace

Task<int> InstallMasterFile(MasterFile file) {
  if (gamestate::OwnerNo() == 0) co_return request_error::kNoOwnerOrMasterData;
  // Indexed by the value of MasterFile, so the order must follow the enum: kQuest is 2 and picks
  // the third name.
  constexpr const char* kNames[] = {Common::DATA_DB_FILE_NAME, Common::EVENT_DB_FILE_NAME, Common::QUEST_DB_FILE_NAME};
  const bool replaces_all = file == MasterFile::kData;
  const ServerReply reply = co_await ServerRequest(Common::URL_DATA_DB)
                                .Add("uno", Store().GetOwnerID())
                                .Uuid()
                                .Add("m", kNames[static_cast<int>(file)])
                                .Add("k", Common::CHECK_KEY())
                                .Add("d", replaces_all ? InstalledDataTime() : kNoCopy)
                                .Cash()
                                .RefusedBy("")
                                .Send();
  if (!reply.Ok()) co_return reply.error;
  // This answer is plain text, so it has to be caught before the decryption.
  if (reply.text == "-1") co_return kAlreadyCurrent;

  std::optional<std::string> plain = Util::Aes256Decode(reply.response.body, Common::CRYPT_KEY(), Common::CRYPT_IV());
  if (!plain) co_return request_error::kFailed;
  const int result = co_await RunOnWorker([store = &Store(), replaces_all, data = std::move(*plain)] {
    return replaces_all ? store->CreateDataDB(data) : store->InsertToDataDB(data);
  });
  if (result != 0) co_return request_error::kFailed;
  if (replaces_all) {
    // Marked only after the write succeeded, so a first install that fails on the way goes on
    // sending "0".
    preferences::SetInt(kInstalledPreference, 1);
    Store().SetUserDefaultInt(Common::DATA_DB_VERSION_KEY, Common::DATA_DB_VERSION);
  }
  co_return request_error::kNone;
}

}  // namespace marl::startup
