/*
 * Brings the map to the state held in the data managers and keeps its crops and markers lively
 * afterwards. Awake picks the buildings, colliders, navigation areas and floor for the levels
 * reached; Start then places obstacles and signs, wires the taps and loads the crops. One frame
 * later ConstructSetting puts building sites over whatever is still unfinished, so it has to
 * follow the first pass. The same update methods serve later upgrades, where a flag makes the new
 * building pop in. ShowOnly carries most of this, with lists indexed by level.
 */
#include "map/map_game_direction.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "map/construction/construction_controller.h"
#include "map/crops/plant_generator.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/decor/kamo_controller.h"
#include "map/touch/map_touchable.h"
#include "pigs/pair_time_manager.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kFarmItems = 1, kPlainFloor = 0;
constexpr int kCrowdedSquare = 4;  // two pairs in the smallest square
constexpr double kDeveloperMinutes = 5;

OtherDataManager& Other() { return OtherDataManager::GetInstance(); }

void PopIn(Object& building) {
  building.SetLocalScale(0.f);
  TweenScale(building, Vec3(1), 0.75f).SetEase(Ease::kOutBack);
}

// Looks for a special floor that is in use, slow growth first, so that one wins if both are
// marked. With neither, the plain floor is returned.
int FloorInUse() {
  const auto items = Other().CheckItem(kFarmItems);
  for (const int floor : {item::kSlowGrowth, item::kFastGrowth}) {
    if (const auto found = items.find(floor); found != items.end() && found->second == OtherDataManager::ITEM_USE)
      return floor;
  }
  return kPlainFloor;
}

}  // namespace

// Unlike ShowOnly, this does not skip null entries, so the list must have none.
void map::SetAllActive(std::span<const Ref<Object>> objects, bool active) {
  for (const auto& object : objects) object->SetActive(active);
}

