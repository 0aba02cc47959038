/*
 * Runs the content download as one coroutine: settings first, then either the packaged bundles or
 * the server's catalog and the bundles it lacks here, then the cache step and the first scene. The
 * catalog path, the bundle names and the decoding flags live in the shared BundleCache, which is
 * reset before each run. Exceptions in a run and failures of the cache step meet in RecoverFrom,
 * which deletes both content folders and starts again, at once or after a popup. Pausing the
 * application aborts the file under way, and DownLoadABFile then fetches it anew.
 */
#include "content/download/rovo_asset_bundle_down_manager.h"

#include "content/download/bundle_cache.h"
#include "content/loaders/bundle_manager.h"
#include "content/loaders/sync_addressables.h"
#include "content/settings/settings_files.h"
#include "datastore/numbers.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

namespace fs = std::filesystem;
using Manager = Rovo_AssetBundleDownManager;

constexpr int kContentError = 108;
constexpr float kBytesAMegabyte = 1e6f;
constexpr float kFullBarShare = 0.9f;  // of a file

const Rovo_AssetBundleSystem& Folders() { return Rovo_AssetBundleSystem::Instance(); }
BundleCache& Cache() { return BundleCache::Instance(); }
Rovo_LoadAssetBundleManager& Loader() { return Rovo_LoadAssetBundleManager::Instance(); }
std::string BundleUrl(const std::string& name) { return ContentUrl(Folders().PlatformCheck() + "/" + name); }
bool ShowsAds() { return gamestate::upcalls().IsEndTutorial(tutorial::kGoToBoard); }

void DeleteOldABFile() {
  const fs::path old_layouts[] = {Folders().DeleteOldAddressablesABPath(),
                                  Folders().DeleteOldAddressablesABDecryptorPath(), Folders().DeleteOldPath(),
                                  Folders().DeleteOldDecryptorPath()};
  // The decoded bundles of the current layout go as well, but the downloaded ones in NewCreatePath
  // stay and need not be fetched again.
  RemoveFolder(Folders().NewDecryptorPath());
  for (const fs::path& folder : old_layouts) RemoveFolder(folder);
  // Their namesakes one level up go only when empty; the first that is not ends the clean-up.
  IgnoreErrors([&] {
    for (const fs::path& folder : old_layouts) fs::remove(paths::PersistentData() / folder.filename());
  });
}

// A repair that was broken off leaves a catalog without its bundles. A first start has no catalog yet.
bool HoldsWholeContent(const fs::path& folder) {
  const std::vector<fs::path> catalogs = ListCatalogs(folder);
  if (catalogs.empty()) return false;
  const auto is_there = [&](const std::string& name) { return paths::FileExists(folder / name); };
  bool whole = false;
  IgnoreErrors([&] { whole = std::ranges::all_of(Catalog::Load(catalogs.front())->Bundles(), is_there); });
  return whole;
}

// The folder appears only once it is full. Gives the bundles' names.
std::vector<std::string> CopyPackagedContent(const fs::path& folder) {
  const fs::path packaged = paths::Packaged() / "default_ab" / Folders().PlatformCheck();
  const fs::path beside = folder.string() + ".new";
  // copy_file throws when its target exists, so the remains of a copy that was broken off must go
  // first.
  RemoveFolder(beside);
  fs::create_directories(beside);
  fs::copy_file(packaged / "catalog_0.json", beside / "catalog_0.json");
  std::vector<std::string> names;
  for (const fs::path& bundle : ListBundles(packaged)) {
    fs::copy_file(bundle, beside / bundle.filename());
    names.push_back(bundle.filename());
  }
  // A folder cannot be renamed onto one that still has files in it. If the application ends
  // between these two lines, the folder is missing and the next run copies the package again.
  RemoveFolder(folder);
  fs::rename(beside, folder);
  return names;
}

// Makes a catalog the only one on the device and the one in force, and deletes the bundles that it does not list.
void ReadAddressablesData(const fs::path& path, const std::string& text) {
  for (const fs::path& other : ListCatalogs(path.parent_path())) {
    if (other == path) continue;
    Rovo_SyncAddressables::ClearLocators();
    fs::remove(other);
  }
  // An unchanged catalog is not written again.
  if (paths::ReadFile(path) != text) paths::WriteFile(path, text);
  Cache().newJsonFilepath = path;
  // From here on a filled readABName means that this run has stored its catalog. Both the settings
  // error handler in Start and OnApplicationPause rely on that.
  Cache().readABName = Rovo_SyncAddressables::RegisterCatalog(path)->Bundles();
  Rovo_SyncAddressables::Init();
  // Needs the new list of names, so it comes after the catalog is registered.
  for (const fs::path& bundle : ListBundles(path.parent_path())) {
    if (!std::ranges::count(Cache().readABName, bundle.filename().string())) fs::remove(bundle);
  }
}

}  // namespace

