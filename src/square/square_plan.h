// The ground plan: one fenced garden with the males towards -X and the females towards +X, and behind it a row of
// pairing places between the truck and the fountain.
#pragma once

#include "pigs/pig_space.h"

namespace marl::square_plan {

inline constexpr int kTopLevel = 3, kPlaces = 5;
inline constexpr float kGrazingRange = 0;  // the x at which the females' side begins
inline constexpr float kPlaceZ = 5, kPlaceSpacing = 2.8f;

// The garden's models in assets/models/square/ must agree.
constexpr MinMaxData Floor(int level) {
  const auto n = static_cast<float>(level);
  return {-3.4f - n, 3.4f + n, -0.3f - 0.7f * n, 2.2f};
}
// Where a pig of a sex strolls; the aisle lies between the two.
inline MinMaxData SexArea(int level, bool is_male) {
  MinMaxData area = Floor(level).Grown(-0.2f);
  (is_male ? area.MaxX : area.MinX) = is_male ? -0.8f : 0.8f;
  return area;
}
// How close to the fence a pig stands to rub itself.
inline MinMaxData RubRange(int level) { return Floor(level).Grown(0.12f); }

}  // namespace marl::square_plan
