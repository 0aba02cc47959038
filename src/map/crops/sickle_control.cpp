/*
 * Cuts ripe crops as the sickle's collider enters theirs: a contact that passes the checks marks
 * the crop harvested, adds one food to the store and refreshes the crop screen. The room check
 * reads that screen's cached plant_all_count, so the refresh after a harvest keeps the next
 * contact's check right. A full store goes to RefuseForLackOfRoom, and while oneCollider is set
 * further contacts are ignored.
 */
#include "map/crops/sickle_control.h"

#include "gamestate/other_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "map/crops/plant_controller.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/touch/mapscene_raycast.h"
#include "map/touch/placement_helpers.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

constexpr int kStorehouseFullError = 34;

// The crop's record and the food count change inside one transaction, so that they are written
// together.
void StoreHarvest(PlantData& record) {
  record.isHarv = true;
  record.harv_date = gamestate::UtcNowText();
  gamestate::Store().Transaction([&] {
    PlantDataManager::GetInstance().SetPlantData(record);
    OtherDataManager& other = OtherDataManager::GetInstance();
    other.SetFoodNum(record.type, other.GetFoodNum(record.type) + 1);
  });
}

}  // namespace

void Map_SickleControl::OnTriggerEnter(Collider& other) {
  if (oneCollider || other.object().tag != map::kCropTag) return;
  Map_PlantController& crop = *other.object().GetInParents<Map_PlantController>();
  if (crop.plantdata->isHarv) return;
  Map_UImanager& screen = *Map_UImanager::Instance;
  if (screen.plant_all_count >= OtherDataManager::GetInstance().GetFoodStoreCountMax()) return RefuseForLackOfRoom();
  if (!crop.IsRipe()) return;

  StoreHarvest(*crop.plantdata);
  screen.PlantAllUpdateUI();
  for (const auto& plant : crop.plant_single) plant->Get<IsoFix>()->SetEnabled(false);
  for (const auto& piece : crop.FoodCol) piece->Be_Harvest();
  Sequence(blade).Append(TweenLocalRotate(*blade, {0, 0, -45}, 0.1f)).Append(TweenLocalRotate(*blade, {0, 0, 0}, 0.1f));
  CutFinished = true;
  other.SetEnabled(false);
}

void Map_SickleControl::RefuseForLackOfRoom() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  // Set before cut_again is handed out, since that callback clears it. When FoodStoreStates
  // returns false, the flag is left for the callback to clear.
  oneCollider = true;
  const auto cut_again = [self = Ref(this)] {
    if (self) self->oneCollider = false;
  };
  if (!other.FoodStoreStates(cut_again)) return;
  if (other.IsFoodStoreMax()) {
    Messages().ShowError(kStorehouseFullError, cut_again);
  } else {
    oneCollider = false;
    Map_UImanager::OfferStoreExpansion(true);
  }
  Map_RaycastControl::Instance->ReleaseEvent(0);
}

}  // namespace marl
