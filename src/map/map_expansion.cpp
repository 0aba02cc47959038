// How the farm, the pasture and the square grow: obstacles, hint floors, sign boards and the tools that clear the way.
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/animation/tween.h"
#include "gamestate/obstacle_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/construction/construction_controller.h"
#include "map/map_game_direction.h"
#include "map/obstacles/obstacle_controller.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Expansion = Map_GameDirection::Expansion;

constexpr int kClearTheLandText = 100;
constexpr int kToolStrokes = 3;

// By level: the item that uncovers its obstacles, and the one that starts its building.
struct ExpansionItems {
  // Indexed by level, so entry 0 is unused and a 0 marks a level without an item. The farm needs
  // 101 to uncover level 2 and 102 to build it; its building[1] is 0 because it starts out built.
  int unlock[4], building[4];
};
constexpr ExpansionItems kFarmItems{{0, 0, 101, 104}, {0, 0, 102, 105}};
constexpr ExpansionItems kPastureItems{{0, 0, 401, 404}, {0, item::kPastureStart, 402, 405}};
constexpr ExpansionItems kSquareItems{{0, 0, 200, 202}, {0, item::kSquareStart, 201, 203}};

OtherDataManager& Other() { return OtherDataManager::GetInstance(); }
bool CanClear() { return TutorialManager::IsEndTutorial(tutorial::kPlanting); }
// The cast holds as long as both enums give the farm, the pasture and the square the same values.
ObstacleData::Place PlaceOf(const Expansion& area) { return static_cast<ObstacleData::Place>(area.place); }
bool IsClear(const Expansion& area, int level) {
  return ObstacleDataManager::GetInstance().IsUnlockPlace(PlaceOf(area), level);
}

const ExpansionItems& ItemsOf(const Expansion& area) {
  if (area.place == BuildingPlace::FARM) return kFarmItems;
  return area.place == BuildingPlace::HOBOKU ? kPastureItems : kSquareItems;
}

bool IsUncovered(const Expansion& area, int level) {
  // The limit must be tested first: at level 3 callers ask about level 4, which is past the end of
  // unlock.
  return level <= 3 && Other().Owns(ItemsOf(area).unlock[level]) && Other().CanShowObstacle(PlaceOf(area), level);
}

void HideHints(Expansion& area) {
  map::SetAllActive(area.HintFloor, false);
  area.SignBoard->SetActive(false);
}

}  // namespace

// Zero means not built yet. The farm has no such state, which is why code that indexes by level
// treats it apart.
int Map_GameDirection::BuiltLevel(const Expansion& area) const {
  if (area.place == BuildingPlace::FARM) return Other().GetFarmLevel();
  if (area.place == BuildingPlace::HOBOKU) return Other().IsHoboku() ? Other().GetHobokuLevel() : 0;
  return Other().IsSquare() ? Other().GetSquareLevel() : 0;
}

bool Map_GameDirection::IsUnderConstruction(const Expansion& area) const {
  // A record that isn't complete is enough; finished ones of the same place don't count.
  return std::ranges::any_of(
      BuildingDataList, [&](const BuildingData& record) { return record.place == area.place && !record.isComplete; });
}

void Map_GameDirection::AllUpdate() {
  FarmUpdate();
  // The pasture is left out until the owner's rank is 3 or more.
  if (gamestate::OwnerRank() > 2) HobokuUpdate();
  SquareUpdate();
  ShowSquareFloor();
  ConstructSetting();
}

void Map_GameDirection::FarmUpdate() {
  if (IsUnderConstruction(farm)) farm.SignBoard->SetActive(false);
  const int level = BuiltLevel(farm);
  if (IsUncovered(farm, level + 1)) {
    PlaceObstacles(farm, level + 1);
    // HintFloor starts at level 2, so index level - 1 is the floor of the next level.
    farm.HintFloor[level - 1]->SetActive(true);
    // Entry 1 is the ground of level 3, still wild while level 2 is being cleared.
    if (level == 1) farm.NormalTree_Rock[1]->SetActive(true);
    return;
  }
  // Shows the thickets from the next level up: both at level 1, the last at level 2. At level 3
  // the span is empty, which is allowed as it begins exactly at the end.
  map::SetAllActive(std::span(farm.NormalTree_Rock).subspan(level - 1), true);
  HideHints(farm);
}

