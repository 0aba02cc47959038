/*
 * Builds the farm from the save in two stages, then answers questions from pigs, camera and
 * screens. Awake reads the levels, sets up floors and pasture, and collects the piglets that were
 * waiting; Start fills the scene with items, pigs, dung and food, and announces those piglets last
 * among the animals. The levels read in Awake feed Floor, from which the walking ranges, spawn
 * areas and camera bounds are derived, so these hold only once Awake has run. Pigs leave through
 * RemovePig, whichever way they go.
 */
#include "farm/farm_game_director.h"

#include "content/text/localization_manager.h"
#include "farm/dung/unchi_generator.h"
#include "farm/food/food_generate_controller.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/items/item_mode_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "farm/position_data_manager.h"
#include "farm/screens/camera_helpers.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "pigs/camera_controller.h"
#include "pigs/touch_script_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kPigletsArrived = 102;

}  // namespace

// ---- Set-up

void Farm_GameDirector::Awake() {
  StartMainBGM();
  for (const PigPlace place : {PigPlace::FARM, PigPlace::HOBOKU}) {
    PigDataManager::GetInstance().UpdatePigStatus(PigState::ALIVE, place);
  }
  CheckFloor();
  OtherDataManager& other = OtherDataManager::GetInstance();
  expansionLevel = other.GetFarmLevel();
  hobokuLevel = other.GetHobokuLevel();
  isHoboku = other.IsHoboku();
  // Level 1 has no entry, so the list starts at level 2: level 3 applies index 1. A level beyond
  // the list makes at() throw.
  if (expansionLevel >= 2) Expansions.at(expansionLevel - 2).Apply();
  CheckHobokuSceneObject();
  // Rows written here are in place when UpdateDB reads the saved dung in Start.
  Farm_PositionDataManager::CheckUserTimeAddUnchi();
  CheckChildPig();
}

void Farm_GameDirector::CheckFloor() {
  const std::map<int, int> items = OtherDataManager::GetInstance().CheckItem(kFarmItems);
  // The number indexes FarmFloors. With both beddings owned, the slow one wins and only its floor
  // is shown.
  const size_t shown = items.contains(item::kSlowGrowth) ? 2 : items.contains(item::kFastGrowth) ? 1 : 0;
  for (size_t kind = 0; kind < FarmFloors.size(); ++kind) {
    for (const Ref<Object>& floor : FarmFloors[kind]) floor->SetActive(kind == shown);
  }
}

void Farm_GameDirector::CheckHobokuSceneObject() {
  HobokuPlace->SetActive(isHoboku);
  NavHobokuObj->SetActive(isHoboku);
  IsNotHobokuHideObject->SetActive(!isHoboku);
  DefualtMoveObjectGroupRightPos->SetLocalPosition({isHoboku ? 0 : 6, 0, 0});
  if (isHoboku && hobokuLevel >= 2) HobokuExpansions.at(hobokuLevel - 2).Apply();
}

void Farm_GameDirector::Start() {
  Farm_ItemModeManager::Instance->AddArticleItemObject();
  Farm_ItemModeManager::Instance->AddAdornmentItemObject();
  // Batching waits until both item calls are done, because what is batched as static should not
  // move or change afterwards.
  for (const Ref<Object>& fixture : Fixtures) BatchStatic(*fixture);
  UpdateDB();
  for (const FoodData& row : OtherDataManager::GetInstance().GetAllFoodPos()) {
    // Guarded row by row, as in UpdateDB, so that one bad row does not cost the player the other
    // food.
    Guarded("saved food", [&] { Farm_FoodGenerateController::Instance->DataAddFood(row); });
  }
  // Needs the pigs from UpdateDB: it places newcomers with regard to their positions and looks
  // among them for piglets that are already there.
  CheckBornWaitPig();
  const int store_level = OtherDataManager::GetInstance().GetFoodStoreLevel();
  // The counter starts at 1, so store level 2 shows the second warehouse alone, and a level
  // outside 1 to 3 shows none.
  for (int level = 1; const Ref<Object>& warehouse : Warehouses) warehouse->SetActive(level++ == store_level);
  if (gamestate::IsFlagSet("isFalseBringUp") && !TutorialManager::IsEndTutorial(tutorial::kFailedRaising)) {
    Tutorials().ShowTutorial(tutorial::kFailedRaising);
    // Marked as ended as soon as it is shown, so the next visit to the farm does not bring it up
    // again.
    Tutorials().SetEndTutorial(tutorial::kFailedRaising);
  }
}

