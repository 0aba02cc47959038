// What is left of a lost or damaged save is never overwritten, and the daily backup leads back to it.
#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "datastore/sqlite_database.h"
#include "datastore/util.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

using paths::Path;

Path SaveFile(const char* name) { return Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, name); }

// Copies a file to NAME.kept1, NAME.kept2 ..., unless one of them already holds the same.
Path Keep(const Path& file) {
  const std::string bytes = paths::ReadFile(file).value();
  for (int number = 1;; ++number) {
    const Path kept = fmt::format("{}.kept{}", file.string(), number);
    if (!paths::FileExists(kept)) paths::WriteFile(kept, bytes);
    if (paths::ReadFile(kept) == bytes) return kept;
  }
}

// The reading also plays back the journal of an unfinished write.
bool IsSound(const Path& db_path) {
  bool sound = false;
  IgnoreErrors([&] {
    sound = SqliteDatabase(db_path).ExecuteQuery("PRAGMA quick_check(1)").Rows.at(0).Values().at(0).ToText() == "ok";
  });
  return sound;
}

}  // namespace

void Util::KeepDamagedSave() const {
  // One copy will do: a save that still plays differs at every start.
  if (IsSound(USER_DB_PATH)) return;
  const Path kept = USER_DB_PATH.string() + ".damaged";
  if (!paths::FileExists(kept)) IgnoreErrors([&] { paths::CopyFile(USER_DB_PATH, kept); });
  LogWarning("{} is damaged; --restore-backup goes back to the last daily backup", USER_DB_PATH.string());
}

void Util::KeepBackupOfEarlierFarm() {
  const Path backup = SaveFile(Common::BACKUP_DBNAME);
  if (!paths::FileExists(backup)) return;
  LogWarning("an earlier farm has left a backup; --restore-backup={} goes back to it", Keep(backup).string());
}

void Util::RestoreBackup(const Path& backup_file) {
  const Path backup = backup_file.empty() ? SaveFile(Common::BACKUP_DBNAME) : backup_file;
  const std::optional<std::string> bytes = paths::ReadFile(backup);
  if (!bytes) throw std::runtime_error("there is no backup " + backup.string());

  const Path dump = SaveFile("restored.dmp"), rebuilt = SaveFile("restored.db"), save = SaveFile(Common::DBNAME);
  paths::WriteFile(dump, Aes256Decode(*bytes, Common::CRYPT_KEY(), Common::CRYPT_IV()).value_or(""));
  const bool imported = ImportSQLDumpFile(rebuilt, dump, false);
  paths::RemoveFile(dump);
  if (!imported) {
    paths::RemoveFile(rebuilt);
    throw std::runtime_error("cannot restore the backup " + backup.string());
  }
  if (paths::FileExists(save)) {
    const char* which = IsSound(save) ? "save" : "damaged save";
    LogWarning("the {} that the backup replaces is kept as {}", which, Keep(save).string());
  }
  ReplaceDatabase(rebuilt, save);
}

}  // namespace marl