void Map_GameDirection::HobokuUpdate() {
  if (IsUnderConstruction(pasture)) pasture.SignBoard->SetActive(false);
  const int level = BuiltLevel(pasture);
  // The pasture's list begins with level 1, so dropping the first entry leaves levels 2 and 3.
  const auto later_ground = std::span(pasture.NormalTree_Rock).subspan(1);
  if (level == 0) {
    PlaceObstacles(pasture, 1);
    map::SetAllActive(later_ground, true);
  } else if (IsUncovered(pasture, level + 1)) {
    pasture.HintFloor[level - 1]->SetActive(true);
    PlaceObstacles(pasture, level + 1);
    if (level == 1) map::SetAllActive(later_ground, false);
    // The board offers the building item, so it is put up just as long as that item isn't owned.
    if (!Other().Owns(kPastureItems.building[level + 1])) pasture.SignBoard->SetActive(true);
  } else {
    if (level == 1) map::SetAllActive(later_ground, true);
    HideHints(pasture);
  }
}

void Map_GameDirection::SquareUpdate() {
  if (IsUnderConstruction(square)) square.SignBoard->SetActive(false);
  const int level = BuiltLevel(square);
  if (level == 0) {
    PlaceObstacles(square, 1);
    square.NormalTree_Rock[0]->SetActive(true);
  } else if (IsUncovered(square, level + 1)) {
    square.HintFloor[level - 1]->SetActive(true);
    PlaceObstacles(square, level + 1);
  } else {
    // The list has two entries, so level 3 would read past its end.
    if (level < 3) square.NormalTree_Rock[level - 1]->SetActive(true);
    HideHints(square);
  }
}

// Obstacles

void Map_GameDirection::PlaceObstacles(Expansion& area, int level) {
  // A slot is used up for each matching record, even if CreateObstacle then puts nothing there.
  // Clearing one obstacle therefore doesn't shift the others to new places on the next load.
  auto slot = area.slots[level].begin();
  for (AllObstacleData_Transform& entry : AllObstacleDataList) {
    if (entry.obstacleData.place != PlaceOf(area) || entry.obstacleData.level != level) continue;
    if (slot == area.slots[level].end()) return LogError("the map has no room for obstacle {}", entry.obstacleData.no);
    CreateObstacle(entry, **slot++);
  }
}

void Map_GameDirection::PlacePlotObstacles() {
  std::vector<Object*> slots;
  for (const auto& group : LockObject) std::ranges::copy(group->Children(), std::back_inserter(slots));
  for (AllObstacleData_Transform& entry : AllObstacleDataList) {
    // Plot obstacles are numbered from 1 across the children of all groups, so number 1 takes slot
    // 0. `at` throws if a number has no slot.
    if (entry.obstacleData.place == ObstacleData::Place::PLANT)
      CreateObstacle(entry, *slots.at(entry.obstacleData.no - 1));
  }
}

void Map_GameDirection::CreateObstacle(AllObstacleData_Transform& entry, Object& slot) {
  using enum ObstacleData::Kind;
  const ObstacleData& record = entry.obstacleData;
  // A slot with a child is left alone, which lets the updates run again and again without doubling
  // obstacles. Cleared records and kinds outside TREE to LARGE_ROCK are passed over.
  if (slot.ChildCount() > 0 || !record.isExist || record.kind < TREE || record.kind > LARGE_ROCK) return;
  const auto obstacle = Instantiate(build_obstacle, record.kind, slot);
  obstacle->Land_number = record.land_no;
  obstacle->ObstacleNo = record.no;
  obstacle->col->SetEnabled(CanClear());
  ObstacleControllerList.push_back(obstacle);
  // Keeps the slot and not the obstacle itself; ToolMake relies on this to find the parent, the
  // place and the controller.
  entry.Obstacle = slot;
}

Map_GameDirection::AllObstacleData_Transform& Map_GameDirection::FindObstacle(int obstacle_no) {
  for (AllObstacleData_Transform& entry : AllObstacleDataList) {
    if (entry.obstacleData.no == obstacle_no) return entry;
  }
  throw std::out_of_range(fmt::format("no obstacle {}", obstacle_no));
}

// Sign boards and hint floors

void Map_GameDirection::OnSingleTap(TapGesture& tap, Action action) {
  // Fingers are counted when the tap arrives, so a pinch with two of them doesn't open a building.
  tap.tapped.Add(this, [action] {
    if (Touch::Count() <= 1) action();
  });
}

