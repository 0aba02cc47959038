// The crop screen's view of an obstacle: the tool that it takes, and its removal.
#include "datastore/common.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "map/crops/land_controller.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/obstacles/obstacle_controller.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using enum ObstacleData::Kind;

bool IsRock(const ObstacleData& obstacle) { return obstacle.kind == ROCK || obstacle.kind == LARGE_ROCK; }
int ToolItem(const ObstacleData& obstacle) { return IsRock(obstacle) ? map::kPickaxe : map::kAxe; }
// A tree or a rock takes one tool, the other kinds two.
int ToolsNeeded(const ObstacleData& obstacle) { return obstacle.kind == TREE || obstacle.kind == ROCK ? 1 : 2; }
int ToolsHeld(const ObstacleData& obstacle) {
  return OtherDataManager::GetInstance().GetUserItemNum(ToolItem(obstacle));
}

Ref<ObstacleController> ObjectOf(int obstacle_no) {
  return Map_GameDirection::Instance->FindObstacle(obstacle_no).Obstacle->GetInChildren<ObstacleController>();
}

}  // namespace

// Keeps a copy of the record for later taps: ShowToolStock and RemoveObstacle work from it and do
// nothing while it is unset.
void Map_UImanager::SettingRemovePopUp(int Obstacle_no) {
  list_obstacledata = Map_GameDirection::Instance->FindObstacle(Obstacle_no).obstacleData;
  RemoveListElementItemIcon->SetSprite(IsRock(*list_obstacledata) ? ItemRemoveObstacle_Pickaxe : ItemRemoveObstacle_ax);
  Info_CostGo_Text->SetText(fmt::format("x{}", ToolsNeeded(*list_obstacledata)));
  ShowToolStock();
}

void Map_UImanager::ShowToolStock() {
  if (list_obstacledata) ItemCount->SetText(std::to_string(ToolsHeld(*list_obstacledata)));
}

void Map_UImanager::RemoveObstacle() {
  if (!list_obstacledata) return;
  PlaySound("click");
  const ObstacleData obstacle = *list_obstacledata;
  // Below zero this is the shortfall: needing 2 and holding 1 gives -1, and the purchase popup is
  // asked for 1.
  const int left = ToolsHeld(obstacle) - ToolsNeeded(obstacle);
  if (left < 0) {
    // Wraps a method so that the popup's callback does nothing once the screen is gone. The second
    // callback below runs RemoveObstacle anew, which counts the tools again before it spends them.
    const auto then = [self = Ref(this)](void (Map_UImanager::*step)()) {
      return [self, step] {
        if (self) (*self.*step)();
      };
    };
    return BuyItemPopupController::ShowItemPopup(Common::ITEM, ToolItem(obstacle), then(&Map_UImanager::ShowToolStock),
                                                 then(&Map_UImanager::RemoveObstacle), -left);
  }
  OtherDataManager::GetInstance().SetUserItemNum(ToolItem(obstacle), left);
  ShowToolStock();
  FinishAnimationPerformance(obstacle.no);
  // Unset so that another tap can't spend tools on the same obstacle again.
  list_obstacledata.reset();
  FoodPopUp->SetActive(false);
}

void Map_UImanager::FinishAnimationPerformance(int Obstacle_No) {
  Map_GameDirection& director = *Map_GameDirection::Instance;
  ObstacleData& record = director.FindObstacle(Obstacle_No).obstacleData;
  ObjectOf(Obstacle_No)->col->SetEnabled(false);
  const map::Tool tool = IsRock(record) ? map::Tool::kPickaxe : map::Tool::kAxe;
  director.CommonToolMake(tool);
  director.ToolMake(tool, Obstacle_No);
  DelaySeconds(1.6f, [=, this] { SecAnimationState(Obstacle_No); });

  // record is a reference into the entry that FindObstacle gave, so the change outlives this call.
  record.isExist = false;
  PlantDataManager::GetInstance().FinishRemoveObstacleDate(Obstacle_No);
  // land_no counts from 1: plot 1 is entry 0.
  if (record.place == ObstacleData::Place::PLANT) director.LandOrderObject.at(record.land_no - 1)->ResetMat(true);
}

void Map_UImanager::SecAnimationState(int Obstacle_No) { ObjectOf(Obstacle_No)->FallApart(); }

}  // namespace marl
