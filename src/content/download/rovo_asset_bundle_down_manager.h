// Brings the content onto the device at the end of start-up: settings files, catalog, missing bundles, decoding.
// Until the basic lessons are over the packaged bundles stand in for the server's. A component of the loading scene.
#pragma once

#include <string>
#include <vector>

#include "content/download/download_screen.h"
#include "engine/platform/http.h"

namespace marl {

class Rovo_AssetBundleDownManager : public Component {
 public:
  Ref<DownloadScreen> screen;

  // Starts a run, which ends in the first scene or in an error popup that leads to another try.
  void CallDownLoadAssetBundle();
  void ReSetCheckABSizeManager();
  bool IsEndDecryptor() const;

  // ---- These need no loading scene (content_checks.cpp)

  enum class Check { kRequestFailed = -1, kIncomplete, kUsable, kNewVersion };
  // After a resume: whether the content is still usable. The first and the last result come with their popups.
  static Task<Check> CheckABData();
  // The megabytes of the whole content; "" after a failure.
  static Task<std::string> CheckAllABSize();

 private:
  struct ServerCatalog {
    std::string file_name, text;
  };

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;

  Task<> Run();
  Task<> UsePackagedContent();
  // Absent, with error 100 shown, when the server does not deliver.
  static Task<std::optional<ServerCatalog>> FetchCatalog();
  static void ShowConnectionError();
  static Check ResumeAppFileCheck(const std::filesystem::path& path);
  Task<> StartLoadVerificationFile();
  Task<std::optional<float>> ShowDownABFIleSizeText(std::vector<std::string> names);
  Task<> DownLoadSnycABFile(std::vector<std::string> names, std::string states);
  Task<> DownLoadABFile(std::string abName);
  Task<> LoadDirectoryFile(std::string states);
  void RecoverFrom(const std::string& failure);
  bool HasLostPackagedFiles() const;

  TaskHandle run_;
  std::shared_ptr<http::Progress> transfer_;  // of the file under way
  std::vector<std::string> copied_bundles_;
  bool is_first_start_ = false, is_touch_download_btn_ = false, packaged_content_failed_ = false;
};

}  // namespace marl
