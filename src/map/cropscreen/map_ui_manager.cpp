/*
 * Runs the crop screen: opens the shared popup over an object, keeps it in view, and refreshes
 * seeds, growth and the storehouse from the data managers. SwitchFeatures pins a world point in
 * MapsceneRaycast, and LateUpdate holds the active popup to that point, moving the camera when the
 * popup passes an edge. Widgets are filled by reading the stored numbers again, so a refresh must
 * follow the write that it is to show.
 */
#include "map/cropscreen/map_ui_manager.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/crops/land_controller.h"
#include "map/crops/seed_cursor.h"
#include "map/map_game_direction.h"
#include "map/obstacles/obstacle_controller.h"
#include "map/touch/mapscene_raycast.h"
#include "ui/ads/ad_manager.h"
#include "ui/developer/debug_controller.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

OtherDataManager& Other() { return OtherDataManager::GetInstance(); }

void OpenInFront(Object& popup) {
  CommonAnimation::Instance().PopUp(popup, true, true, {}, false, CommonAnimation::kDefaultTime, true);
}

void CloseWith(Button& button, Ref<Object> popup) {
  button.on_click.Add(button, [popup] { CommonAnimation::Instance().PopDown(popup); });
}

}  // namespace

void Map_UImanager::Start() {
  CloseWith(*PlantingOK, PlantingTutorial);
  CloseWith(*StoreClose, StorePopUp);
  for (int kind = map::kFirstCrop; const SeedCell& cell : seeds) {
    cell.MapFoodBut->on_click.Add(this, [type = kind++] {
      BuyItemPopupController::ShowItemPopup(Common::SEED, type, [] {
        // The purchase can end after the screen is gone, so the callback goes through Instance and
        // not through a captured this.
        if (Instance) Instance->SeedAllUPdateUI();
      });
    });
  }
  FoodStoreExpansionBtn->on_click.Add(this, [this] {
    CommonAnimation::Instance().PopDown(StorePopUp);
    OfferStoreExpansion(false);
  });
  Grow_AdsBut.button->on_click.Add(this, &Map_UImanager::WatchCropAd);
  RemoveControlBut->on_click.Add(this, &Map_UImanager::RemoveObstacle);
  BuildingBut.button->on_click.Add(this, &Map_UImanager::PressBuildingButton);
  LvUp->on_click.Add(Map_GameDirection::Instance, &Map_GameDirection::LevelUp);
  AllLvUp->on_click.Add(Map_GameDirection::Instance, &Map_GameDirection::AllLevelUp);
  SeedAllUPdateUI();
  PlantAllUpdateUI();
}

// The popup

void Map_UImanager::SwitchFeatures(View no, const Object& goal) {
  FoodPopUp->SetActive(true);
  SeedAllUPdateUI();
  for (Object* view : FoodPopUp->Children()) view->SetActive(view->SiblingIndex() == no);
  // An opening still under way would go on scaling the popup against the new one, so it is stopped
  // before the scale goes back to 0.
  KillTweens(FoodPopUp);
  FoodPopUp->SetLocalScale(0.f);
  Sequence(FoodPopUp)
      .Append(TweenScale(*FoodPopUp, Vec3(1.05f), 0.3f).SetEase(Ease::kInCirc))
      .Append(TweenScale(*FoodPopUp, Vec3(1), 0.1f).SetEase(Ease::kOutCirc));
  MapsceneRaycast& touch = *MapsceneRaycast::Instance;
  touch.PinPos = goal.Position() + touch.FoodUIOffset;
  for (const auto& button : {LvUp, AllLvUp}) button->object().SetActive(DebugController::CanPlantDebugGrowing);
  DelayFrames(1, [pin = touch.PinPos] { CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, pin); });
}

void Map_UImanager::LateUpdate() {
  if (!FoodPopUp->ActiveSelf()) return;
  MoveToScreenPoint(*FoodPopUp, Camera::Main()->WorldToScreenPoint(MapsceneRaycast::Instance->PinPos));
  if (!CameraPinchZoom::instance->ZoomAnimationing) KeepPopupOnScreen();
}

