/*
 * Finds the sources that jobs are planned from, and holds the file, picture and thread helpers
 * that work is built on. The helpers report failure by throwing, and the one state kept between
 * calls is the counter that names drafts.
 */
#include "tools/bake/job.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace marl::bake {

namespace fs = std::filesystem;

std::vector<fs::path> Plan::Files(std::string_view folder, std::string_view extension) const {
  std::vector<fs::path> files;
  if (!fs::is_directory(assets_ / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(assets_ / folder)) {
    const std::string name = entry.path().filename().string();
    // Dot files are editors' scratch copies.
    if (entry.is_regular_file() && name.ends_with(extension) && !name.starts_with('.')) {
      files.push_back(entry.path());
    }
  }
  // The directory iterator promises no order, so sorting is what gives the same list at each bake.
  std::ranges::sort(files);
  return files;
}

std::string ReadSource(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  std::string bytes(error ? 0 : size, '\0');
  // An empty file passes, since reading 0 bytes from an open stream succeeds. A file that shrank
  // after it was measured fails.
  if (error || !in.read(bytes.data(), std::ssize(bytes))) {
    throw SourceError(file, 0, "cannot be read");
  }
  return bytes;
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> counter;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one file system. The process id
  // and the counter keep writers in other processes and threads apart.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + "." + std::to_string(counter++);
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only here, and the test has to follow
  // it.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  fs::rename(draft, file);
}

std::string EncodePng(int width, int height, const unsigned char* rgba) {
  std::string png;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) {
    throw std::runtime_error("a picture cannot be encoded");
  }
  return png;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::exception_ptr failure;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        body(i);
      } catch (...) {
        const std::lock_guard lock(mutex);
        // This keeps the first failure in time, not by index. The remaining indices still run.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    // The caller works too, so 3 items on 8 cores start 2 threads, and an unknown core count of 0
    // starts none. The threads join where this block ends, before `failure` is read without the
    // lock.
    std::vector<std::jthread> threads;
    const size_t cores = std::thread::hardware_concurrency();
    for (size_t i = 1; i < std::min(count, cores); ++i) threads.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace marl::bake