void Manager::Start() {
  DelayFrames(1, DeleteOldABFile);
  RemoveFolder(paths::Cache() / "ShaderCache");
  Cache().on_progress.Add(this, [this](float progress) { screen->LoadingAnimation(progress); });
  Cache().on_busy.Add(this, [this](bool busy) { screen->BlockTouches(busy); });
  // The settings object is shared and may call this after the component is gone, hence the
  // reference that is tested first.
  SettingsFiles::Instance().before_error = [self = Ref(this)] {
    if (!self) return;
    // A run that went on without its lists would take the sound content for damaged, and delete it.
    if (!Cache().readABName.empty()) self->run_.Stop();
    self->ReSetCheckABSizeManager();
  };
}

void Manager::OnDisable() {
  if (transfer_) transfer_->abort = true;
  ReSetCheckABSizeManager();
}

bool Manager::IsEndDecryptor() const { return Cache().isEndDecryptor; }

// Leaves packaged_content_failed_ alone: RecoverFrom needs it in the next run to tell a repeated
// failure from a first one.
void Manager::ReSetCheckABSizeManager() {
  Cache().Reset();
  copied_bundles_.clear();
  is_first_start_ = false;
}

void Manager::CallDownLoadAssetBundle() {
  // The old run has to stop before the reset, or it would go on with emptied lists.
  run_.Stop();
  ReSetCheckABSizeManager();
  run_ = Run();
}

Task<> Manager::Run() {
  co_await WhenAny(SettingsFiles::Instance().FetchAll());
  screen->BlockTouches(true);
  // Copying the package, storing the catalog and deleting old files can all throw; every such
  // error is treated as a storage failure.
  try {
    co_await (Loader().UsesFullContent() ? StartLoadVerificationFile() : UsePackagedContent());
  } catch (const std::exception& error) {
    LogWarning("cannot store the content: {}", error.what());
    RecoverFrom(cache_result::kSizeError);
  }
}

Task<> Manager::UsePackagedContent() {
  is_first_start_ = true;
  // A folder that is already whole is kept. Then copied_bundles_ stays empty, and
  // HasLostPackagedFiles answers false.
  if (!HoldsWholeContent(Folders().NewCreatePath())) copied_bundles_ = CopyPackagedContent(Folders().NewCreatePath());
  Rovo_SyncAddressables::Init();
  co_await LoadDirectoryFile("");
}

Task<> Manager::StartLoadVerificationFile() {
  const std::optional<ServerCatalog> catalog = co_await FetchCatalog();
  if (!catalog) co_return;
  // Judged before anything on the device is touched.
  CatalogPtr parsed;
  IgnoreErrors([&] { parsed = Catalog::Parse(catalog->text); });
  // A catalog without bundles is refused as well, because ReadAddressablesData would delete every
  // bundle on the device for it.
  if (!parsed || parsed->Bundles().empty()) co_return ShowConnectionError();

  const fs::path folder = Folders().NewCreatePath();
  // Has to be asked before ReadAddressablesData, which stores a catalog itself and would make the
  // answer always true.
  const bool is_update = !ListCatalogs(folder).empty();
  Loader().GetABVersion = catalog->file_name;
  ReadAddressablesData(folder / catalog->file_name, catalog->text);
  std::vector<std::string> missing = parsed->Bundles();
  // Only an update trusts the files that are there: if the catalog lists a, b and c, and a and c
  // exist, just b is fetched. Without an earlier catalog the whole list is fetched.
  if (is_update) std::erase_if(missing, [&](const std::string& name) { return paths::FileExists(folder / name); });
  Cache().downLoadABName = missing;

  if (missing.empty()) {
    // Nothing to download, but without the decoded folder the player has a wait ahead and sees the
    // preparation form.
    if (!paths::DirectoryExists(Folders().NewDecryptorPath())) co_await screen->ShowPreparing();
    co_return co_await LoadDirectoryFile("");
  }
  const std::optional<float> megabytes = co_await ShowDownABFIleSizeText(missing);
  if (!megabytes) co_return ShowConnectionError();
  if (co_await screen->ShowDownLoadInfo(std::ssize(missing), *megabytes)) {
    co_await DownLoadSnycABFile(missing, is_update ? "Second" : "Frist");
  } else {
    // After a no the loading scene is loaded anew, and this run ends without touching the bundles.
    Scenes::LoadInBackground(scene_name::kLoading);
  }
}

// Asks for the headers of each file only, one after the other, and notes each size in the cache.
// Sizes of 3,000,000 and 1,500,000 bytes give 4.5. One failed request makes the whole result
// absent.
Task<std::optional<float>> Manager::ShowDownABFIleSizeText(std::vector<std::string> names) {
  float total = 0;
  for (const std::string& name : names) {
    const http::Response reply = co_await http::Fetch({.method = http::Method::kHead, .url = BundleUrl(name)});
    if (reply.Failed()) co_return std::nullopt;
    // An unknown length may come as a negative number and counts as 0.
    total += Cache().abDataSize[name] = static_cast<float>(std::max<int64_t>(reply.content_length, 0));
  }
  co_return total / kBytesAMegabyte;
}

