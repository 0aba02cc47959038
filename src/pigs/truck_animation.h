// The switches of a truck's animator, and a truck that drives off and back by itself.
#pragma once

#include "engine/animation/animator.h"

namespace marl {

class Rovo_TruckAnimationManager : public Component {
 public:
  static inline Ref<Rovo_TruckAnimationManager> Instance;

  Ref<Animator> TruckAnimator;

  // Id 0 sets "isStart", any other "isBack". A speed of 0 leaves the speed alone.
  void TruckMove(int id, bool is_play, float animation_speed = 0);

 private:
  void Awake() override { Instance = this; }
};

class Farm_TruckController : public Component {
 public:
  enum class State { IDLE = 1, START, BACK };

  float Speed = 5, BackSpeed = 10;
  Ref<Animator> TruckAnimator;
  State status = State::IDLE;

  void StartTrack();
  void GoBack();

 private:
  void Start() override { initScale = object().LocalScale(); }

  Vec3 initScale{1};
};

}  // namespace marl
