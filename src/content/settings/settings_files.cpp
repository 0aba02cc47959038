/*
 * Downloads the settings files one by one and applies each to its part of the data assets. The
 * Check methods differ only in the file and in the function they hand to Fetch, which judges the
 * reply through CheckWWW and then applies the text. Depending on the file, a table is replaced
 * when its version differs, when its contents differ, or without a comparison.
 */
#include "content/settings/settings_files.h"

#include "content/loaders/item_manager.h"
#include "content/settings/data_assets.h"
#include "engine/platform/paths.h"
#include "gamestate/endpoints.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

constexpr int kConnectionError = 100;

// The coroutine keeps the bare file pointer across its wait, so callers must pass text that
// outlives it, as the constants in settings_file do.
Task<bool> Fetch(const char* file, void (*apply)(const std::string& text)) {
  const http::Response reply = co_await http::Get(ContentUrl(file));
  // The file name serves as the state here; as it is never "Start", a failed fetch does show the
  // error.
  if (!SettingsFiles::Instance().CheckWWW(reply, file)) co_return false;
  co_return IgnoreErrors([&] { apply(reply.Text()); });
}

// Tests for inequality, not for a newer version: "1.2" replaces "1.3" too. Changed contents under
// an unchanged version are ignored, so the version must change with them.
template <class Record>
void ReplaceIfVersionDiffers(Record& current, std::string Record::* version, const std::string& text) {
  Record fetched = ReadSettingsJson<Record>(text);
  if (fetched.*version != current.*version) current = std::move(fetched);
}

// For records without a version. Both sides are compared in their written form, so spacing and
// unknown members in the file make no difference, but the order of map entries does.
template <class Record>
void ReplaceIfDifferent(Record& current, const std::string& text) {
  Record fetched = ReadSettingsJson<Record>(text);
  if (WriteSettingsJson(fetched) != WriteSettingsJson(current)) current = std::move(fetched);
}

}  // namespace

std::string ContentUrl(std::string_view file) { return fmt::format("{}/ab/v17/{}", Common::URL_HOST.Url(), file); }

bool SettingsFiles::CheckWWW(const http::Response& www, const std::string& states) {
  if (www.Ok()) return true;
  if (states == "Start") return false;
  // Runs ahead of the popup, so the download is already reset when the player can act on it.
  CallIfSet(before_error);
  LogInfo("show error popup code: {}", kConnectionError);
  gamestate::upcalls().ShowError(kConnectionError, [] { gamestate::upcalls().ChangeScene("LoadingScene", true); });
  return false;
}

Task<bool> SettingsFiles::CheckABInformationData() {
  return Fetch(settings_file::kInformation, [](const std::string& text) {
    ReplaceIfVersionDiffers(ABInformation(), &ClassABFileInformation::Version, text);
  });
}

Task<bool> SettingsFiles::CheckModelAniamtionData() {
  return Fetch(settings_file::kModelAnimation,
               [](const std::string& text) { ReplaceIfDifferent(ModelSettings().CallClassModelAnimationData, text); });
}

Task<bool> SettingsFiles::CheckModelMaterialData() {
  return Fetch(settings_file::kMaterialAnimation,
               [](const std::string& text) { ReplaceIfDifferent(ModelSettings().CallClassModelMaterialData, text); });
}

Task<bool> SettingsFiles::CheckSpecialPigData() {
  return Fetch(settings_file::kSpecialPigs, [](const std::string& text) {
    ReplaceIfVersionDiffers(ModelSettings().CallClassSpecialPigData, &ClassSpecialPigData::Version, text);
  });
}

Task<bool> SettingsFiles::CheckAdornmantData() {
  return Fetch(settings_file::kAdornments, [](const std::string& text) {
    // The player's own choices must come back even when the file is malformed.
    IgnoreErrors([&] { ReplaceIfVersionDiffers(AdornmentSettings(), &AdornmentUserDataInfo::JsonVersion, text); });
    Rovo_ItemManager::Instance().InitialSetting();
  });
}

// The choice goes straight into the live data, and the table of landscapes stays as built.
Task<bool> SettingsFiles::CheckLandscapeData() {
  return Fetch(settings_file::kLandscape,
               [](const std::string& text) { DataAssets::Instance().LandscapeData.ReadChoice(text); });
}

Task<bool> SettingsFiles::CheckFunbaData() {
  return Fetch(settings_file::kCleaners,
               [](const std::string& text) { ReplaceIfDifferent(ModelSettings().CallClearPigControl, text); });
}

// A braced list is evaluated from left to right, which fixes the order of the calls.
std::vector<TaskHandle> SettingsFiles::FetchAll() {
  return {CheckABInformationData(), CheckModelAniamtionData(), CheckModelMaterialData(), CheckSpecialPigData(),
          CheckAdornmantData(),     CheckLandscapeData(),      CheckFunbaData()};
}

// Unlike the packaged tables, a file that cannot be read is an error here: value() throws on the
// empty optional.
std::vector<AssetBundleManifestData> SettingsFiles::GetJsonData(const std::filesystem::path& file) {
  return ReadSettingsJson<Rovo_ABData>(paths::ReadFile(file).value()).AssetBundleManifestVerification;
}

}  // namespace marl
