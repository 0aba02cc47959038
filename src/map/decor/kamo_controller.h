// The duck that waits by the mailbox while the day's newspaper is unread.
#pragma once

#include "engine/animation/animator.h"

namespace marl {

// On the root that flies.
class KamoController : public Component {
 public:
  enum State { kFlapping, kDelivering, kLooking };

  void SetState(State state) { Kamo_animator->SetInteger("State", state); }
  // Starts the idle cycle anew.
  void KamoAnimatorControl();
  void SendNews();

  Ref<Object> KamoBeakNewspaper;
  Ref<Animator> Kamo_animator;
  std::vector<State> RandomAry{kFlapping, kLooking};
  bool stop_changeanim = false;
};

}  // namespace marl
