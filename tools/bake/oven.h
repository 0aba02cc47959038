// Runs jobs into an output folder, doing as little as it can: a job whose files are already there
// is passed over, one that any earlier bake has run comes from the cache, and only the rest run.
#pragma once

#include <map>
#include <set>

#include "tools/bake/job.h"

namespace marl::bake {

class Oven {
 public:
  // Several ovens, also in different processes, may share one cache.
  Oven(std::filesystem::path assets, std::filesystem::path out, std::filesystem::path cache);

  // Queues a stage's jobs. `code` identifies the version of the code that runs them.
  void Load(std::string_view stage, std::string_view code, const Plan& plan);
  // Runs what is queued, in parallel. A failed job adds to `Errors()` and keeps its old files.
  void Run();
  // Deletes the files of earlier bakes that no job has made this time. Call it last.
  void Sweep();

  // Each file made so far, with a text that changes whenever its content may have.
  const std::map<std::string, std::string>& Made() const { return made_; }
  const std::set<std::string>& Errors() const { return errors_; }
  // How many jobs really ran.
  int RunCount() const { return run_count_; }

 private:
  struct Queued {
    std::string name, code;
    Job job;
  };
  struct Record {
    std::string key;
    std::vector<std::string> paths;
  };

  std::string KeyOf(const Queued& queued) const;
  // Brings one job's files up to date. `ran` tells whether the job itself had to run.
  Record Update(const Queued& queued, bool& ran) const;
  void SaveRecords() const;

  std::filesystem::path assets_, out_, cache_;
  std::vector<Queued> queue_;
  std::map<std::string, Record> records_;  // By job name: what the output folder holds.
  std::set<std::string> loaded_names_;
  std::set<std::string> old_paths_;
  std::map<std::string, std::string> made_;
  std::set<std::string> errors_;
  int run_count_ = 0;
};

}  // namespace marl::bake
