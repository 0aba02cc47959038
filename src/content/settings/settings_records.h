// The records of the JSON settings files in assets/content/. Members are spelled as in the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/settings/ordered_map.h"
#include "engine/base/math.h"

namespace marl {

// ---- ABInformation.json

struct FBXMaterial {
  std::vector<std::string> FBXMaterialData;
};

struct ItemFBXMaterial {
  std::vector<std::string> FBXMaterialData;
  std::string ItemAnimationStates;  // "air", "pig" or ""
};

struct EatSpecialData {
  std::vector<int> SpecialData;
};

struct ClassABFileInformation {
  std::string Version;
  OrderedMap<std::string, FBXMaterial> PigFBXMaterialData, FoodFBXMaterialData;
  OrderedMap<std::string, ItemFBXMaterial> ItemFBXMaterialData;
  OrderedMap<int, EatSpecialData> CallClassSpecialPigEatData;  // kind -> the foods it likes
  OrderedMap<int, std::string> CallItemFBXAnimationData;       // item -> the address of its clips
};

// ---- ModelAniamtionData.json

struct AnimationData {
  std::string UsePigKind;
  std::vector<std::string> AnimationName;  // the clips borrowed from that kind; none means all
};
using ClassModelAnimationData = OrderedMap<std::string, AnimationData>;

// ---- MaterialAnimationData.json

struct ColorAnimationData {
  std::string Light, Dark;  // "red,green,blue,alpha"
};

struct MaterialData {
  OrderedMap<std::string, ColorAnimationData> CallMaterialColorAnimationData;
};
using ClassModelMaterialData = OrderedMap<std::string, MaterialData>;

// ---- SpecialPigData.json

struct ClassSpecialPigData {
  std::string Version;
  OrderedMap<std::string, std::string> SpecialPigiconData, SpecialPigGrowingData;  // address -> the one to use
  OrderedMap<int, std::string> SpecialPigGrowingControlData;                       // kind -> "body,collider"
  OrderedMap<std::string, Vec3> PigSleepParticlePosControlData;
};

// ---- FunbaData.json: the cleaner pigs

struct SetFunbaPosData {
  float MinX = 0, MaxX = 0, MinZ = 0;
};

struct ClearPigData {
  std::string ObjectName;
  int ObjectId = 0, ColliderID = 0;
  SetFunbaPosData SetFunbaPos;
};
using ClassClearPigControl = OrderedMap<int, ClearPigData>;

// ---- AdornmentData.json

struct Color32 {
  int r = 0, g = 0, b = 0, a = 0;
  Color ToColor() const { return Color(r, g, b, a) / 255.f; }
};

struct FenceKindInfo {
  int FenceKindId = 0;
  Vec3 FenceKindRotation{0};
};

struct FenceKindIdData {
  std::vector<FenceKindInfo> FenceKind;
};

struct EffectsMaterial {
  std::string States;  // "flicker" or "constant_light"
  Color32 Light, Dark;
};

struct ItemNoData {
  std::vector<int> ItemNo;
};

struct RanageData {
  float Min_x = 0, Max_x = 0, Min_z = 0, Max_z = 0;
};

struct ColliderData {
  Vec3 Center{0}, Size{0};
};

struct LandingData {
  float Height = 0, LandingTime = 0;
};

struct StopHeightData {
  float StopHeight = 0, NavmashOffest = 0;
};

struct DecoSetData {
  bool Interactive = false, InteractiveAnimation = false;
  Vec3 DecoSize{0}, DecoMovePosition{0}, DecoRotation{0};
  float SetGrazingRange = 0, HideTriggerRange = 0, CheckRange = 0, BounceOffDistance = 0;
  OrderedMap<int, RanageData> FarmRanageData, HobokuRanageData;  // by the area's level
  ColliderData SetColliderData;
  bool IsDrop = false;
  LandingData LandingHeight, Landinglow;
  StopHeightData DropStopManager;
  OrderedMap<int, float> SetFoodColliderDecoY;
  bool IsUnbrella = false;
  Vec3 RightUnbrellaPosition{0}, LeftUnbrellaPosition{0};
  bool IsLockPosition = false, IsLockRotation = false;
  Vec3 LockRotation{0};
};

struct AdornmentUserDataInfo {
  std::string JsonVersion;
  std::vector<int> AdornmentType;
  OrderedMap<int, OrderedMap<std::string, Vec3>> TruckData;       // truck item -> part -> place
  OrderedMap<std::string, OrderedMap<int, Vec3>> PigInTruckData;  // scene -> truck item -> place
  OrderedMap<int, FenceKindIdData> FarmSceneFenceData, MapSceneFenceData, FarmSceneSettingFlowerbushData;
  OrderedMap<std::string, OrderedMap<std::string, EffectsMaterial>> LightingEffectsItem;  // address -> material
  OrderedMap<int, ItemNoData> SaveItemNo;  // item type -> what the player has switched on
  OrderedMap<int, DecoSetData> DecoData;
  OrderedMap<std::string, bool> AnniversarySpaceshipModel;
};

// The designers' working copy of it, without the player's choices. No settings file carries it.
struct AdornmentDevelopDataInfo {
  std::string JsonVersion;
  std::vector<int> AdornmentType;
  decltype(AdornmentUserDataInfo::TruckData) TruckData;
  decltype(AdornmentUserDataInfo::PigInTruckData) PigInTruckData;
  OrderedMap<int, FenceKindIdData> FarmSceneSettingFenceData, MapSceneSettingFenceData, FarmSceneSettingFlowerbushData;
  decltype(AdornmentUserDataInfo::LightingEffectsItem) LightingEffectsItem;
  OrderedMap<int, DecoSetData> DecoData;
  OrderedMap<std::string, bool> AnniversarySpaceshipModel;
};

// ---- A list of bundle check sums, which the download does not use

struct AssetBundleManifestData {
  std::string Name;
  uint32_t CRC = 0;
};

struct JsonIfon {
  std::string jsonABName;
  uint32_t jsonCRC = 0;
};

struct Rovo_ABData {
  std::vector<AssetBundleManifestData> AssetBundleManifestVerification;
};

// The JSON form of a whole file's record. Reading throws on malformed text; writing gives the canonical form.
template <class Record>
Record ReadSettingsJson(std::string_view text);
template <class Record>
std::string WriteSettingsJson(const Record& record);

}  // namespace marl
