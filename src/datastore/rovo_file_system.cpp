#include "datastore/rovo_file_system.h"

#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"

namespace marl::Rovo_FileSystem {

paths::Path RovoDataPath(int type, const std::string& name) {
  const paths::Path base = paths::PersistentData();
  const std::string key = "AndroidPath" + name;
  const bool exists = type == kDirectory ? paths::DirectoryExists(base / name) : paths::FileExists(base / name);
  // Remembered relative to the base, so that a save folder that was moved or copied uses its own files.
  if (!exists || preferences::GetString(key).empty()) {
    preferences::SetString(key, (exists ? base : GetSystemPath()).lexically_relative(base));
  }
  const std::string stored = preferences::GetString(key);
  return stored == "." ? base : base / stored;
}

paths::Path PathOf(int type, const std::string& name) { return RovoDataPath(type, name) / name; }

paths::Path GetSystemPath() { return paths::PersistentData(); }

}  // namespace marl::Rovo_FileSystem
