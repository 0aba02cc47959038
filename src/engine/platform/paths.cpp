/*
 * Resolves the game's folders from environment variables, the edition and two overrides, and reads
 * and writes whole files with POSIX calls. The overrides sit in one locked struct that lookups
 * copy, so a setter affects later lookups and not paths already handed out. A write runs from
 * WriteFile into ReplaceFile: fill a temporary sibling, flush it, rename it over the target, then
 * flush the folder.
 */
#include "engine/platform/paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/base/settings.h"

namespace marl::paths {
namespace {

namespace fs = std::filesystem;

struct Overrides {
  std::string edition = "en";
  Path data_dir;
  Path share_dir;
};

// Worker threads ask for paths too.
std::mutex overrides_mutex;
Overrides overrides;

// Returns a copy so that the lock is released before the caller goes on: the path functions call
// one another, and the mutex is not recursive.
Overrides Current() {
  const std::lock_guard lock(overrides_mutex);
  return overrides;
}

[[noreturn]] void Fail(const std::string& what, const Path& path) {
  // Saved first, because building the message may overwrite errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), "cannot " + what + " " + path.string());
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

// False, with errno set, when the file or folder could not be flushed to the disk.
bool Flush(const Path& path) {
  // Read-only access is enough for fsync, and it is the only way to open a folder.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return file.get() >= 0 && fsync(file.get()) == 0;
}

Path Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  return fs::current_path();
}

// The XDG rules ignore a variable that is empty or relative.
Path XdgDir(const char* variable, const char* under_home) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? Path(value) : Home() / under_home;
}

// The save holds the owner's credential, so nobody else may look into a folder that we create.
Path Private(const Path& dir) {
  // create_directories is true only when it made something, so a folder that already exists keeps
  // its mode. Only the last folder of the path is narrowed.
  if (fs::create_directories(dir)) fs::permissions(dir, fs::perms::owner_all);
  return dir;
}

Path DataRoot() { return Private(XdgDir("XDG_DATA_HOME", ".local/share") / "marl"); }

Path ContentRoot() {
  const Path dir = Current().share_dir;
  return dir.empty() ? ShareDir() : dir;
}

// Empty must stay empty, since it means "no override". Anything else is pinned now, so a later
// change of the working directory does not move it.
Path Absolute(const Path& dir) { return dir.empty() ? dir : fs::absolute(dir); }

}  // namespace

Path PersistentData() {
  const Overrides now = Current();
  return Private(now.data_dir.empty() ? DataRoot() / now.edition : now.data_dir);
}

// With no data folder set, this lies beside the edition folders (marl/server next to marl/en), so
// the editions share it.
Path ServerData() { return Private((Current().data_dir.empty() ? DataRoot() : PersistentData()) / "server"); }

Path Cache() {
  const Overrides now = Current();
  if (!now.data_dir.empty()) return Private(PersistentData() / "cache");
  // Two steps, because Private narrows only the last folder and marl itself should be closed too.
  return Private(Private(XdgDir("XDG_CACHE_HOME", ".cache") / "marl") / now.edition);
}

Path Pictures() {
  const Path dir =
      Current().data_dir.empty() ? XdgDir("XDG_PICTURES_DIR", "Pictures") / "Marl" : PersistentData() / "pictures";
  fs::create_directories(dir);
  return dir;
}

Path Packaged() { return ContentRoot() / "packaged"; }
Path ServerContent() { return ContentRoot() / "server"; }

void SetEdition(std::string language) {
  const std::lock_guard lock(overrides_mutex);
  overrides.edition = std::move(language);
}

void SetDataDir(Path dir) {
  const std::lock_guard lock(overrides_mutex);
  overrides.data_dir = Absolute(dir);
}

void SetShareDir(Path dir) {
  const std::lock_guard lock(overrides_mutex);
  overrides.share_dir = Absolute(dir);
}

// An empty file gives "", not an absent value. An interrupted read is repeated; any other error
// discards what was read, so a partial file is never returned.
std::optional<std::string> ReadFile(const Path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  while (true) {
    const ssize_t count = read(in.get(), buffer, sizeof buffer);
    if (count == 0) return bytes;
    if (count > 0) {
      bytes.append(buffer, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // mkostemp overwrites the X's in place with the name it chose. Being in the target's folder
  // keeps the later rename within one file system.
  std::string beside = file.string() + ".XXXXXX";
  const Descriptor out(mkostemp(beside.data(), O_CLOEXEC));
  if (out.get() < 0) Fail("write", file);
  try {
    while (!bytes.empty()) {
      const ssize_t count = write(out.get(), bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", file);
      // write may take only part of the bytes; the loop goes on with the rest.
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    ReplaceFile(beside, file);
  } catch (...) {
    RemoveFile(beside);
    throw;
  }
}

void CopyFile(const Path& from, const Path& to) {
  const auto bytes = ReadFile(from);
  if (!bytes) Fail("read", from);
  WriteFile(to, *bytes);
}

void ReplaceFile(const Path& from, const Path& to) {
  // Flushed before the rename, or a crash could leave the new name on a file whose content never
  // reached the disk.
  if (!Flush(from)) Fail("flush", from);
  if (rename(from.c_str(), to.c_str()) == 0) {
    Flush(fs::absolute(to).parent_path());  // Not every file system can; the rename stands anyway.
    return;
  }
  if (errno != EXDEV) Fail("replace", to);
  // rename cannot cross file systems. CopyFile writes a sibling of `to` and comes back here with
  // both names on one file system; the source goes only once the copy is in place.
  CopyFile(from, to);
  RemoveFile(from);
}

bool FileExists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool DirectoryExists(const Path& dir) {
  std::error_code ignored;
  return fs::is_directory(dir, ignored);
}

void RemoveFile(const Path& file) { unlink(file.c_str()); }

TemporaryDir::TemporaryDir() {
  std::string name = (fs::temp_directory_path() / "marl-XXXXXX").string();
  if (!mkdtemp(name.data())) Fail("create", name);
  path_ = name;
}

TemporaryDir::~TemporaryDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace marl::paths