Task<> Manager::DownLoadSnycABFile(std::vector<std::string> names, std::string states) {
  is_touch_download_btn_ = true;
  if (ShowsAds()) screen->OpenAdControl();
  screen->ShowDownloading();
  for (int i = 0; i < std::ssize(names); ++i) {
    screen->ShowDownABFIleQuantity(i, std::ssize(names));
    co_await DownLoadABFile(names[i]);
  }
  co_await screen->ShowPreparing();
  co_await LoadDirectoryFile(states);
}

// A failed transfer leaves no file, which the cache step then misses.
Task<> Manager::DownLoadABFile(std::string abName) {
  const fs::path file = Folders().NewCreatePath() / abName;
  // One pass is one attempt. A pause sets `abort`, which ends the loop's test with true; the next
  // pass waits until the application is back, removes the partial file and starts from the first
  // byte. A transfer that merely failed is not repeated here.
  do {
    co_await Until([] { return !Application::IsPaused(); });
    paths::RemoveFile(file);
    // The bar shows this file only, from its first byte: the last one's full bar would tell of a file not yet begun.
    screen->LoadingAnimation(0);
    transfer_ = std::make_shared<http::Progress>();
    const TaskHandle fetch = http::Fetch({.url = BundleUrl(abName), .save_to = file, .progress = transfer_});
    while (!fetch.IsDone()) {
      co_await NextFrame();
      // Until the total is known there is nothing to divide by.
      if (transfer_->total <= 0) continue;
      // The bar is full at nine tenths of the file: 45 of 100 bytes give 0.5 and 90 give 1. The
      // last bytes take the value to about 1.11.
      screen->LoadingAnimation(static_cast<float>(transfer_->received) / transfer_->total / kFullBarShare);
    }
  } while (std::exchange(transfer_, nullptr)->abort);
}

Task<> Manager::LoadDirectoryFile(std::string states) {
  // DownLoadSnycABFile has already opened the advertisement if there was a download.
  if (ShowsAds() && !is_touch_download_btn_) screen->OpenAdControl();
  co_await Milliseconds(100);
  std::string result = co_await Cache().CreatCacheABFile(states);
  if (result == cache_result::kSuccess) screen->BlockTouches(false);
  co_await screen->Close();
  // A success counts only if DoubleCheckAB comes back empty; otherwise it is handled as a size
  // error, with the folders deleted and the popup shown.
  if (result == cache_result::kSuccess && !Cache().DoubleCheckAB().empty()) result = cache_result::kSizeError;
  result == cache_result::kSuccess ? screen->OpenFirstScene() : RecoverFrom(result);
}

void Manager::RecoverFrom(const std::string& failure) {
  RemoveFolder(Folders().NewCreatePath());
  RemoveFolder(Folders().NewDecryptorPath());
  // Fetching again asks the player first, but copying the package again could go round for ever unseen.
  const bool is_hopeless = is_first_start_ && std::exchange(packaged_content_failed_, true);
  if (failure == cache_result::kDecryptorError && !is_hopeless) {
    // This function is reached from inside run_, which the call stops and replaces, so the restart
    // is handed to Invoke instead of being made here.
    return Invoke("CallDownLoadAssetBundle", 0, [this] { CallDownLoadAssetBundle(); });
  }
  LogInfo("show error popup code: {}", kContentError);
  gamestate::upcalls().ShowError(kContentError, [self = Ref(this)] {
    if (!self) return;
    self->screen->ResumeStatusText();
    self->CallDownLoadAssetBundle();
  });
}

// With packaged content both pausing and resuming look for lost files. With the server's content a
// pause aborts the transfer, and a resume checks that the folder still exists.
void Manager::OnApplicationPause(bool paused) {
  if (!Loader().UsesFullContent()) {
    if (is_first_start_ && HasLostPackagedFiles()) Loader().ABDataError();
  } else if (paused) {
    if (transfer_) transfer_->abort = true;
  } else if (!Cache().readABName.empty() && run_.IsRunning() && !paths::DirectoryExists(Folders().NewCreatePath())) {
    // Before a run has stored its catalog, a missing folder is no damage: the player may just have deleted it.
    run_.Stop();
    Loader().ABDataError();
  }
}

// The decoded copies are looked for only once isFirstStartDecryptor is set; before that they may
// not exist yet.
bool Manager::HasLostPackagedFiles() const {
  return std::ranges::any_of(copied_bundles_, [](const std::string& name) {
    return !paths::FileExists(Folders().NewCreatePath() / name) ||
           (Cache().isFirstStartDecryptor && !paths::FileExists(Folders().NewDecryptorPath() / name));
  });
}

}  // namespace marl