// One pig or dung that cannot be made does not keep the others away.
void Farm_GameDirector::UpdateDB() {
  for (const PigPlace place : {PigPlace::FARM, PigPlace::HOBOKU}) {
    const std::vector<PigData> pigs = Rovo_DBCheck::LivePigs(place);
    // The points are made for the whole group in one call and matched by index, so the order of
    // pigs must not change between here and the loop.
    const std::vector<Vec3> points = rovo_PigBornPositionManager.GeneratePoints(pigs, scene_name::kFarm);
    for (size_t i = 0; i < pigs.size(); ++i) {
      Guarded("farm pig", [&] { Farm_PigGenerator::Instance->Generate(pigs[i], points[i]); });
    }
  }
  for (const UnchiData& row : OtherDataManager::GetInstance().GetAllUnchi()) {
    Guarded("saved dung", [&] { Farm_UnchiGenerator::Instance->DataAddUnchi(row.no, row.position, row.oya_no); });
  }
}

// This mode is static and would otherwise outlive the farm scene.
void Farm_GameDirector::OnDisable() { Rovo_CameraController::SetCameraPosMode = 0; }

// ---- Areas

MinMaxData Farm_GameDirector::Floor(PigPlace place) const {
  return place == PigPlace::HOBOKU ? farm_plan::PastureFloor(hobokuLevel) : farm_plan::FarmFloor(expansionLevel);
}

Vec3 Farm_GameDirector::GetFarmHobokuRandomPos(const std::string& name, int piglevel, int number) const {
  // Any name other than "Farm" counts as the pasture, a misspelt one included.
  return WalkRange(name == "Farm" ? PigPlace::FARM : PigPlace::HOBOKU, piglevel).Corner(number);
}

// ---- Pigs

void Farm_GameDirector::CheckChildPig() {
  PigDataManager& pigs = PigDataManager::GetInstance();
  waitPigs = pigs.CheckWaitPigletAndArrival();
  // One record is added for each number, in the same order. A number without a pig makes value()
  // throw.
  for (const int no : waitPigs) waitPigData.push_back(pigs.GetPigData(no).value());
}

Task<> Farm_GameDirector::CheckBornWaitPig() {
  if (waitPigData.empty()) co_return;
  const std::vector<Vec3> points =
      rovo_PigBornPositionManager.WaitPigGeneratePoints(waitPigData, Farm_PigGenerator::Instance->PigPositions());
  // The method pauses here until the player closes the message, so the piglets appear only
  // afterwards.
  co_await WhenCalled([](Action closed) { Messages().ShowOKMessage(Tr("farm", kPigletsArrived), closed); });
  // Placing needs at least as many numbers as records: with 3 records and 2 numbers nobody is
  // placed, yet the count is refreshed and both lists are emptied.
  if (waitPigs.size() >= waitPigData.size()) {
    for (size_t i = 0; i < waitPigData.size(); ++i) {
      // The farm loaded it already, as a newborn: a piglet is never made twice.
      if (Farm_PigGenerator::Instance->FindPig(waitPigData[i].no)) {
        waitPigData.clear();
        co_return;
      }
      Farm_PigGenerator::Instance->Generate(waitPigData[i], points.at(i), /*has_waited=*/true);
    }
  }
  Farm_MainUIManager::Instance->UpdateFarmPigNum();
  waitPigData.clear();
  waitPigs.clear();
}

bool Farm_GameDirector::CheckClearPig() {
  // One cleaner pig that is switched on is enough; with none owned the answer is false.
  return std::ranges::any_of(gamestate::Store().GetItemTypeList(item_family::kCleanerPig), [](const ItemData& item) {
    return OtherDataManager::GetInstance().IsSwitchedOn(item.no);
  });
}

PigData Farm_GameDirector::PigPiace(PigPlace pigPlace, const PigData& pigData) {
  PigDataManager::GetInstance().ChangePlace(pigData.no, pigPlace);
  // Read back after the change, because the pigData passed in still names the old place. Callers
  // should go on with the returned record.
  return PigDataManager::GetInstance().GetPigData(pigData.no).value();
}

// Writes no shipment itself, unlike Debug_remove; it resets the camera and takes the pig off the
// farm.
void Farm_GameDirector::PigShipmentEnd(Farm_PigController& pig) {
  Rovo_CameraController::Instance->ShipmentInitialization(false);
  RemovePig(pig);
}