// Compares the popup's screen rectangle with the camera's and nudges the camera for each side that
// sticks out. One call corrects a part; in the next frame LateUpdate moves the popup to the pin's
// new screen point and measures again, until no overshoot is positive.
void Map_UImanager::KeepPopupOnScreen() {
  const auto popup = ScreenRect(*FoodPopUp);
  if (!popup) return;
  CameraPinchZoom& camera = *CameraPinchZoom::instance;
  const Rect view = camera.theCamera->PixelRect();
  const Vec2 below = view.Min() - popup->Min(), above = popup->Max() - view.Max();
  const auto step = [height = Screen::Height()](float overshoot) { return PopupNudge(overshoot, height); };
  if (below.x > 0) camera.CamLeft(step(below.x));
  if (above.x > 0) camera.CamRight(-step(above.x));
  if (below.y > 0) camera.CamDown(step(below.y));
  if (above.y > 0) camera.CamUp(-step(above.y));
}

float Map_UImanager::PopupNudge(float overshoot, float screen_height) {
  // A larger overshoot moves the camera faster, within bounds: 200 reference pixels give 0.2, 5
  // are raised to 0.02, and 1500 are held at 1.
  return std::clamp(CameraPinchZoom::ReferencePixels(overshoot, screen_height) * 0.001f, 0.02f, 1.f);
}

// Seeds

void Map_UImanager::SeedAllUPdateUI() {
  for (const SeedCell& cell : seeds) {
    const int count = Other().GetSeedNum(cell.FoodDrag->m_Planet_type);
    if (count <= 0) cell.FoodDrag->BackUI();
    cell.FoodDrag->SetEnabled(count > 0);
    cell.MapFoodBut->SetEnabled(count <= 0);
    cell.FoodText->SetText(std::to_string(count));
    cell.show_stock(count > 0);
  }
}

// UsageAmount is added as it comes, so using seeds up takes a negative value: 5 seeds with -1
// leaves 4.
void Map_UImanager::FoodUpdate(int type, int UsageAmount) {
  Other().SetSeedNum(type, Other().GetSeedNum(type) + UsageAmount);
  SeedAllUPdateUI();
}

// An inactive icon counts as free. It has to be deactivated after use, or the pool runs dry.
Ref<Image> Map_UImanager::GetFoodFromPool(int type) {
  for (const auto& icon : FoodRect) {
    if (icon->object().ActiveSelf()) continue;
    icon->object().SetActive(true);
    icon->SetSprite(SeedTypeSprite.at(type - 1));
    return icon;
  }
  return nullptr;
}

void Map_UImanager::StartPlantingTutorial() {
  SeedAllUPdateUI();
  OpenInFront(*PlantingTutorial);
  const Map_GameDirection& director = *Map_GameDirection::Instance;
  for (const auto& obstacle : director.ObstacleControllerList) {
    if (obstacle) obstacle->col->SetEnabled(true);
  }
  for (const auto& plot : director.LandOrderObject) {
    plot->col->SetEnabled(true);
    plot->ResetMat(true);
  }
}

Task<> PlantingTutorial::ShowSteps() {
  CloseBut->SetActive(false);
  for (const auto& step : steps) step->SetLocalScale(0.f);
  // Waits out the popup's own opening. Each step then grows for 0.3 seconds after the one before,
  // so three steps take 0.9 seconds until the button appears.
  co_await Seconds(PopData().SetPopUp.Duration);
  for (const auto& step : steps) co_await TweenScale(*step, Vec3(1), 0.3f).SetEase(Ease::kOutBack);
  ClosePlanting();
}

// The growing crop

void Map_UImanager::ShowCrop(Map_PlantController& crop) {
  map_plant_controller = crop;
  GrowImg_Icon->SetSprite(PlantTypeSprite.at(crop.plantdata->type - 1));
  crop.Counttime();
}

void Map_UImanager::UI_Update(const PlantData& record) {
  GrowState->SetText(Tr("map", record.remain <= 0 ? map::text::kRipe : map::text::kGrowing));
  GrowTimeText->SetText(ReturnHHMMSS(record.remain));
  // The full span is life_time * 120 seconds: with a life_time of 10 and 300 seconds left, the bar
  // stands at 1 - 300 / 1200 = 0.75. The casts keep the division from being cut to a whole number.
  Grow_bar->SetValue(1 - static_cast<float>(record.remain) / static_cast<float>(record.life_time * 120));
  CheckPlantAdBut(record);
}

