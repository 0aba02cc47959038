#include <mutex>

#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "engine/platform/paths.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {
namespace {

// Runs on a worker, on a copy of the save. The earlier backup gives way only to a complete new one.
void WriteBackup(const paths::Path& copy, const paths::Path& dump, const paths::Path& backup) {
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);
  if (!paths::FileExists(copy) || !Util::ExportSQLDumpFile(copy, dump, false)) return;
  const std::string plain = paths::ReadFile(dump).value();
  paths::WriteFile(backup, Util::Aes256Encode(plain, Common::CRYPT_KEY(), Common::CRYPT_IV()).value());
  paths::RemoveFile(copy);
  paths::RemoveFile(dump);
}

}  // namespace

Task<> LifeCycleManager::BackupUserData() {
  const paths::Path copy = paths::PersistentData() / "app_tmp.db", dump = paths::PersistentData() / "app_tmp.dmp";
  const paths::Path backup = Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, Common::BACKUP_DBNAME);
  if (!IgnoreErrors([&] { paths::CopyFile(gamestate::Store().USER_DB_PATH, copy); })) return {};
  return RunOnWorker([=] { IgnoreErrors([&] { WriteBackup(copy, dump, backup); }); });
}

void LifeCycleManager::UploadBackupUserData(const std::filesystem::path& db_path, int owner_no, std::string uuid,
                                            bool is_crypt) {
  mLang = "jp";
  const paths::Path dump = paths::PersistentData() / "user_dump.sql";
  if (!Util::ExportSQLDumpFile(db_path, dump, is_crypt)) return paths::RemoveFile(dump);
  ExecUploadBackup(dump, owner_no, std::move(uuid));
}

Task<> LifeCycleManager::ExecUploadBackup(std::filesystem::path backup_filepath, int owner_no, std::string uuid) {
  // The dump is in the clear, so it leaves the disk whatever becomes of the upload.
  std::optional<std::string> dump = paths::ReadFile(backup_filepath);
  paths::RemoveFile(backup_filepath);
  if (owner_no == 0 || !dump) co_return;

  ServerRequest request(Common::URL_BACKUP_UPLOAD);
  const ServerReply reply =
      co_await request.Add("uno", owner_no).Add("l", mLang).File("sqlite_db", std::move(*dump)).NoTimeout().Send();
  if (reply.Ok() && reply.text != "-1") SendBackupFilename(reply.text, owner_no, uuid);
}

void LifeCycleManager::SendBackupFilename(std::string filename, int owner_no, const std::string& uuid) {
  if (owner_no == 0 || uuid.empty()) return;
  ServerRequest request(Common::URL_BUCKUP_REGIST_FILENAME);
  request.Add("uno", owner_no).Add("checkid", Util::CreateSha256(uuid)).Add("filename_db", std::move(filename));
  request.Add("l", mLang).SendAndForget();
}

}  // namespace marl
