/*
 * Checks the downloaded containers against the catalog's list and sizes, then decodes them on
 * workers while the main thread reports progress. The download fills the lists first,
 * CreatCacheABFile works from them, and Reset clears them for another run.
 */
#include "content/download/bundle_cache.h"

#include "content/download/container.h"
#include "content/loaders/bundle_manager.h"
#include "content/loaders/landscape_manager.h"
#include "content/upcalls.h"
#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "gamestate/upcalls.h"

namespace marl {

void BundleCache::Reset() {
  readABName.clear();
  downLoadABName.clear();
  abDataSize.clear();
  getABFilePath.clear();
  checkCorrectABFileNum = 0;
  isFirstStartDecryptor = false;
}

// Compares only the number of bundles, not their names: 12 listed and 11 on the device gives
// SizeError.
std::string BundleCache::DoubleCheckAB() const {
  if (!Rovo_LoadAssetBundleManager::Instance().UsesFullContent()) return "";
  const size_t files = ListBundles(Rovo_AssetBundleSystem::Instance().NewCreatePath()).size();
  return paths::FileExists(newJsonFilepath) && files == readABName.size() ? "" : cache_result::kSizeError;
}

Task<std::string> BundleCache::CreatCacheABFile(std::string states) {
  if (std::string mismatch = DoubleCheckAB(); !mismatch.empty()) co_return mismatch;
  write_num_ = all_data_num_ = 0;
  on_progress(0);
  on_busy(true);
  isEndDecryptor = false;

  const paths::Path decoded = Rovo_AssetBundleSystem::Instance().NewDecryptorPath();
  const bool was_decoded = paths::DirectoryExists(decoded);
  // An update decodes just the fetched containers, but only if the decoded folder is still there;
  // otherwise all of them are collected.
  if (!CollectFiles(states == "Second" && was_decoded)) co_return cache_result::kSizeError;
  // CollectFiles has counted the files whose size matches. It adds to the count and Reset zeroes
  // it, so a run needs a Reset before it.
  if (was_decoded && content::AreBasicsComplete() && checkCorrectABFileNum != std::ssize(abDataSize)) {
    co_return cache_result::kSizeError;
  }

  // What this run has fetched cannot be in the decoded folder yet, so then there is work to do in any case.
  if (was_decoded && downLoadABName.empty() && gamestate::upcalls().IsEndTutorial(tutorial::kGoToBoard)) {
    co_await NextFrame();
  } else {
    if (!IgnoreErrors([&] { std::filesystem::create_directories(decoded); })) co_return cache_result::kSizeError;
    // Progress counts two steps a file: with 3 files the total is 6, and the first report gives
    // 1/6.
    all_data_num_ = 2 * static_cast<int>(getABFilePath.size());
    std::vector<Task<std::string>> decodings;
    for (const paths::Path& file : getABFilePath) decodings.push_back(DecryptABFile(file));
    co_await WhenAll({decodings.begin(), decodings.end()});
    // The first failure in file order becomes the result of the whole run.
    for (const auto& decoding : decodings) {
      if (!decoding.Result().empty()) co_return decoding.Result();
    }
    co_await Milliseconds(100);
    co_await NextFrame();
    if (!IgnoreErrors([] { Rovo_LandscapeManager::Instance().CheckID(); })) co_return cache_result::kSizeError;
  }
  isEndDecryptor = true;
  on_busy(false);
  if (states.empty()) isFirstStartDecryptor = true;
  co_return cache_result::kSuccess;
}

bool BundleCache::CollectFiles(bool only_downloaded) {
  getABFilePath.clear();
  for (const paths::Path& file : ListBundles(Rovo_AssetBundleSystem::Instance().NewCreatePath())) {
    const auto names_it = [&](const std::string& name) { return Contains(name, file.stem().string()); };
    if (only_downloaded && std::ranges::none_of(downLoadABName, names_it)) continue;
    if (!GetDataSzie(file)) return false;
    getABFilePath.push_back(file);
  }
  return true;
}

bool BundleCache::GetDataSzie(const paths::Path& file) {
  std::error_code unreadable;
  const auto size = static_cast<float>(std::filesystem::file_size(file, unreadable));
  if (unreadable) return false;
  const auto announced = abDataSize.find(file.filename());
  // A file that is unannounced or has another size is merely not counted; only an unreadable one
  // makes this method fail.
  if (announced != abDataSize.end() && announced->second == size) ++checkCorrectABFileNum;
  return true;
}

Task<std::string> BundleCache::DecryptABFile(paths::Path file) {
  const paths::Path decoded = Rovo_AssetBundleSystem::Instance().NewDecryptorPath() / file.filename();
  try {
    const bool sound = co_await RunOnWorker([file, decoded] {
      // The worker only posts the report, so write_num_ is changed on the main thread and needs no
      // lock.
      return DecodeContainer(file, decoded, [] { PostToMain([] { Instance().FileLoadProgress(); }); });
    });
    co_return sound ? "" : cache_result::kDecryptorError;
  } catch (const std::exception& error) {
    LogWarning("cannot decode {}: {}", file.filename().string(), error.what());
    co_return cache_result::kSizeError;
  }
}

void BundleCache::FileLoadProgress() {
  // The test keeps surplus reports from pushing progress above 1.
  if (write_num_ < all_data_num_) on_progress(static_cast<float>(++write_num_) / static_cast<float>(all_data_num_));
}

}  // namespace marl
