/*
 * Fills the settings tables once, when the DataAssets singleton is built, from the files packaged
 * under "content", and sets up the four landscapes in code. A packaged file that cannot be read
 * leaves its record at the defaults, whereas an exception from parsing one leaves the constructor.
 */
#include "content/settings/data_assets.h"

#include "engine/base/text.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

std::optional<std::string> ReadPackaged(const char* file) {
  return paths::ReadFile(paths::Packaged() / "content" / file);
}

template <class Record>
void Load(Record& record, const char* file) {
  if (const auto text = ReadPackaged(file)) record = ReadSettingsJson<Record>(*text);
}

// The flags are positional: layout, trees and grass change, and the common transparent tree
// material stays off.
LandscapeSettingData Season(std::string name, Color sky, Color mountains, Color near_light, Color far_light) {
  return {std::move(name), true, true, true, false, sky, mountains, near_light, far_light};
}

}  // namespace

// StatesID is stored before the second part is looked at, so "2" alone sets it to 2 and then
// throws at parts.at(1), with LandscapeID unchanged.
void Rovo_CreateLandscapeData::ReadChoice(std::string_view text) {
  const auto parts = Split(text, ',');
  StatesID = ParseInt(parts.at(0));
  LandscapeID = ParseInt(parts.at(1));
}

DataAssets::DataAssets() {
  Load(ABInfoData.CallClassABFileInformation, settings_file::kInformation);
  Load(ModelData.CallClassModelAnimationData, settings_file::kModelAnimation);
  Load(ModelData.CallClassModelMaterialData, settings_file::kMaterialAnimation);
  Load(ModelData.CallClassSpecialPigData, settings_file::kSpecialPigs);
  Load(ModelData.CallClearPigControl, settings_file::kCleaners);
  Load(ItemData.AdornmentUserData, settings_file::kAdornments);
  if (const auto choice = ReadPackaged(settings_file::kLandscape)) LandscapeData.ReadChoice(*choice);
  // Summer names only itself and so keeps the defaults, with the change flags false and the
  // colours white.
  LandscapeData.CallClassLandscapeData = {
      {landscape::kSummer, {.LandscapeName = "summer"}},
      {landscape::kAutumn, Season("autumn", Rgb(0xa9d6e8), Rgb(0xe0a860), Rgb(0xfff0d8), kWhite)},
      {landscape::kWinter, Season("winter", Rgb(0xb9d3ea), Rgb(0xeef4fb), kWhite, Rgb(0xe4eefc))},
      {landscape::kSpring, Season("spring", Rgb(0xa8e0f7), Rgb(0xa9dc86), kWhite, Rgb(0xffeef4))},
  };
}

}  // namespace marl
