/*
 * Freezes the slot's animation at the hour's share of the day: length 12 at hour 6 gives position
 * 3.
 */
#include "content/loaders/adornment_system.h"

#include "content/upcalls.h"

namespace marl {

void Rovo_AdornmentSystem::FollowSun() {
  if (!SelfAnimator || !SelfAnimator->HasState("Interactive")) return;
  SelfAnimator->speed = 0;
  SelfAnimator->Play("Interactive", GetAnimationLength / 24 * static_cast<float>(content::upcalls().GetHour()));
}

}  // namespace marl
