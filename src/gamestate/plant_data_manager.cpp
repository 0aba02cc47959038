#include "gamestate/plant_data_manager.h"

#include <algorithm>

#include "gamestate/bonus_quest_manager.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr int kUnknownSeedError = 999;
constexpr int kAdCoolDownSeconds = 1800;

}  // namespace

std::optional<PlantData> PlantDataManager::CreatePlantData(int type, int land_no) {
  const SeedAbout seed = Store().GetSeedAbout(type);
  PlantData crop{.type = type,
                 .seed_name = seed.name,
                 .food_name = Store().GetFoodAbout(seed.food_type).name,
                 .plant_date = gamestate::UtcNowText(),
                 .land_no = land_no,
                 .life_time = seed.lifetime_min};
  if (!seed.name.empty()) crop.no = Store().CreatePlant(crop);
  if (crop.no != 0) return crop;
  gamestate::upcalls().ShowError(kUnknownSeedError, {});
  return {};
}

std::map<int, PlantData> PlantDataManager::GetAllPlantData() {
  std::map<int, PlantData> crops = Store().GetAllPlantData(false);
  for (auto& [no, crop] : crops) crop.life_time = Store().GetSeedAbout(crop.type).lifetime_min;
  return crops;
}

void PlantDataManager::SetPlantData(const PlantData& data) {
  Store().SetPlantData(data);
  if (data.isHarv) BonusQuestManager::GetInstance().CheckQuest(BonusQuestType::HARV, data.type, 1);
}

PlantData& PlantDataManager::CheckPlantLevel(PlantData& data) {
  const double elapsed = Util::PastGmtTimeCheck(data.plant_date);
  const double level_seconds = data.life_time * 60.0;
  data.level = level_seconds > 0 ? static_cast<int>(std::clamp<double>(elapsed / level_seconds + 1, 1, kRipeLevel)) : 1;
  data.remain = static_cast<int>((kRipeLevel - 1) * level_seconds - elapsed);
  return data;
}

void PlantDataManager::UnlockPlantLand(int land_no) {
  for (const ObstacleAbout& obstacle : Store().GetObstacleAboutListAtPlant(land_no))
    FinishRemoveObstacleDate(obstacle.no);
  Store().SetPlantLandStatus(land_no, true);
}

PlantLandData PlantDataManager::GetPlantLandData(int land_no) {
  UpdatePlantLandStatus(land_no);
  PlantLandData plot = Store().GetPlantLandData(land_no);
  for (const ObstacleAbout& obstacle : Store().GetObstacleAboutListAtPlant(land_no))
    plot.obstacle_array.emplace_back(obstacle);
  return plot;
}

void PlantDataManager::UpdatePlantLandStatus(int land_no) {
  if (!Store().GetPlantLandData(land_no).isUnlock && IsUnlockPlantLand(land_no))
    Store().SetPlantLandStatus(land_no, true);
}

int PlantDataManager::GetRemainSecForWatchAdAtPlantLand(int land_no) {
  const std::string watched = Store().GetAdWatchDateAtPlantLand(land_no);
  if (watched.empty()) return 0;
  return static_cast<int>(std::max(0.0, kAdCoolDownSeconds - Util::PastGmtTimeCheck(watched)));
}

void PlantDataManager::SetAdWatchDateAtPlantLand(int land_no) {
  Store().SetAdWatchDateAtPlantLand(land_no, gamestate::UtcNowText());
}

void PlantDataManager::SetAdSpedPlantData(const PlantData& data) {
  Store().Transaction([&] {
    SetPlantData(data);
    SetAdWatchDateAtPlantLand(data.land_no);
  });
}

void PlantDataManager::SetObstacleData(const ObstacleData& data) { Store().SetObstacleData(data); }

int PlantDataManager::GetNeedRemoveObstacleTime(ObstacleData::Kind kind) {
  switch (kind) {
    case ObstacleData::Kind::ROCK: return 30;
    case ObstacleData::Kind::LARGE_TREE: return 60;
    case ObstacleData::Kind::LARGE_ROCK: return 120;
    default: return 15;
  }
}

}  // namespace marl
