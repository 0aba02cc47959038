// Pieces of wording that the board's lists share.
#pragma once

#include "content/text/localization_manager.h"

namespace marl::board_text {

// Keys of the "board" texts
inline constexpr int kPigs = 15, kTimes = 16, kBadges = 18, kDays = 19, kHours = 29, kPlaces = 32, kKinds = 33,
                     kMinutes = 38, kDroppings = 45;
inline constexpr int kAnother = 28;

inline std::string Unit(int key, int amount) {
  constexpr int kSingularKeys = 1100;
  return Tr("board", amount == 1 ? kSingularKeys + key : key);
}

inline std::string Red(int value) { return fmt::format("<color=#FF0000>{}</color>", value); }

}  // namespace marl::board_text
