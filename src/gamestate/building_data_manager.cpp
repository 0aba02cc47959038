#include "gamestate/building_data_manager.h"

#include <algorithm>

#include "datastore/numbers.h"

namespace marl {
namespace {

struct Construction {
  int item_no;
  BuildingPlace place;
  int level;
};

constexpr Construction kConstructions[] = {
    {item::kFarmFirst + 1, BuildingPlace::FARM, 2},        {item::kFarmFirst + 4, BuildingPlace::FARM, 3},
    {item::kPastureStart, BuildingPlace::HOBOKU, 1},       {item::kPastureFirst + 2, BuildingPlace::HOBOKU, 2},
    {item::kPastureFirst + 5, BuildingPlace::HOBOKU, 3},   {item::kSquareStart, BuildingPlace::LAND, 1},
    {item::kSquareFirst + 1, BuildingPlace::LAND, 2},      {item::kSquareLast, BuildingPlace::LAND, 3},
    {item::kFoodStoreFirst, BuildingPlace::FOOD_STORE, 2}, {item::kFoodStoreLast, BuildingPlace::FOOD_STORE, 3},
};

const Construction* ConstructionOf(int item_no) {
  const auto found = std::ranges::find(kConstructions, item_no, &Construction::item_no);
  return found == std::end(kConstructions) ? nullptr : found;
}

}  // namespace

bool BuildingDataManager::IsBuildComplete(Place place, int level) {
  const std::optional<BuildingData> building = GetBuildingData(place, level);
  return building && building->isComplete;
}

void BuildingDataManager::CreateBuildingData(Place place, int level) {
  SetBuildingData({.place = place, .level = level, .complete_date = Util::BeforeGmDateStr(kConstructionSeconds)});
}

void BuildingDataManager::StartConstructionFor(int item_no) {
  if (const Construction* construction = ConstructionOf(item_no))
    CreateBuildingData(construction->place, construction->level);
}

bool BuildingDataManager::IsExpansionReady(int item_no) {
  if (gamestate::Store().GetUserItemNum(item_no) <= 0) return false;
  const Construction* construction = ConstructionOf(item_no);
  return !construction || IsBuildComplete(construction->place, construction->level);
}

}  // namespace marl
