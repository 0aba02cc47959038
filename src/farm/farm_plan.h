// The ground plan: the farm lies towards -X and the pasture towards +X, and each grows away from their common fence.
// The decorations' ranges in AdornmentData.json must agree.
#pragma once

#include "pigs/pig_space.h"

namespace marl::farm_plan {

inline constexpr int kTopLevel = 3;
inline constexpr float kGrazingRange = 2.5f;  // the x at which the pasture begins

constexpr MinMaxData FarmFloor(int level) {
  const auto n = static_cast<float>(level);
  return {-3.5f - 2 * n, 1.9f, -n, 5.2f};
}
constexpr MinMaxData PastureFloor(int level) {
  const auto n = static_cast<float>(level);
  return {3.1f, 6.4f + 2 * n, -n, 5.2f};
}
// The bigger a pig, the further it keeps from the fence.
inline MinMaxData WalkRange(const MinMaxData& floor, int pig_level) {
  return floor.Grown(-0.04f * static_cast<float>(pig_level));
}
// How close to the fence a pig stands to rub itself.
inline MinMaxData RubRange(const MinMaxData& floor) { return floor.Grown(0.12f); }

}  // namespace marl::farm_plan