void Map_GameDirection::EnableSquareTaps(bool enabled) {
  SquareGesture->Get<Collider>()->SetEnabled(enabled);
  square.SignBoard->Get<Collider>()->SetEnabled(enabled);
}

void Map_GameDirection::PlaceSignBoards() {
  for (Expansion* area : {&farm, &pasture, &square}) {
    // SignBoardPos starts at level 2 for the farm and at level 1 for the others, so a farm at
    // level 1 and a square at level 0 both use entry 0.
    const int index = BuiltLevel(*area) - (area == &farm ? 1 : 0);
    // At level 3 the index equals the size of the list, and the board stays where it is.
    if (index < std::ssize(area->SignBoardPos)) area->SignBoard->SetPosition(area->SignBoardPos[index]);
    if (TutorialManager::IsEndTutorial(tutorial::kHuntEnd)) SetSignBoardMsg(*area);
  }
  EnableSquareTaps(CanClear());
}

void Map_GameDirection::SetSignBoardMsg(Expansion& area) {
  // The level is fixed when the handlers are added; they don't follow a later change of the built
  // level.
  const int target = BuiltLevel(area) + 1;
  if (&area != &square || CanClear()) {
    for (const auto& floor : area.HintFloor)
      OnSingleTap(*floor->Get<TapGesture>(), [this, &area, target, floor] { TapGround(area, target, *floor); });
  }
  OnSingleTap(*area.SignBoard->Get<TapGesture>(), [this, &area, target] {
    if (IsClear(area, target)) return CheckBuyItem(area);
    Messages().ShowError(Tr("error", kClearTheLandText),
                         "\n" + ObstacleDataManager::GetInstance().GetRemainOfObstacleString(PlaceOf(area), target));
  });
}

void Map_GameDirection::TapGround(Expansion& area, int level, Object& ground) {
  // Obstacles come first, then the purchase, and a site takes the tap once building has begun.
  if (!IsClear(area, level)) return CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, ground.Position());
  if (!IsUnderConstruction(area)) return CheckBuyItem(area);
  if (const auto site = area.Construction.at(level); site->IsActiveAndEnabled()) site->BeTap();
}

void Map_GameDirection::CheckBuyItem(Expansion& area) {
  const auto& building = ItemsOf(area).building;
  // With the pasture at level 1 this picks 402 until it is owned, then 405. Once the last item is
  // owned, there is nothing left to offer.
  const int item_no = BuiltLevel(area) == 0 ? building[1] : !Other().Owns(building[2]) ? building[2] : building[3];
  if (item_no == building[3] && Other().Owns(item_no)) return;
  // The popup may outlast the map, so the callback holds a Ref and checks it before use.
  BuyItemPopupController::ShowItemPopup(Common::ITEM, item_no, [self = Ref(this), board = area.SignBoard] {
    if (!self) return;
    self->AllUpdate();
    // After AllUpdate, because the pasture's update may put the board up again.
    board->SetActive(false);
  });
}

// Tools

void Map_GameDirection::ToolMake(map::Tool type, int ObstacleNo) {
  const bool is_axe = type == map::Tool::kAxe;
  const ToolTemplate& plan = is_axe ? MapAxe : MapPickel;
  // The obstacle must have been created before, since that is what fills in its slot.
  Object& slot = *FindObstacle(ObstacleNo).Obstacle;
  Object& tool = plan.create();
  tool.SetParent(slot.Parent());
  tool.SetPosition(slot.Position() + plan.offset);
  // Each turn is added to the present rotation and then played backwards, so the tool swings to
  // and fro until something stops it.
  TweenLocalRotate(tool, plan.swing, is_axe ? 0.26f : 0.3f, Turn::kAdd)
      .SetEase(Ease::kInCirc)
      .SetLoops(-1, Loop::kYoyo);
  slot.GetInChildren<ObstacleController>()->ObsTool = tool;
}

void Map_GameDirection::CommonToolMake(map::Tool type) {
  if (type == map::Tool::kAxe) return ToolSound(0, 0.52f, "timber-fall1");
  ToolSound(0, 0.6f, "rock-break1");
}

void Map_GameDirection::ToolSound(int count, float waittime, const char* last_sound) {
  if (count == kToolStrokes) return PlaySound(last_sound, AudioState::Repeat);
  PlaySound("walk-high-heele-s1", AudioState::Repeat);
  DelaySeconds(waittime, [=, this] { ToolSound(count + 1, waittime, last_sound); });
}

}  // namespace marl
