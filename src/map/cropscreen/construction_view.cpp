// The crop screen's view of a building site: the count-down, the advertisement that ends it, and the completion.
#include "content/text/localization_manager.h"
#include "gamestate/building_data_manager.h"
#include "map/construction/construction_controller.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "ui/ads/ad_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

// Each look at a site, and each advertisement that ends its work, starts a once-a-second refresh chain of its own, and
// the chains pile up: none cancels another, and each ends at the first refresh that finds the shown site finished.
constexpr char kRefresh[] = "BuildingUI_Update";

}  // namespace

void Map_UImanager::ShowSite(ConstructionController& site) {
  using enum BuildingPlace;
  TempConstructionController = site;
  const std::map<BuildingPlace, SpritePtr> icons{
      {FARM, FarmIcon}, {HOBOKU, HobokuIcon}, {LAND, LandIcon}, {FOOD_STORE, FoodStoreIcon}};
  const auto icon = icons.find(site.building_data.place);
  BuildIcon->SetSprite(icon != icons.end() ? icon->second : PelmoIcon);
  BuildingUI_Update();
}

void Map_UImanager::BuildingUI_Update() {
  if (!TempConstructionController) return;
  const int left = TempConstructionController->SecondsLeft();
  building_is_ready_ = TempConstructionController->building_data.isComplete || left < 1;
  BuildingBut.show_ad_icon(!building_is_ready_);
  BuildingBut.caption->SetText(Tr("map", building_is_ready_ ? map::text::kComplete : map::text::kAdFinishes));
  BuildingStatusText->SetText(building_is_ready_ ? "" : Tr("map", map::text::kBuilding));
  BuildingTimeText->SetText(building_is_ready_ ? "00:00" : ReturnHHMMSS(left));
  BuildingGrow_bar->SetValue(
      building_is_ready_ ? 1 : 1 - static_cast<float>(left) / BuildingDataManager::kConstructionSeconds);
  if (!building_is_ready_) Invoke(kRefresh, 1, [this] { BuildingUI_Update(); });
}

void Map_UImanager::PressBuildingButton() {
  if (building_is_ready_) return CompleteBuilding();
  PlaySound("click");
  Ads().StartAdMovie([this, site = TempConstructionController] {
    if (!site) return;
    BuildingData& record = site->building_data;
    record.isAD = true;
    record.complete_date = DateTime::Parse(record.complete_date).AddHours(-1).ToString();
    BuildingDataManager::GetInstance().SetBuildingData(record);
    site->FinishConstruction();
    BuildingUI_Update();
  });
}

void Map_UImanager::CompleteBuilding() {
  const Ref<ConstructionController> site = TempConstructionController;
  BuildingData& record = site->building_data;
  if (std::exchange(record.isComplete, true)) return;
  PlaySound("open55");
  BuildingDataManager::GetInstance().SetBuildingData(record);
  FoodPopUp->SetActive(false);
  if (site->ComesAsGift()) {
    UnwrapBuilding(site);
    return;
  }
  Map_GameDirection& director = *Map_GameDirection::Instance;
  director.AllUpdate();
  if (record.place == BuildingPlace::LAND) director.UpdateSquareLevel(false);
  director.SettingMapView(false);
  site->object().SetActive(false);
}

Task<> Map_UImanager::UnwrapBuilding(Ref<ConstructionController> site) {
  const BuildingPlace place = site->building_data.place;
  co_await Seconds(1);
  site->OpenGift();
  co_await Seconds(1.5f);
  site->Burst->Play();
  co_await Seconds(0.2f);
  PlaySound("kirarin_20");
  site->FadeOut();
  Map_GameDirection& director = *Map_GameDirection::Instance;
  director.AllUpdate();
  if (place == BuildingPlace::FOOD_STORE) director.FoodStoreBuildControl(true);
  if (place == BuildingPlace::HOBOKU) director.SettingMapView(true);
  if (place == BuildingPlace::LAND) director.UpdateSquareLevel(true);
  co_await Seconds(1.8f);
  site->object().SetActive(false);
  if (place != BuildingPlace::FOOD_STORE) co_return;
  site->ReSetting();
  // The next expansion may have been bought while the box was fading.
  director.ConstructSetting();
}

}  // namespace marl
