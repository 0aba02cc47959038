// The trees and rocks that block the map's areas and plots, and what removing them unlocks.
#pragma once

#include <string>
#include <vector>

#include "datastore/records.h"
#include "datastore/singleton.h"

namespace marl {

class ObstacleDataManager : public Rovo_Singleton<ObstacleDataManager> {
 public:
  // Level 0, or the place ALL, takes every level.
  std::vector<ObstacleData> GetObstacleDataList(ObstacleData::Place place, int level);
  ObstacleData GetObstacleData(int obstacle_no);
  void RemoveObstacle(int obstacle_no);

  // Whether nothing is left on an area's level, or on a plot.
  bool IsUnlock(ObstacleData::Place place, int level, int land_no);
  bool IsUnlockPlace(ObstacleData::Place place, int level) { return IsUnlock(place, level, 0); }
  bool IsUnlockPlant(int land_no) { return IsUnlock(ObstacleData::Place::PLANT, 0, land_no); }
  // The hint that tells how many trees and rocks are left.
  std::string GetRemainOfObstacleString(ObstacleData::Place place, int level);
};

}  // namespace marl
