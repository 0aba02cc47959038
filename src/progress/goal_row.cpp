/*
 * Swaps a row's bar for its complete mark and lets a fresh stamp drop in through the StampLater
 * coroutine.
 */
#include "progress/goal_row.h"

namespace marl {

void GoalRow::ShowComplete(bool is_fresh) {
  bar->object().SetActive(false);
  complete_image->SetActive(true);
  check_image->SetActive(!is_fresh);
  if (is_fresh) StampLater(this, check_image);
}

Task<> StampLater(Owner owner, Ref<Object> stamp) {
  co_await Seconds(0.25f);
  stamp->SetActive(true);
  stamp->SetLocalScale(10);
  // Overshoots to 0.9, then settles at 1.
  Sequence(stamp).Append(TweenScale(*stamp, Vec3(0.9f), 0.2f)).Append(TweenScale(*stamp, Vec3(1), 0.1f));
}

}  // namespace marl