void Farm_GameDirector::Debug_remove(Farm_PigController& pig, const std::string& tagName) {
  // Has to come first, since it sets the pig_data that is stamped and saved below. With the tag
  // "Finish" the stamp is made but not stored here.
  RemovePig(pig);
  pig_data->shipment = gamestate::UtcNowText();
  if (tagName != "Finish") PigDataManager::GetInstance().SetShipment(*pig_data);
}

void Farm_GameDirector::RemovePig(Farm_PigController& pig) {
  Rovo_CameraController::Instance->ControlCameraStates(false);
  // The record is taken, and the generator's list updated, while the pig still exists; Destroy
  // comes last.
  pig_data = pig.data;
  Farm_PigGenerator::Instance->DeleteList(pig);
  Destroy(pig.object());
}

void Farm_GameDirector::ErrorMessage(int code, Action call) { Messages().ShowError(code, std::move(call)); }

// ---- What the shared classes ask

bool Farm_GameDirector::IsNewborn(const PigData& pig) const { return Farm_PigGenerator::FirstBorn(pig); }
bool Farm_GameDirector::HoldsAllPigs() const { return Farm_TutorialAnimation::Instance->AllPigStop(); }
void Farm_GameDirector::ItemInHand(bool carried) { Farm_FoodGenerateController::Instance->FoodCameraControl(carried); }

void Farm_GameDirector::CloseMiniInfo() { Farm_MainUIManager::Instance->CloseMiniInfo(); }

void Farm_GameDirector::OnPigPickedUp() {
  // Closes the lesson only while the tutorial is holding the pigs, so an ordinary pick-up leaves
  // it alone.
  if (HoldsAllPigs()) Farm_TutorialAnimation::Instance->CloseTutorialDoTween(false, "ShipmentTutorial");
}

void Farm_GameDirector::UpdateTouchLayers(bool carrying) {
  // A mask of 0 lets touches hit nothing. Carrying overrides this even in camera mode, and
  // LayerBit turns the layer's number into a mask, such as 3 into 8.
  const LayerMask usual = Farm_CameraMode::isCameraMode ? 0 : pig_layer::kTouchable;
  PigSystem_FingerController::Instance->MainCameraLayer->mask = carrying ? LayerBit(pig_layer::kInHand) : usual;
}

std::vector<Ref<DragGesture>> Farm_GameDirector::PropGestures() const {
  std::vector<Ref<DragGesture>> gestures;
  for (const auto& food : Farm_FoodManager::Instance->FoodControl) gestures.push_back(food->drag);
  for (const auto& deco : Farm_DecoManager::Instance->GetDecoControl) gestures.push_back(deco->drag);
  return gestures;
}

MinMaxData Farm_GameDirector::CameraBounds() const {
  const MinMaxData farm = Floor(PigPlace::FARM), pasture = Floor(PigPlace::HOBOKU);
  // The pasture counts only once it exists. With a farm of X -5 to 5 and Z -4 to 6, and a pasture
  // reaching X 15 and Z -6, the result is X -4 to 14 and Z -4.5 to 6; the far edge is the farm's
  // own.
  const float front = isHoboku ? std::min(farm.MinZ, pasture.MinZ) : farm.MinZ;
  return {farm.MinX + 1, (isHoboku ? pasture.MaxX : farm.MaxX) - 1, front + 1.5f, farm.MaxZ};
}

bool Farm_GameDirector::AllowsCameraGesture(bool two_fingers) {
  Farm_TutorialAnimation& lessons = *Farm_TutorialAnimation::Instance;
  if (two_fingers && lessons.FingerSprite->ActiveSelf()) return false;
  // More than a query: a gesture that gets this far also advances the tutorial control, even if
  // CanTouch then refuses it.
  lessons.TutorialControl();
  return Farm_FoodGenerateController::CanTouch;
}

void Farm_GameDirector::OnCameraReset() {
  // Runs only between two lessons, with the camera reset one finished and the closing one still to
  // come.
  if (TutorialManager::IsEndTutorial(tutorial::kCameraReset) && !TutorialManager::IsEndTutorial(tutorial::kCameraEnd)) {
    Farm_TutorialAnimation::Instance->CallCameraControlAnimation(7);
  }
}

}  // namespace marl
