/*
 * Runs queued jobs, skipping work whose result is already known. Each job gets a key digested from
 * its name, code, own key and input contents; Update compares it with the last bake's record, then
 * looks in the shared cache, and runs the job as a last resort. Load fills the queue, Run works
 * through it and saves the records, and Sweep deletes what is no longer made. Sweep must come
 * after everything is loaded and run, since it goes by what those steps noted.
 */
#include "tools/bake/oven.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/bake/archive.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordsFile = "baked.json";

// Makes a second bake that wants the same result wait for it rather than repeat the work.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) : file_(file) {
    fs::create_directories(file.parent_path());
    descriptor_ = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    // Blocks until the holder closes its descriptor. The lock belongs to the open file, so threads
    // of one bake also wait for each other. If the file cannot be opened, work goes on without a
    // lock.
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    if (descriptor_ < 0) return;
    unlink(file_.c_str());
    close(descriptor_);
  }

 private:
  fs::path file_;
  int descriptor_;
};

}  // namespace

Oven::Oven(fs::path assets, fs::path out, fs::path cache)
    : assets_(std::move(assets)), out_(std::move(out)), cache_(std::move(cache)) {
  if (!fs::exists(out_ / kRecordsFile)) return;
  try {
    const auto records = nlohmann::json::parse(ReadSource(out_ / kRecordsFile));
    for (const auto& [name, record] : records.items()) {
      records_[name] = {record.at("key"), record.at("paths")};
      // Remembered apart from the records, which Run overwrites, so that Sweep can still find
      // files an earlier bake left.
      old_paths_.insert(records_[name].paths.begin(), records_[name].paths.end());
    }
  } catch (const nlohmann::json::exception&) {
    records_.clear();  // Then everything is written again.
  }
}

void Oven::Load(std::string_view stage, std::string_view code, const Plan& plan) {
  for (const Job& job : plan.Jobs()) {
    const std::string name = std::string(stage) + ":" + job.name;
    // The first job of a name is queued; a later one is reported and dropped, as records are kept
    // by name.
    if (loaded_names_.insert(name).second) {
      queue_.push_back({name, std::string(code), job});
    } else {
      errors_.insert("two jobs are named " + name);
    }
  }
}

std::string Oven::KeyOf(const Queued& queued) const {
  std::string facts = queued.name + '\n' + queued.code + '\n' + Digest(queued.job.key);
  for (const fs::path& input : queued.job.inputs) {
    // Relative names let every checkout share the cache.
    const std::string name = input.lexically_relative(assets_).string();
    // An input outside the assets folder counts by its file name alone, since the path to it may
    // differ between checkouts.
    facts += '\n' + (name.starts_with("..") ? input.filename().string() : name);
    facts += ' ' + Digest(ReadSource(input));
  }
  return Digest(facts);
}

// Reads the shared records without changing them, so that jobs can run side by side; Run merges
// what they return.
Oven::Record Oven::Update(const Queued& queued, bool& ran) const {
  Record record{KeyOf(queued), {}};
  const auto old = records_.find(queued.name);
  if (old != records_.end() && old->second.key == record.key &&
      std::ranges::all_of(old->second.paths, [&](auto& path) { return fs::exists(out_ / path); })) {
    return old->second;
  }

  // From here on the folder may differ from the records, should this bake be interrupted.
  fs::remove(out_ / kRecordsFile);
  const fs::path entry = cache_ / record.key.substr(0, 2) / record.key;
  std::optional<Outputs> outputs;
  {
    // Held across the lookup, the job and the write, so whoever waited finds the finished entry
    // instead of running the job again.
    const FileLock lock(entry.string() + ".lock");
    if (fs::exists(entry)) outputs = UnpackArchive(ReadSource(entry));
    if (!outputs) {
      outputs = queued.job.run();
      ran = true;
      // A source that was saved meanwhile must not leave its result under the old key.
      if (KeyOf(queued) == record.key) {
        WriteOutput(entry, PackArchive(*outputs));
      } else {
        // A digest of the outputs stands in for the job's key. It will not match KeyOf, so the
        // next bake looks at this job again.
        record.key = Digest(PackArchive(*outputs));
      }
    }
  }
  for (const Output& output : *outputs) {
    WriteOutput(out_ / output.path, output.bytes);
    record.paths.push_back(output.path);
  }
  return record;
}

void Oven::Run() {
  struct Result {
    Record record;
    std::string error;
    bool ran = false;
  };
  // One slot for each job, so workers share nothing they write. Errors are caught within each job,
  // which lets the others finish.
  std::vector<Result> results(queue_.size());
  ParallelFor(queue_.size(), [&](size_t i) {
    try {
      results[i].record = Update(queue_[i], results[i].ran);
    } catch (const SourceError& error) {
      results[i].error = error.what();
    } catch (const std::exception& error) {
      results[i].error = queue_[i].name + ": " + error.what();
    }
  });

  for (size_t i = 0; i < queue_.size(); ++i) {
    const auto& [record, error, ran] = results[i];
    run_count_ += ran;
    if (!error.empty()) {
      errors_.insert(error);
      // An empty key matches no digest, so the job is tried again next time. Its old paths stay on
      // record.
      records_[queue_[i].name].key.clear();
      continue;
    }
    records_[queue_[i].name] = record;
    for (const std::string& path : record.paths) {
      // made_ outlasts a single Run, so clashes with jobs from earlier calls are found too. This
      // job's record is stored before the loop, so the clearing below reaches it as well.
      if (!made_.emplace(path, record.key).second) {
        errors_.insert(queue_[i].name + ": another job also makes " + path);
        // Either job may have written last, so both must write again.
        for (auto& [name, other] : records_) {
          if (std::ranges::count(other.paths, path) > 0) other.key.clear();
        }
      }
    }
  }
  queue_.clear();
  // Puts back the file that Update removed. A bake interrupted before this point leaves no
  // records, and the next one writes everything again, from the cache where it can.
  SaveRecords();
}

void Oven::Sweep() {
  for (const std::string& path : old_paths_) {
    if (!made_.contains(path)) fs::remove(out_ / path);
  }
  // Drops records of jobs that were not loaded this time, so the saved file matches the current
  // plans.
  std::erase_if(records_, [&](auto& record) { return !loaded_names_.contains(record.first); });
  SaveRecords();
}

void Oven::SaveRecords() const {
  nlohmann::json records = nlohmann::json::object();
  for (const auto& [name, record] : records_) {
    records[name] = {{"key", record.key}, {"paths", record.paths}};
  }
  WriteOutput(out_ / kRecordsFile, records.dump());
}

}  // namespace marl::bake
