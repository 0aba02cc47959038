/*
 * Sets a truck's animator flags, and tweens a truck away while shrinking it to nothing, then back
 * to the scale saved in Start.
 */
#include "pigs/truck_animation.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"

namespace marl {

void Rovo_TruckAnimationManager::TruckMove(int id, bool is_play, float animation_speed) {
  TruckAnimator->SetBool(id == 0 ? "isStart" : "isBack", is_play);
  if (animation_speed != 0) TruckAnimator->speed = animation_speed;
}

void Farm_TruckController::StartTrack() {
  status = State::START;
  TweenLocalMove(object(), Axis::kX, -100, Speed).SetEase(Ease::kInQuint);
  TweenScale(object(), Vec3(0), Speed).SetEase(Ease::kInQuint);
}

void Farm_TruckController::GoBack() {
  // Cleared before "isBack" is set, so the two flags are not on together.
  TruckAnimator->SetBool("isStart", false);
  TruckAnimator->SetBool("isBack", true);
  TweenScale(object(), initScale, BackSpeed).SetEase(Ease::kOutQuint);
  // The move alone carries the completion step; the scale tween beside it is given the same
  // BackSpeed.
  TweenLocalMove(object(), Axis::kX, 0.84f, BackSpeed).SetEase(Ease::kOutQuint).SetOwner(this).OnComplete([this] {
    Get<BoxCollider>()->SetEnabled(true);
    TruckAnimator->SetBool("isBack", false);
    status = State::IDLE;
  });
}

}  // namespace marl
