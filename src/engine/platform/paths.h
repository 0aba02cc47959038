// Where the game's files live, and ways to write them that survive a crash.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marl::paths {

using Path = std::filesystem::path;

// The player's own folders, each created when asked for (the first three with mode 0700). Where they lie unless a data
// folder is set (the game's --data, SetDataDir): then that folder is the first and holds the others as server/,
// cache/ and pictures/.
Path PersistentData();  // $XDG_DATA_HOME/marl/<edition>
Path ServerData();      // $XDG_DATA_HOME/marl/server: the local game server's state
Path Cache();           // $XDG_CACHE_HOME/marl/<edition>
Path Pictures();        // $XDG_PICTURES_DIR/Marl, or ~/Pictures/Marl

// Baked content, found from the executable's place.
Path Packaged();       // ships with the game
Path ServerContent();  // what the local game server hands out

// Overrides, for the command line and for tests. An empty path restores the default.
void SetEdition(std::string language);  // "en" until set
void SetDataDir(Path dir);              // becomes PersistentData(); the other three folders move inside it
void SetShareDir(Path dir);             // the folder that holds packaged/ and server/

// The whole file; absent when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);

// These write beside the target, flush, and rename, so the target is always whole: the old
// content or the new. They throw std::system_error and then leave the target as it was.
void WriteFile(const Path& file, std::string_view bytes);  // also creates missing folders
void CopyFile(const Path& from, const Path& to);
void ReplaceFile(const Path& from, const Path& to);  // moves `from` over `to`

// Never throw.
bool FileExists(const Path& file);
bool DirectoryExists(const Path& dir);
void RemoveFile(const Path& file);

// A new private folder under the system's temporary one, removed with all it holds.
class TemporaryDir {
 public:
  TemporaryDir();
  ~TemporaryDir();
  TemporaryDir(const TemporaryDir&) = delete;
  TemporaryDir& operator=(const TemporaryDir&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace marl::paths