// Null entries are passed over, so a list may have gaps. An index of -1, or one past the end,
// hides everything.
void map::ShowOnly(std::span<const Ref<Object>> objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

void Map_GameDirection::Awake() {
  Instance = this;
  NormalMask = standardLayer->mask;
  FakeObstacle->SetActive(!Other().IsStartPlant());
  // The pose is read here, before ScheduleKamo at the end of Awake can set the duck going.
  InitKamoRootPosition = KamoRoot->object().Position();
  InitKamoRootRotation = KamoRoot->object().Rotation();
  if (gamestate::OwnerRank() <= 2) {
    HobokuGesture->object().Parent()->SetActive(false);
    map::SetAllActive(pasture.NormalTree_Rock, true);
  }
  BuildingDataList = BuildingDataManager::GetInstance().GetAllBuildingData();
  // When the square holds four pigs, the first two pair positions are moved to places of their
  // own.
  if (PigDataManager::GetInstance().GetCurrentCanArringPigMaxNum(PigPlace::LAND) == kCrowdedSquare) {
    for (int i : {0, 1}) PairPos[i]->SetPosition(Lv2ExceptionHandling[i]->Position());
  }
  SettingMapView(false);
  FoodStoreBuildControl(false);
  for (const ObstacleData& record : ObstacleDataManager::GetInstance().GetObstacleDataList(ObstacleData::Place::ALL, 0))
    AllObstacleDataList.push_back({record, nullptr});
  AllUpdate();
  CheckFloor(FloorInUse());
  map::SetAllActive(ParticlePos, false);
  CheckUnlock();
  UpdateSquareLevel(false);
  ScheduleKamo();
}

void Map_GameDirection::Start() {
  Invoke("JumpJumpRepeat", freq, [this] { JumpJumpRepeat(); });
  InvokeRepeating("ParticleRepeat", 2, 2, [this] { ParticleRepeat(); });
  // By the next frame the rest of Start has run, so the sites are laid over a map that is already
  // set up.
  DelayFrames(1, [this] { ConstructSetting(); });
  PlacePlotObstacles();
  WireBuildings();
  PlaceSignBoards();
  if (BGMController::instance) BGMController::instance->ChangeBGM(BGMController::kMainTrack);
  Map_DBInit();
  PigDataManager::GetInstance().CheckRental();
}

void Map_GameDirection::OnDisable() {
  if (SoundController::instance) SoundController::instance->PlayingSoundStop();
}

// Shows farm parts cumulatively but one pasture building at a time. At farm level 2 the children 0
// and 1 are on and the rest off. Both collider lists are indexed along with FarmChildBuilding and
// must be at least as long.
void Map_GameDirection::SettingMapView(bool Create) {
  const int farm_level = BuiltLevel(farm), pasture_level = BuiltLevel(pasture);
  for (int i = 0; i < std::ssize(FarmChildBuilding); ++i) {
    FarmChildBuilding[i]->SetActive(i < farm_level);
    FarmChildCollider[i]->SetEnabled(i < farm_level);
    HoubokuCollider[i]->SetEnabled(i < pasture_level);
  }
  if (farm_level >= 2) map::SetAllActive(FarmLevel_2_Disable, false);
  if (farm_level >= 3) map::SetAllActive(FarmLevel_3_Disable, false);
  // Navigation areas have no entry for the unbuilt state, hence level - 1; level 0 gives -1 and
  // hides them all. HobokuLevelBuilding does have one, so it takes the level itself.
  map::ShowOnly(FarmNavArea, farm_level - 1);
  map::ShowOnly(HoubokuNavArea, pasture_level - 1);
  map::ShowOnly(HobokuLevelBuilding, pasture_level);
  if (Create && pasture_level == 1) PopIn(*HobokuLevelBuilding[1]);
}

void Map_GameDirection::UpdateSquareLevel(bool Create) {
  const int level = BuiltLevel(square);
  for (const Objects& set : SquareLevel) {
    map::ShowOnly(set, level);
    if (Create && level == 1 && set[1]) PopIn(*set[1]);
  }
}

void Map_GameDirection::ShowSquareFloor() {
  const bool is_laid = PigSystem_PairTimeManager::GetGroundType() == 1;
  map::ShowOnly(FastBornFloorLv, is_laid ? Other().GetSquareLevel() - 1 : -1);
}

// Store levels 1, 2 and 3 select buildings 0, 1 and 2 on places 0, 0 and 1. The level must be at
// least 1, since it also indexes Colliderdata.
void Map_GameDirection::FoodStoreBuildControl(bool isBuild) {
  const int building = Other().GetFoodStoreLevel() - 1;
  FoodStoreBuildManager(building, building > 1 ? 1 : 0);
  FoodStoreData.FoodStoreCollider->center = FoodStoreData.Colliderdata[building].ColliderCenter;
  FoodStoreData.FoodStoreCollider->size = FoodStoreData.Colliderdata[building].ColliderSize;
  // Loading the map stops here; the rest belongs to a store that has just been finished.
  if (!isBuild) return;
  Map_UImanager::Instance->PlantAllUpdateUI();
  StoreGesture->object().SetActive(true);
  PopIn(*FoodStoreData.FoodStoreLevelBuilding[building]);
}

void Map_GameDirection::FoodStoreBuildManager(int buildID, int placeID) {
  map::ShowOnly(FoodStoreData.FoodStoreLevelBuilding, buildID);
  map::ShowOnly(FoodStoreData.FoodStorePlace, placeID);
}

// The position in kFloors is also the index into FarmFloorTexture, so the two orders must agree.
// An unknown id leaves the current textures in place.
void Map_GameDirection::CheckFloor(int id) {
  constexpr int kFloors[] = {kPlainFloor, item::kFastGrowth, item::kSlowGrowth};
  for (size_t i = 0; i < std::size(kFloors); ++i) {
    if (kFloors[i] != id) continue;
    FarmFloorMaterial->SetMainTexture(FarmFloorTexture[i]);
    FarmFloorCircleMaterial->SetMainTexture(FarmFloorTexture[i]);
  }
}

void Map_GameDirection::ConstructSetting() {
  BuildingDataList = BuildingDataManager::GetInstance().GetAllBuildingData();
  for (const BuildingData& record : BuildingDataList) {
    const int level = record.level;
    // The level indexes arrays of four, of which entry 0 is the unbuilt state, so anything outside
    // 1 to 3 is passed over.
    if (record.isComplete || level < 1 || level > 3) continue;
    if (record.place == BuildingPlace::FARM) {
      ShowSite(farm, record);
    } else if (record.place == BuildingPlace::HOBOKU) {
      ShowSite(pasture, record);
      HobokuLevelBuilding[level]->SetActive(false);
    } else if (record.place == BuildingPlace::LAND) {
      ShowSite(square, record);
      // The old fence stands until the building is finished.
      if (level > 1) map::ShowOnly(SquareFence, level - 1);
    } else if (record.place == BuildingPlace::FOOD_STORE && level > 1) {
      FoodStoreData.FoodStoreConstruction->InitSetting(record);
      StoreGesture->object().SetActive(false);
      // No store building shows during the work, only the place: 0 on the way to level 2, 1 on the
      // way to level 3.
      FoodStoreBuildManager(-1, level - 2);
    }
  }
}

// Starts the site for the record's level and hides the area's other sites. The caller has already
// checked that the level is within the array.
void Map_GameDirection::ShowSite(Expansion& area, const BuildingData& record) {
  for (const auto& site : area.Construction) {
    if (!site) continue;
    if (site == area.Construction[record.level]) {
      site->InitSetting(record);
    } else {
      site->object().SetActive(false);
    }
  }
}

// Empty when no navigable point is found near the random one, so callers must check the result.
std::optional<Vec3> Map_GameDirection::GetRandomPoint(Vec3 center, float maxDistance) {
  return NavSurface::SamplePosition(center + map::RandomInsideUnitSphere() * maxDistance, maxDistance);
}

void Map_GameDirection::Map_DBInit() {
  PlantDataManager& plants = PlantDataManager::GetInstance();
  for (const auto& entry : plants.GetAllPlantData()) {
    if (entry.second.isHarv) continue;
    // A damaged record must not cost the player the other crops.
    IgnoreErrors([&] {
      // The generator and PlantDataArray share this one copy, so a change made through either is
      // seen by both. A record that throws on the way never reaches PlantDataArray.
      const auto record = std::make_shared<PlantData>(entry.second);
      plants.CheckPlantLevel(*record);
      Map_FarmPlantGenerator::Instnace->generate(record, record->land_no, false);
      PlantDataArray[record->no] = record;
    });
  }
}

// Puts the bouncing material on crops that are ripe and not yet harvested, replacing the field
// material from BuildCrop.
void Map_GameDirection::JumpJumpRepeat() {
  for (const auto& crop : Map_FarmPlantGenerator::Instnace->MapPlantControllerList) {
    if (crop->IsRipe() && !crop->plantdata->isHarv) crop->plant_single.front()->SetMaterial(JumpMat);
  }
}

void Map_GameDirection::ParticleRepeat() {
  for (const auto& marker : ParticlePos) {
    // Awake hides all the markers, so only those activated since then play again.
    if (marker->ActiveSelf()) marker->GetInChildren<ParticleSystem>()->Play();
  }
}

void Map_GameDirection::LevelUp() {
  // Null while no crop is chosen on the crop screen; nothing happens then.
  if (const auto crop = Map_UImanager::Instance->map_plant_controller) crop->Age(kDeveloperMinutes);
}

void Map_GameDirection::AllLevelUp() {
  for (const auto& crop : Map_FarmPlantGenerator::Instnace->MapPlantControllerList) {
    if (!crop->plantdata->isHarv) crop->Age(kDeveloperMinutes);
  }
}

}  // namespace marl
