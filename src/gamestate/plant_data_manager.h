// The crops on the map's plots, and the plots themselves.
#pragma once

#include <map>
#include <optional>

#include "datastore/records.h"
#include "datastore/singleton.h"
#include "gamestate/obstacle_data_manager.h"

namespace marl {

class PlantDataManager : public Rovo_Singleton<PlantDataManager> {
 public:
  static constexpr int kRipeLevel = 3;

  // Crops. An unknown seed gets an error popup and no crop.
  std::optional<PlantData> CreatePlantData(int type, int land_no);
  std::map<int, PlantData> GetAllPlantData();  // those not yet harvested
  // Every save of a harvested crop counts for the harvest quests.
  void SetPlantData(const PlantData& data);
  // Brings `level` and `remain` up to date; `remain` turns negative once the crop is ripe.
  PlantData& CheckPlantLevel(PlantData& data);

  // Plots
  void UnlockPlantLand(int land_no);
  bool IsUnlockPlantLand(int land_no) { return ObstacleDataManager::GetInstance().IsUnlockPlant(land_no); }
  PlantLandData GetPlantLandData(int land_no);
  void UpdatePlantLandStatus(int land_no);
  int GetRemainSecForWatchAdAtPlantLand(int land_no);
  void SetAdWatchDateAtPlantLand(int land_no);
  // A crop sped up by an advertisement, and its plot's cool-down from now: both are stored, or neither.
  void SetAdSpedPlantData(const PlantData& data);

  // Obstacles
  ObstacleData GetObstacleData(int obstacle_no) {
    return ObstacleDataManager::GetInstance().GetObstacleData(obstacle_no);
  }
  void StartRemoveObstacleDate(int obstacle_no) { FinishRemoveObstacleDate(obstacle_no); }
  void FinishRemoveObstacleDate(int obstacle_no) { ObstacleDataManager::GetInstance().RemoveObstacle(obstacle_no); }
  void SetObstacleData(const ObstacleData& data);
  int GetNeedRemoveObstacleTime(ObstacleData::Kind kind);  // minutes
};

}  // namespace marl
