/*
 * Moves the truck by tweening its local position, with the animation flag for that direction
 * raised for the length of the tween and lowered after it. The two outward legs share Drive, which
 * also shows the particles. The return leg aims at the x kept by Start, then turns the lights off
 * and the collider back on.
 */
#include "trade/shipping/truck_control.h"

#include "engine/physics/collider.h"
#include "pigs/truck_animation.h"
#include "pigs/weather.h"

namespace marl {
namespace {

constexpr int kLeaving = 0, kReturning = 1;

void SetLights(bool on) {
  if (Rovo_WeatherManager::Instance) Rovo_WeatherManager::Instance->ControlTruckLight(on);
}

}  // namespace

Task<> TruckControl::TruckGoX(float goPosX) {
  SetLights(true);
  co_await Drive(Axis::kX, goPosX, DefualtSpeed);
}

Task<> TruckControl::TruckGoZ(float goPosZ, bool sizeChange, float seconds) {
  // The shrink is not awaited, so it runs alongside the drive, over the same seconds and with the
  // same ease.
  if (sizeChange) TweenScale(object(), Vec3(0), seconds).SetEase(Ease::kInQuint);
  co_await Drive(Axis::kZ, goPosZ, seconds);
}

Task<> TruckControl::Drive(Axis axis, float to, float seconds) {
  Rovo_TruckAnimationManager::Instance->TruckMove(kLeaving, true);
  TruckParticle->SetActive(true);
  co_await TweenLocalMove(object(), axis, to, seconds).SetEase(Ease::kInQuint);
  Rovo_TruckAnimationManager::Instance->TruckMove(kLeaving, false);
  TruckParticle->SetActive(false);
}

Task<> TruckControl::TruckBack() {
  Rovo_TruckAnimationManager::Instance->TruckMove(kReturning, true);
  co_await TweenLocalMove(object(), Axis::kX, truckPosX, BackSpeed).SetEase(Ease::kLinear);
  SetLights(false);
  Rovo_TruckAnimationManager::Instance->TruckMove(kReturning, false);
  AcceptPigs(true);
}

void TruckControl::AcceptPigs(bool accept) { Get<Collider>()->SetEnabled(accept); }

}  // namespace marl
