// Fetches the server's settings files and lets each replace its part of the data assets. The fetches outlive scenes.
#pragma once

#include <filesystem>

#include "content/settings/settings_records.h"
#include "datastore/singleton.h"
#include "engine/platform/http.h"

namespace marl {

// The address of a file in the server's content folder.
std::string ContentUrl(std::string_view file);

class SettingsFiles : public Rovo_Singleton<SettingsFiles> {
 public:
  // Judges a finished request. A failure shows error 100, which leads back to the loading scene; with the state
  // "Start" it shows nothing.
  bool CheckWWW(const http::Response& www, const std::string& states);
  Action before_error;  // lets the download reset its run

  // True once the file is fetched and applied. A malformed one changes nothing and shows nothing.
  Task<bool> CheckABInformationData();
  Task<bool> CheckModelAniamtionData();
  Task<bool> CheckModelMaterialData();
  Task<bool> CheckSpecialPigData();
  Task<bool> CheckAdornmantData();
  Task<bool> CheckLandscapeData();
  Task<bool> CheckFunbaData();
  // Starts all seven in that order: `co_await WhenAny(FetchAll())`.
  std::vector<TaskHandle> FetchAll();

  static std::vector<AssetBundleManifestData> GetJsonData(const std::filesystem::path& file);
};

}  // namespace marl
