// Chooses where pigs are put when they enter a scene. The areas are those of the scene's director.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datastore/records.h"
#include "datastore/singleton.h"
#include "pigs/pig_space.h"

namespace marl {

struct Rovo_DBCheck : Rovo_Singleton<Rovo_DBCheck> {
  static std::vector<PigData> LivePigs(PigPlace place);
  static void PigDataAllInfo(const std::function<void(std::vector<PigData>)>& callback, PigPlace place) {
    callback(LivePigs(place));
  }
  static int CheckPigLevel(const PigData& pig) { return pig.bType == pig.nType ? 5 : pig.level; }
};

class Rovo_PigBornPositionManager {
 public:
  static constexpr Vec3 kFirstPigletPoint{-1.16f, kPigGroundY, 1.61f};
  static constexpr Vec3 kCleanerHome{-4.55f, kPigGroundY, 4.49f};

  // One point for each pig. Where an area is too small for the spacing, the roomiest point tried is taken.
  std::vector<Vec3> GeneratePoints(const std::vector<PigData>& data, const std::string& scene);
  std::vector<Vec3> WaitPigGeneratePoints(const std::vector<PigData>& waitPigData,
                                          const std::vector<Vec3>& scenePigData) const;
  Vec3 SquarePigGeneratePoints(const PigData& errorPigData, const std::vector<Vec3>& scenePigData) const;

  float pigradius = 0;  // the least distance between pigs; that of the last batch

 private:
  struct Obstacle {
    Vec3 position;
    float squared_range;
  };
  using Obstacles = std::vector<Obstacle>;

  Obstacles FarmObstacles() const;
  // The squared distance that is too short; none when the point may be used.
  std::optional<float> Conflict(Vec3 point, const Obstacles& fixed, const std::vector<Vec3>& pigs) const;
  Vec3 DrawBatchPoint(const MinMaxData& area, const Obstacles& fixed, const std::vector<Vec3>& placed) const;
  Vec3 DrawSinglePoint(const MinMaxData& area, const Obstacles& fixed, const std::vector<Vec3>& pigs) const;
  static Vec3 FirstPos(const MinMaxData& area);
  Vec3 RandomVector(Vec3 pos, const MinMaxData& area) const;
};

}  // namespace marl
