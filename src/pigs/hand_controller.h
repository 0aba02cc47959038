// The hand that appears after a long press on a pig, follows the finger, and pets the pig while it moves.
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/touch.h"

namespace marl {

class PigSystem_ParticlePoolManager;
class PigSystem_PigController;

class PigSystem_HandController : public Component {
 public:
  static inline Ref<PigSystem_HandController> Instance;

  float HandShowSpeed = 0.35f, Handheight = 1.1f, HandSize = 1;
  float SetHandTouchPigDis = 1, SetRayDis = 100;
  Ref<Animator> HandAnimator;
  Ref<PigSystem_ParticlePoolManager> ParticlePoolManager;

  // Grows the hand under the finger that is resting on the pig.
  void Appear(PigSystem_PigController& pig, const Pointer& finger);
  Vec3 HandPosition(Vec2 screenPoint);

 private:
  void Awake() override;
  void Update() override;
  void ShowEvent();
  void TouchUpdateSelf(const Pointers& pointers);
  void TouchUpSelf(const Pointers& pointers);
  void TouchParticle();
  void Park();
  float Fit() const;

  Ref<PigSystem_PigController> PigController;
  std::optional<int> touchID;
  double moved_at_ = -1;
  bool isCheck = false, isRayShotPig = false, isPlaySwip = false;
};

}  // namespace marl
