// The last step of the content download: checks the containers on the device and decodes them on worker threads.
// It also holds the run's bundle lists, which are needed after the loading scene is gone.
#pragma once

#include <map>

#include "content/download/bundle_system.h"
#include "engine/scene/event.h"
#include "engine/scene/task.h"

namespace marl {

namespace cache_result {
inline constexpr char kSuccess[] = "Success";
inline constexpr char kSizeError[] = "SizeError";            // the files are not the catalog's, or the disk failed
inline constexpr char kDecryptorError[] = "DecryptorError";  // a container is damaged
}  // namespace cache_result

class BundleCache : public Tracked, public Rovo_Singleton<BundleCache> {
 public:
  // `states` is "" (nothing was downloaded), "Frist" (a first download) or "Second" (an update).
  Task<std::string> CreatCacheABFile(std::string states);
  // The files against the catalog: "" or "SizeError".
  std::string DoubleCheckAB() const;
  // Forgets the run: all below but `newJsonFilepath` and `isEndDecryptor`.
  void Reset();

  // For the screen; both are raised on the main thread.
  Event<float> on_progress;  // 0 to 1
  Event<bool> on_busy;       // show or hide the touch blocker

  // Filled by the download.
  paths::Path newJsonFilepath;              // the current catalog
  std::vector<std::string> readABName;      // all its bundles
  std::vector<std::string> downLoadABName;  // those fetched in this run
  std::map<std::string, float> abDataSize;  // and their announced sizes

  // Written by the step.
  std::vector<paths::Path> getABFilePath;
  int checkCorrectABFileNum = 0;
  bool isEndDecryptor = false, isFirstStartDecryptor = false;

 private:
  bool CollectFiles(bool only_downloaded);
  bool GetDataSzie(const paths::Path& file);
  Task<std::string> DecryptABFile(paths::Path file);
  void FileLoadProgress();

  int write_num_ = 0, all_data_num_ = 0;
};

}  // namespace marl
