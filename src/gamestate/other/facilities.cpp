/*
 * Derives the levels of the farm, the hoboku, the square and the food store, and from them what
 * may be bought, shown or placed. No level is stored here: each call works it out from finished
 * expansions or from the room for pigs, so it can change between two calls. For the food store,
 * bought and finished are separate states, and the offer of a further step waits until both agree.
 */
#include <algorithm>

#include "datastore/common.h"
#include "engine/base/random.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::upcalls;

constexpr int kTopLevel = 3;
constexpr int kFoodStoreCapacityPerLevel = 100;
// Foods with numbers outside this range do not count towards the store's contents.
constexpr int kFirstStoredFood = 2, kLastStoredFood = 8;
// What the food store offers at each level, from 1.
constexpr int kFoodStoreOffers[] = {item::kFoodStoreFirst, item::kFoodStoreLast, 100};
constexpr int kExpandFoodStoreText = 190, kStillBuildingText = 191;
constexpr int kSecondsBetweenDung = 7200;

// The farm's steps that come with its buildings of level 2 and 3.
constexpr int kFarmLevel2Step = item::kFarmFirst + 1, kFarmLevel3Step = item::kFarmFirst + 4;

bool IsReady(int item_no) { return BuildingDataManager::GetInstance().IsExpansionReady(item_no); }

// An area reaches each level with the step that gives it a certain room for pigs.
int LevelByRoom(PigPlace place, int room_at_level_2, int room_at_level_3) {
  const int room = PigDataManager::GetInstance().GetCurrentCanArringPigMaxNum(place);
  // The higher limit is tested first. With limits of 6 and 9, a room of 8 gives level 2 and a room
  // of 5 level 1.
  return room >= room_at_level_3 ? 3 : room >= room_at_level_2 ? 2 : 1;
}

}  // namespace

// The number replaces the stored one and is not added to it.
void OtherDataManager::SetSeedNum(int seed_type, int num) {
  Store().SetSeedNum(seed_type, std::clamp(num, 0, Common::MAX_SEED_NUM));
}

int OtherDataManager::GetFoodStoreLevel() {
  // The last step is tested first, since an owner who has both would otherwise stay at level 2.
  return IsReady(item::kFoodStoreLast) ? 3 : IsReady(item::kFoodStoreFirst) ? 2 : 1;
}

int OtherDataManager::GetFoodStoreCountMax() { return GetFoodStoreLevel() * kFoodStoreCapacityPerLevel; }

int OtherDataManager::GetFoodStoreCountNum() {
  int stored = 0;
  for (int food = kFirstStoredFood; food <= kLastStoredFood; ++food) stored += GetFoodNum(food);
  return stored;
}

bool OtherDataManager::IsFoodStoreMax() { return GetFoodStoreLevel() == kTopLevel; }

// True when no bought step is still being built. Otherwise it shows a message and hands call to
// it; on true, call is not run.
bool OtherDataManager::FoodStoreStates(Action call) {
  const int bought_level = GetUserItemData(item::kFoodStoreLast) ? 3 : GetUserItemData(item::kFoodStoreFirst) ? 2 : 1;
  if (bought_level == 1 || BuildingDataManager::GetInstance().IsBuildComplete(BuildingPlace::FOOD_STORE, bought_level))
    return true;
  upcalls().ShowOKMessage(upcalls().Text("common", kStillBuildingText), std::move(call), false);
  return false;
}

void OtherDataManager::ExpansionFoodStoreManager(bool showYesNO, Action buyCall, Action yesBtnCall, Action noBtnCall) {
  // The item is fixed now, but the building state is tested when the offer runs, which may be
  // after the player's answer. The handlers are captured by value because the popup can outlive
  // this call.
  const Action offer = [this, buyCall, item_no = kFoodStoreOffers[GetFoodStoreLevel() - 1]] {
    if (FoodStoreStates()) upcalls().ShowBuyItemPopup(item_no, buyCall);
  };
  // Without the question neither yesBtnCall nor noBtnCall is used.
  if (!showYesNO) return offer();
  const Action on_yes = [=] {
    CallIfSet(yesBtnCall);
    offer();
  };
  upcalls().ShowMessage(upcalls().Text("common", kExpandFoodStoreText), on_yes, std::move(noBtnCall));
}

bool OtherDataManager::IsMakeUnci(int pig_no) {
  const std::vector<UnchiData> dung = GetAllUnchi();
  const bool has_just_been = std::ranges::any_of(dung, [&](const UnchiData& heap) {
    return heap.oya_no == pig_no && Util::PastGmtTimeCheck(heap.date) < kSecondsBetweenDung;
  });
  // The limit itself still passes, so a heap can be added when exactly kDungLimit are there. The
  // draw comes last and is made only if the other conditions hold.
  return dung.size() <= pig_rules::kDungLimit && !has_just_been && Random().Range(0, 10) == 1;
}

int OtherDataManager::GetFarmLevel() { return LevelByRoom(PigPlace::FARM, 6, 9); }

int OtherDataManager::GetHobokuLevel() { return LevelByRoom(PigPlace::HOBOKU, 6, 9); }

int OtherDataManager::GetSquareLevel() { return LevelByRoom(PigPlace::LAND, 6, 10); }

int OtherDataManager::GetSquarePairLimit() {
  // An odd place stays unused: room for 7 pigs allows 3 pairs.
  return PigDataManager::GetInstance().GetCurrentCanArringPigMaxNum(PigPlace::LAND) / 2;
}

bool OtherDataManager::IsHoboku() {
  return BuildingDataManager::GetInstance().IsBuildComplete(BuildingPlace::HOBOKU, 1);
}

bool OtherDataManager::IsSquare() { return BuildingDataManager::GetInstance().IsBuildComplete(BuildingPlace::LAND, 1); }

bool OtherDataManager::CanBuyExpandItem(int expand_item_no) {
  if (expand_item_no < item::kPastureFirst || expand_item_no > item::kPastureLast) return true;
  // The pasture never gets ahead of the farm.
  const int step = expand_item_no - item::kPastureFirst;
  // Each step needs the farm's step before it: the first needs kFarmStart, and kPastureFirst + 3
  // needs kFarmFirst + 2.
  return IsReady(step == 0 ? item::kFarmStart : item::kFarmFirst + step - 1);
}

// In the hoboku only levels 2 and 3 can show obstacles, each once its farm step is ready; any
// other level there gives false.
bool OtherDataManager::CanShowObstacle(ObstacleData::Place place, int level) {
  if (place != ObstacleData::Place::HOBOKU) return true;
  return (level == 2 && IsReady(kFarmLevel2Step)) || (level == 3 && IsReady(kFarmLevel3Step));
}

bool OtherDataManager::IsPlant() { return upcalls().IsEndTutorial(tutorial::kLikedFoods); }

}  // namespace marl
