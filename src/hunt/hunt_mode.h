// The hunting grounds, and the one-finger rule that all of the hunt's buttons follow.
#pragma once

#include "engine/input/touch.h"

namespace marl {

// The number is also the scene code of the line-up draw.
enum class HuntMode { Grass = 1, Mountain, Practice, Japan, Asia, Europe, America, Oceania, Event, EastEurope };
inline constexpr int kHuntGroundCount = 10;

constexpr int GroundIndex(HuntMode mode) { return static_cast<int>(mode) - 1; }
constexpr bool IsWorldGround(HuntMode mode) { return mode >= HuntMode::Japan && mode != HuntMode::Event; }

namespace hunt {

inline bool IsMultiTouch() { return Touch::Count() > 1; }

inline Action OneFinger(Action action) {
  return [action = std::move(action)] {
    if (!IsMultiTouch()) action();
  };
}

}  // namespace hunt
}  // namespace marl
