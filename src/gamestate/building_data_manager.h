// The buildings of the farm, pasture, square and food store, and the start of their construction.
#pragma once

#include <optional>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/owner.h"

namespace marl {

class BuildingDataManager : public Rovo_Singleton<BuildingDataManager> {
 public:
  using Place = BuildingPlace;

  static constexpr int kConstructionSeconds = 3600;

  std::optional<BuildingData> GetBuildingData(Place place, int level) {
    return gamestate::Store().GetBuildingData(place, level);
  }
  std::vector<BuildingData> GetAllBuildingData() { return gamestate::Store().GetAllBuildingData(); }
  void SetBuildingData(const BuildingData& data) { gamestate::Store().SetBuildingData(data); }
  bool IsBuildComplete(Place place, int level);

  // Starts a construction, anew if there was one. The map decides when it is complete.
  void CreateBuildingData(Place place, int level);
  // Starts the construction that buying this item calls for, if any.
  void StartConstructionFor(int item_no);
  // Whether the player owns this expansion and the building that comes with it, if any, is complete.
  bool IsExpansionReady(int item_no);
};

}  // namespace marl
