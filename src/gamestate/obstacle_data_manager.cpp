/*
 * Reads obstacle rows from the store, turns each into an ObstacleData and judges by its isExist
 * whether an area or a plot is still blocked. A removal saves the changed record first and only
 * then informs the plots or tests for the tutorial. No list is kept here, so each query sees the
 * store as it is.
 */
#include "gamestate/obstacle_data_manager.h"

#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "gamestate/owner.h"
#include "gamestate/plant_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;
using Kind = ObstacleData::Kind;
using Place = ObstacleData::Place;

constexpr int kRemainingText = 95, kTreesText = 96, kRocksText = 97;

}  // namespace

std::vector<ObstacleData> ObstacleDataManager::GetObstacleDataList(Place place, int level) {
  const std::vector<ObstacleAbout> rows = Store().GetObstacleAboutList(place, place == Place::ALL ? 0 : level);
  return std::vector<ObstacleData>(rows.begin(), rows.end());
}

// An unknown number gives an ObstacleData built from an empty description, so the caller gets no
// sign that nothing was found.
ObstacleData ObstacleDataManager::GetObstacleData(int obstacle_no) {
  return ObstacleData(Store().GetObstacleAbout(obstacle_no).value_or(ObstacleAbout{}));
}

void ObstacleDataManager::RemoveObstacle(int obstacle_no) {
  ObstacleData obstacle = GetObstacleData(obstacle_no);
  obstacle.isExist = false;
  // Must come before the test below: IsUnlockPlace reads the store again and would still count
  // this obstacle.
  Store().SetObstacleData(obstacle);

  if (obstacle.place == Place::PLANT) PlantDataManager::GetInstance().UpdatePlantLandStatus(obstacle.land_no);
  if (obstacle.place == Place::LAND && !upcalls().IsEndTutorial(tutorial::kSquareCleared) &&
      IsUnlockPlace(Place::LAND, 1)) {
    upcalls().ShowTutorial(tutorial::kSquareCleared, [] { upcalls().SetEndTutorial(tutorial::kSquareCleared, false); });
  }
}

// Asks for every level and filters here, since plots differ by land_no and areas by level. Where
// no row matches, none_of is true, so a place without obstacles counts as unlocked.
bool ObstacleDataManager::IsUnlock(Place place, int level, int land_no) {
  return std::ranges::none_of(Store().GetObstacleAboutList(place, 0), [&](const ObstacleAbout& about) {
    const bool in_the_way = place == Place::PLANT ? about.land_no == land_no : about.level == level;
    return in_the_way && ObstacleData(about).isExist;
  });
}

std::string ObstacleDataManager::GetRemainOfObstacleString(Place place, int level) {
  int trees = 0, rocks = 0;
  for (const ObstacleData& obstacle : GetObstacleDataList(place, level)) {
    if (!obstacle.isExist) continue;
    // Each comparison adds 0 or 1, and a large obstacle counts once like a small one: two trees,
    // one large tree and a rock give 3 and 1.
    trees += obstacle.kind == Kind::TREE || obstacle.kind == Kind::LARGE_TREE;
    rocks += obstacle.kind == Kind::ROCK || obstacle.kind == Kind::LARGE_ROCK;
  }
  std::string hint = upcalls().Text("error", kRemainingText);
  if (trees > 0) hint += FormatText(upcalls().Text("error", kTreesText), trees) + "  ";
  if (rocks > 0) hint += FormatText(upcalls().Text("error", kRocksText), rocks);
  return hint;
}

}  // namespace marl
