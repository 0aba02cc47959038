/*
 * Plays the departure of certain kinds of pig as coroutines. TypeOfKind picks the show for a kind,
 * the layout builds its objects, and PlayAnimationManager runs the one routine that matches
 * SeleteTypes. Within a routine an awaited tween holds up the next step, while one that is not
 * awaited runs alongside it, so adding or dropping a co_await changes the timing.
 */
#include "trade/shipping/shipment_animation_manager.h"

#include "engine/animation/tween.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using PigTypes = ShipmentAnimationManager::PigTypes;
using namespace shipment_stage;

constexpr int kSaucerArrivesSound = 47, kSaucerLeavesSound = 48, kThunderSound = 49, kWhirlwindSound = 50;

constexpr std::pair<int, PigTypes> kShipmentData[] = {
    {192, PigTypes::UFO},           {585, PigTypes::UFO},             // Astronaut, Visitor
    {106, PigTypes::Lightning},     {606, PigTypes::Lightning},       // Raincloud, Brolly
    {94, PigTypes::Tornado},        {605, PigTypes::Tornado},         // Ballerina, Maypole
    {40, PigTypes::ObjectShowHide}, {76, PigTypes::ObjectShowHide},   // Birthday Cake, Carnival
    {78, PigTypes::ObjectShowHide}, {113, PigTypes::ObjectShowHide},  // Clown, Balloon
};

// Move and scale both last 3 seconds, so awaiting the returned scale tween covers the move as
// well.
Tween VanishDownTheRoad(Object& object) {
  constexpr float kSeconds = 3;
  TweenLocalMove(object, {kRoadX, 0, kHorizonZ}, kSeconds).SetEase(Ease::kInQuad);
  return TweenScale(object, Vec3(0), kSeconds).SetEase(Ease::kInQuad);
}

}  // namespace

PigTypes ShipmentAnimationManager::TypeOfKind(int bType) {
  for (const auto& [kind, type] : kShipmentData) {
    if (kind == bType) return type;
  }
  return PigTypes::None;
}

// For None and ObjectShowHide no branch matches and the task ends at once.
Task<> ShipmentAnimationManager::PlayAnimationManager(Ref<Object> pig, Ref<Object> truck) {
  if (SeleteTypes == PigTypes::UFO) co_await PlaySaucer(pig);
  if (SeleteTypes == PigTypes::Lightning) co_await PlayThunderstorm(truck);
  if (SeleteTypes == PigTypes::Tornado) co_await PlayWhirlwind(truck);
}

Task<> ShipmentAnimationManager::PlaySaucer(Ref<Object> pig) {
  constexpr float kStep = 0.75f, kTwinkle = 0.2f;
  PlaySound(kSaucerArrivesSound);
  co_await TweenLocalMove(*UFOObj, Axis::kY, 4.3f, kStep);
  co_await TweenScale(*UFOLight, Axis::kY, 1, kStep);

  // The pig shrinks for 1 second but the beam closes in 0.75, so the pig is still dwindling when
  // the saucer starts to leave.
  TweenScale(*pig, Vec3(0), 1).SetEase(Ease::kInQuad);
  TweenMove(*pig, Axis::kY, 4, kStep);
  co_await TweenScale(*UFOLight, Vec3(0), kStep).SetEase(Ease::kInQuad);

  TweenScale(*UFOObj, Vec3(0), kStep).SetEase(Ease::kInQuad);
  PlaySound(kSaucerLeavesSound);
  // Local positions can be compared here because the layout gives both objects the same parent.
  co_await TweenLocalMove(*UFOObj, UFOLeaveObj->LocalPosition(), kStep).SetEase(Ease::kInQuad);

  UFOLeaveObj->SetActive(true);
  // The half turn takes 0.4 seconds, as long as the two scale tweens of 0.2 after it.
  TweenLocalRotate(*UFOLeaveObj, {0, 0, 180}, 2 * kTwinkle, Turn::kAdd).SetEase(Ease::kLinear);
  co_await TweenScale(*UFOLeaveObj, Vec3(1), kTwinkle);
  co_await TweenScale(*UFOLeaveObj, Vec3(0), kTwinkle);
  UFOLeaveObj->SetActive(false);
  UFOObj->SetActive(false);
}

Task<> ShipmentAnimationManager::PlayThunderstorm(Ref<Object> truck) {
  LightningGreyFogMain->SetActive(true);
  TweenScale(*LightningGreyFogMain, Vec3(1), 1.2f);
  co_await Milliseconds(2500);
  PlaySound(kThunderSound);
  co_await Milliseconds(500);
  LightningObjcet->SetActive(true);
  co_await Milliseconds(50);
  DustDirtyMain->SetActive(true);
  co_await Milliseconds(300);
  LightningObjcet->SetActive(false);
  co_await VanishDownTheRoad(*truck);
}

Task<> ShipmentAnimationManager::PlayWhirlwind(Ref<Object> truck) {
  Cyclone->SetActive(true);
  TweenScale(*Cyclone, Vec3(1), 0.8f);
  PlaySound(kWhirlwindSound);
  co_await Milliseconds(1500);
  TweenLocalMove(*truck, Axis::kY, 1.86f, 2);
  co_await Milliseconds(1000);
  // Not awaited, so that whirlwind and truck recede together.
  VanishDownTheRoad(*Cyclone);
  co_await VanishDownTheRoad(*truck);
}

}  // namespace marl
