/*
 * Lets the interface code start lessons, query scenes and move things on the map, the farm, the
 * square, the shop and the hunt through one ui::Upcalls object, installed by WireInterface.
 * Several queries can be asked in whatever scene is showing, so they test the scene's Instance
 * first and answer false or null without it. The commands that start a lesson or an animation do
 * not test, and belong to the scene that owns the object.
 */
#include "app/wiring.h"
#include "farm/tutorial/tutorial_animation.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_ui_manager.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/map_scene.h"
#include "pigs/camera_controller.h"
#include "pigs/piglet_generate.h"
#include "pigs/weather.h"
#include "progress/events/event_popup_controller.h"
#include "progress/rewards/reward_popups.h"
#include "square/tutorial_animation.h"
#include "trade/pigcenter/pig_center_game_director.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

struct InterfaceUpcalls : ui::Upcalls {
  // Rewards
  void ShowEventPopup() override { EventPopupController::ShowEventPopup(); }
  void ShowBonusPopup(int kind, int item_no, int count, Action handler) override {
    BonusPopupController::ShowBonusPopup(kind, item_no, count, handler);
  }

  // The map
  Vec3 MapTapAreaPosition(ui::MapBuilding building) override { return marl::MapTapAreaPosition(building); }
  void RevealAuction() override { Map_GameDirection::Instance->AuctionCheck(); }
  void RevealExchange() override { Map_GameDirection::Instance->ExRecipeCheck(); }
  void StartPlantingLesson() override { Map_UImanager::Instance->StartPlantingTutorial(); }
  void FlyToSquare() override { Map_GameDirection::Instance->FlyToSquare(); }
  bool IsNewspaperOpen() override {
    // The left side guards the right: away from the map there is no director to ask, and the
    // answer is false.
    return Map_GameDirection::Instance && Map_GameDirection::Instance->IsNewspaperOpen();
  }

  // The pigs' stage
  void WatchPig(int nType, Image& picture) override {
    PigletGenerate::Instance().WatchPig(std::to_string(nType), picture);
  }
  void SetDayNight(bool follows_clock) override { Rovo_WeatherSystem::Instance()->ChangeShader(follows_clock); }
  bool IsHourHeld() override { return Rovo_WeatherSystem::Instance()->IsControlTime(); }
  void SetHour(bool held, int hour) override { Rovo_WeatherSystem::Instance()->SetHour(held, hour); }
  Ref<Camera> SceneCamera() override {
    // Null when there is no camera controller, so the caller has to test the result before using
    // it.
    return Rovo_CameraController::Instance ? Rovo_CameraController::Instance->SceneCam : nullptr;
  }
  void SetCanResetCameraPosTutorial(bool can) override {
    // Without a controller the request is dropped and not remembered for a later one.
    if (Rovo_CameraController::Instance) Rovo_CameraController::Instance->CanResetCameraPosTutorial = can;
  }

  // The farm
  void StartPigInfoLesson() override { Farm_TutorialAnimation::Instance->CallPigInformationTutorialAnimation(1); }
  void StartFeedingLesson() override { Farm_TutorialAnimation::Instance->CallPigEatTutorialAnimation(1); }
  void StartShipmentLesson() override { Farm_TutorialAnimation::Instance->CallPigShipmentTutorialAnimation(1); }
  void StartPastureLesson(const PigData& pig) override {
    Farm_TutorialAnimation::Instance->CallPigExerAnimation(1, pig);
  }
  // Goes through the override below, so the first step and the later ones take the same path. The
  // other farm lessons also begin at step 1.
  void StartCameraLesson() override { CallCameraControlAnimation(1); }
  void CallCameraControlAnimation(int step) override {
    Farm_TutorialAnimation::Instance->CallCameraControlAnimation(step);
  }

  // The square
  void StartPairingLesson() override { Square_TutorialAnimation::Instance->CallPairTutorial(); }

  // The shop and the auction
  Ref<Object> ShopRankButton() override {
    // Works only while the shop's director exists. at() throws if the grade has no entry, where
    // operator[] on a map would add an empty one.
    return PigCenter_GameDirector::Instance->piglets.at(shop::kGradeC).toggle->object();
  }

  // The hunt
  bool IsEventHunt() override { return HuntGameDirector::Instance && HuntGameDirector::huntmode == HuntMode::Event; }
  // False outside a hunt, since the Instance test comes before the lesson number is read.
  // IsEventHunt above does the same, so a mode left in the static huntmode does not count without
  // a director.
  bool IsHuntCatchLesson() override {
    return HuntCommonScript::Instance && HuntCommonScript::Instance->Tutorial == hunt_lesson::kRealHunt;
  }
  // The first argument is unnamed because the hunt's screen needs only the pig's data.
  void KeepCaughtPig(int, const PigData& pig) override { Hunt_UIManager::Instance->GetPig(pig); }
  void ReleaseCaughtPig() override { Hunt_UIManager::Instance->CatchPigNoEvent(); }
};

}  // namespace

void WireInterface() {
  static InterfaceUpcalls upcalls;
  ui::SetUpcalls(&upcalls);
}

}  // namespace marl
