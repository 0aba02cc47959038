// The interface between marl-bake and its stages. A stage looks at assets/ and adds jobs; the tool
// runs the jobs in parallel and keeps their outputs in a content-addressed cache.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marl::bake {

// A mistake in a source file. Reads "file:line: reason"; line 0 stands for the file as a whole.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& reason)
      : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason) {}
};

// One file that a job makes. The path starts with one of:
//   "packaged/"  ships with the game, e.g. "packaged/models/farm/barn.glb";
//   "server/"    is served by marl-server;
//   "bundled/"   goes into a content bundle as "bundled/<address>.glb" or "bundled/<address>.png".
//                The tool picks the bundle, and lists a model's materials (by their names) and its
//                clips in the catalog.
struct Output {
  std::string path;
  std::string bytes;
};
using Outputs = std::vector<Output>;

// A unit of work. `run` is called on a worker thread, and only when the cache holds no result for
// this name, these inputs, this key and the stage's own source code. So it must depend on nothing
// else, and give the same bytes every time.
struct Job {
  std::string name;                           // Unique within its stage, e.g. "pigs/Pig001".
  std::vector<std::filesystem::path> inputs;  // Every file that `run` reads.
  std::string key;  // Any other text the result depends on, e.g. one recipe out of a larger file.
  std::function<Outputs()> run;
};

// What a stage is given. Stages add their jobs at every bake, so leave all heavy work to `run`.
class Plan {
 public:
  explicit Plan(std::filesystem::path assets) : assets_(std::move(assets)) {}

  // The assets/ folder.
  const std::filesystem::path& Assets() const { return assets_; }
  // The files below assets/<folder>, at any depth, that end in `extension` (".svg"; "" for all),
  // sorted. A missing folder has none.
  std::vector<std::filesystem::path> Files(std::string_view folder, std::string_view extension = "") const;

  void Add(Job job) { jobs_.push_back(std::move(job)); }
  const std::vector<Job>& Jobs() const { return jobs_; }

 private:
  std::filesystem::path assets_;
  std::vector<Job> jobs_;
};

// Helpers for jobs. Reading throws SourceError; writing makes the folders and replaces by rename.
std::string ReadSource(const std::filesystem::path& file);
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);
// `rgba` holds rows from the top, with straight alpha.
std::string EncodePng(int width, int height, const unsigned char* rgba);
// Calls `body(0)` to `body(count - 1)` on all cores, and rethrows the first exception.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace marl::bake