void Map_UImanager::CheckPlantAdBut(const PlantData& record) {
  const int wait = PlantDataManager::GetInstance().GetRemainSecForWatchAdAtPlantLand(record.land_no);
  Grow_AdsBut.button->SetInteractable(wait <= 0 && IsReady);
  Grow_AdsBut.show_ad_icon(wait <= 0);
  if (wait > 0) return Grow_AdsBut.caption->SetText(Tr("map", map::text::kAdWait, ReturnHHMMSS(wait)));
  // test_ad is in minutes and remain in seconds: at 120 minutes, a crop with 7199 seconds left
  // gets the finishing text, and one with 7200 the shortening text.
  Grow_AdsBut.caption->SetText(record.remain < test_ad * 60 ? Tr("map", map::text::kAdFinishes)
                                                            : Tr("map", map::text::kAdShortens, test_ad));
}

void Map_UImanager::WatchCropAd() {
  PlaySound("click");
  // The crop is taken at the tap, so the advertisement ages this one even if another plot is
  // opened meanwhile.
  DelayFrames(2, [this, crop = map_plant_controller] {
    Ads().StartAdMovie([this, crop] {
      if (!crop) return;
      Grow_AdsBut.button->SetInteractable(false);
      IsReady = false;
      crop->Age(test_ad, true);
    });
  });
}

// The storehouse

void Map_UImanager::OpenStore() {
  PlantAllUpdateUI();
  OpenInFront(*StorePopUp);
}

// Adds up the stored numbers afresh and leaves the sum in plant_all_count, which the sickle
// compares with the store's limit. Run it after a change to the food, or the sickle works with an
// old total.
void Map_UImanager::PlantAllUpdateUI() {
  plant_all_count = 0;
  for (int kind = map::kFirstCrop; const auto& text : PlantCount) {
    const int count = Other().GetFoodNum(kind++);
    text->SetText(std::to_string(count));
    plant_all_count += count;
  }
  PlantLimitCount->SetText(fmt::format("{}/{}", plant_all_count, Other().GetFoodStoreCountMax()));
  FoodStoreExpansionBtn->object().SetActive(!Other().IsFoodStoreMax());
}

void Map_UImanager::OfferStoreExpansion(bool ask_first) {
  Other().ExpansionFoodStoreManager(ask_first, [] {
    if (Map_GameDirection::Instance) Map_GameDirection::Instance->AllUpdate();
  });
}

void Map_FoodInformation::Start() {
  for (int food = 0; const auto& button : FoodIconBtn)
    button->on_click.Add(this, [this, id = food++] { FoodInformationManager(id); });
  CloseWith(*ColoseBtn, FoodInformationPopup);
}

// foodId is an index from 0: GetFoodAbout takes the kind, which is one more, while the sprite
// array takes the index itself. A tap with a second finger down is ignored.
void Map_FoodInformation::FoodInformationManager(int foodId) {
  if (Touch::Count() > 1) return;
  const FoodAbout food = Other().GetFoodAbout(foodId + 1);
  FoodiconImg->SetSprite(Map_UImanager::Instance->PlantTypeSprite.at(foodId));
  FoodNameText->SetText(food.name);
  FoodInfoText->SetText(food.about);
  OpenInFront(*FoodInformationPopup);
}

// Times

std::string Map_UImanager::ReturnHHMMSS(int TimeSec) {
  // Negative time shows as zero. Hours aren't wrapped at a day: 3725 gives 01:02:05 and 360000
  // gives 100:00:00.
  const int seconds = std::max(0, TimeSec);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A past date gives a negative number too, so -1 can mean no readable date or a moment one second
// ago.
double Map_UImanager::PastGmtOverTimeCheck(const std::string& date) {
  const auto moment = DateTime::TryParse(date);
  return moment ? (*moment - Clock::UtcNow()).TotalSeconds() : -1;
}

}  // namespace marl
