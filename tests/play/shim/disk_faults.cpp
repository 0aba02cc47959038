// Preloaded into marl-drive: counts the calls that change the save folder, and makes one of them the process's last or
// the first to find the disk full. The driver's `with-fault` arms it.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

char folder[PATH_MAX];
bool kills = false;
long fatal_call = 0;
std::atomic<bool> armed = false;
std::atomic<long> calls = 0;

template <class Function>
Function* Real(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsWatched(const char* path) { return armed && std::strncmp(path, folder, std::strlen(folder)) == 0; }

bool IsWatched(int file) {
  if (!armed) return false;
  char link[32], path[PATH_MAX] = {};
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
  return readlink(link, path, sizeof path - 1) > 0 && IsWatched(path);
}

// Counts a call; true from the fatal one on.
bool IsDue() { return ++calls >= fatal_call && fatal_call > 0; }

template <class File>
void MayDie(File file) {
  if (IsWatched(file) && IsDue() && kills) raise(SIGKILL);
}

// A killed write leaves its first half behind. A full disk refuses only what makes a file longer.
template <class Write>
ssize_t Faulty(int file, size_t size, off_t offset, Write write) {
  if (!IsWatched(file) || !IsDue()) return write(size);
  if (kills) {
    write(size / 2);
    raise(SIGKILL);
  }
  struct stat status{};
  fstat(file, &status);
  if ((offset < 0 ? lseek(file, 0, SEEK_CUR) : offset) + static_cast<off_t>(size) <= status.st_size) return write(size);
  errno = ENOSPC;
  return -1;
}

}  // namespace

extern "C" {

// With a `call` of 0 it only counts.
void ArmDiskFault(const char* watched_folder, bool kill, long call) {
  std::snprintf(folder, sizeof folder, "%s", watched_folder);
  kills = kill;
  fatal_call = call;
  armed = true;
}

long DiskCalls() { return calls; }

ssize_t write(int file, const void* bytes, size_t size) {
  static const auto real = Real(write, "write");
  return Faulty(file, size, -1, [&](size_t part) { return real(file, bytes, part); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
  static const auto real = Real(pwrite64, "pwrite64");
  return Faulty(file, size, offset, [&](size_t part) { return real(file, bytes, part, offset); });
}

ssize_t writev(int file, const iovec* pieces, int count) {
  static const auto real = Real(writev, "writev");
  if (!IsWatched(file)) return real(file, pieces, count);
  // A short write is allowed, and brings the caller back for the rest.
  while (count > 1 && pieces->iov_len == 0) ++pieces, --count;
  return write(file, pieces->iov_base, pieces->iov_len);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = Real(rename, "rename");
  MayDie(to);
  return real(from, to);
}

int unlink(const char* path) noexcept {
  static const auto real = Real(unlink, "unlink");
  MayDie(path);
  return real(path);
}

// What a killed process has written stays written, so the rounds need not wait for the disk.
int fsync(int file) {
  MayDie(file);
  return 0;
}

int fdatasync(int file) { return fsync(file); }

}  // extern "C"
