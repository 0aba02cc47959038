/*
 * Waits for a building's completion date, then draws attention to the finished site until a tap
 * completes it. InitSetting starts a routine that polls the clock and ends in FinishConstruction,
 * which starts the sparkle and, for a gift, the shaking. BeTap asks the clock itself, OpenGift
 * switches the animator to the opening state, and ReSetting brings back the scaffolding and the
 * tap.
 */
#include "map/construction/construction_controller.h"

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "ui/ads/ad_manager.h"

namespace marl {
namespace {

// The idle states are 0 and 1, so their count is also the number of the opening state that
// follows.
constexpr int kGiftIdleStates = 2, kGiftOpening = 2;

}  // namespace

void ConstructionController::InitSetting(const BuildingData& record) {
  building_data = record;
  object().SetActive(true);
  StopAllRoutines();
  StartRoutine(AwaitCompleteDate());
}

// By the clock, not by game time, which stands still while the window is minimised.
Task<> ConstructionController::AwaitCompleteDate() {
  while (SecondsLeft() > 0) co_await Seconds(0.5f);
  FinishConstruction();
}

int ConstructionController::SecondsLeft() const {
  return static_cast<int>(Map_UImanager::PastGmtOverTimeCheck(building_data.complete_date));
}

bool ConstructionController::ComesAsGift() const {
  return building_data.place == BuildingPlace::FOOD_STORE ||
         (building_data.place != BuildingPlace::FARM && building_data.level == 1);
}

bool ConstructionController::KeepsDrag() const { return Map_UImanager::Instance->Sickle->ActiveSelf(); }

// Only the site's own tap asks whether an advertisement could end the work; a hint floor's or the square's does not,
// and the view's refresh leaves the button as the tap set it.
void ConstructionController::OnTap() {
  Map_UImanager::Instance->BuildingBut.button->SetInteractable(Ads().IsReady());
  BeTap();
}

void ConstructionController::BeTap() {
  Map_UImanager& screen = *Map_UImanager::Instance;
  screen.ShowSite(*this);
  if (SecondsLeft() > 0) return screen.SwitchFeatures(Map_UImanager::kConstructionView, object());
  CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, object().Position());
  // The tap stays off until ReSetting, so that a second one cannot complete the same level again.
  Tap()->SetEnabled(false);
  screen.CompleteBuilding();
}

void ConstructionController::FinishConstruction() {
  StopAllRoutines();
  if (ComesAsGift()) {
    Gift->SetActive(true);
    Get<Renderer>()->SetEnabled(false);
    Idle_Shake();
  }
  ShineingBuilding();
}

// Books its own next run 2 seconds ahead, so the sparkle has no end of its own.
void ConstructionController::ShineingBuilding() {
  Shine->Play();
  DelaySeconds(2, [this] { ShineingBuilding(); });
}

void ConstructionController::Idle_Shake() {
  anim->SetInteger("State", Random().Range(0, kGiftIdleStates));
  DelaySeconds(Random().Range(2.f, 4.f), [this] { Idle_Shake(); });
}

void ConstructionController::OpenGift() {
  StopAllRoutines();
  anim->SetBool("Lock", true);
  anim->SetInteger("State", kGiftOpening);
}

void ConstructionController::FadeGift(float alpha) {
  for (const auto& renderer : Gift->GetAllInChildren<Renderer>()) {
    const MaterialPtr material = renderer->OwnMaterial();
    // The callback holds the material itself, as the loop's variable is gone long before the 1.5
    // seconds are over.
    TweenValue(renderer, material->GetColor().a, alpha, 1.5f, [material](float value) { material->SetAlpha(value); });
  }
}

void ConstructionController::ReSetting() {
  Gift->SetActive(false);
  Get<Renderer>()->SetEnabled(true);
  Tap()->SetEnabled(true);
  // Undoes FadeOut, which takes the box to alpha 0; the next gift would otherwise start out
  // transparent.
  FadeIn();
}

}  // namespace marl
