// The tables in force. They start each run as packaged, and the server's settings files may replace them at any time
// afterwards, so do not keep pointers into them.
#pragma once

#include <map>

#include "content/settings/settings_records.h"
#include "datastore/singleton.h"

namespace marl {

struct Rovo_CreatAssetBundleMainData {
  ClassABFileInformation CallClassABFileInformation;
};

struct Rovo_CreatAssetBundleModelData {
  ClassModelAnimationData CallClassModelAnimationData;
  ClassModelMaterialData CallClassModelMaterialData;
  ClassSpecialPigData CallClassSpecialPigData;
  ClassClearPigControl CallClearPigControl;
};

struct Rovo_CreatAssetBundleItemData {
  AdornmentUserDataInfo AdornmentUserData;
  AdornmentDevelopDataInfo AdornmentDevelopData;
};

// Room for settings of the shipment; there are none so far.
struct Rovo_CreateShipmentData {
  struct Data {};
  std::map<int, Data> ShipmentData;
};

struct LandscapeSettingData {
  std::string LandscapeName;
  bool ChangeSceneLayout = false;  // the colours of sky and mountains
  bool ChangeTreeFBX = false, ChangeGrass = false, UseCommonTreeTransparentMaterial = false;
  Color SkyColor = kWhite, MountainColor = kWhite;
  Color ShipmentNearMountainHighlightColor = kWhite, ShipmentFarMountainHighlightColor = kWhite;
};

namespace landscape {
inline constexpr int kSummer = 0, kAutumn = 1, kWinter = 2, kSpring = 3;
}

struct Rovo_CreateLandscapeData {
  int StatesID = 0;  // 0: the month decides
  int LandscapeID = landscape::kSummer;
  std::map<int, LandscapeSettingData> CallClassLandscapeData;

  // Reads "StatesID,LandscapeID" as far as it is sound, and throws where it is not.
  void ReadChoice(std::string_view text);
};

struct DataAssets : Rovo_Singleton<DataAssets> {
  DataAssets();

  Rovo_CreatAssetBundleMainData ABInfoData;
  Rovo_CreatAssetBundleModelData ModelData;
  Rovo_CreatAssetBundleItemData ItemData;
  Rovo_CreateLandscapeData LandscapeData;
};

// Short ways to them.
inline ClassABFileInformation& ABInformation() { return DataAssets::Instance().ABInfoData.CallClassABFileInformation; }
inline Rovo_CreatAssetBundleModelData& ModelSettings() { return DataAssets::Instance().ModelData; }
inline AdornmentUserDataInfo& AdornmentSettings() { return DataAssets::Instance().ItemData.AdornmentUserData; }

namespace settings_file {
inline constexpr char kInformation[] = "ABInformation.json";
inline constexpr char kModelAnimation[] = "ModelAniamtionData.json";
inline constexpr char kMaterialAnimation[] = "MaterialAnimationData.json";
inline constexpr char kSpecialPigs[] = "SpecialPigData.json";
inline constexpr char kAdornments[] = "AdornmentData.json";
inline constexpr char kCleaners[] = "FunbaData.json";
inline constexpr char kLandscape[] = "LandscapeSetting.txt";
}  // namespace settings_file

}  // namespace marl
