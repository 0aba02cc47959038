// Places and counts, as a language writes them: 1st, 22nd, 113th; 1 day, 2 days.
#pragma once

#include <string>

#include "content/text/localization_manager.h"

namespace marl {

inline std::string PlaceSuffix(int place) {
  constexpr int kUsualSuffix = 10, kFirstSuffix = 1001;
  const int last = place % 10;
  const bool is_teen = place / 10 % 10 == 1;
  return Tr("common", last >= 1 && last <= 3 && !is_teen ? kFirstSuffix + last - 1 : kUsualSuffix);
}

// The number, with whatever a language puts before it.
inline std::string PlaceNumber(int place) {
  constexpr int kNumberText = 1004;
  return Tr("common", kNumberText, place);
}

inline std::string FormatPlace(int place) { return PlaceNumber(place) + PlaceSuffix(place); }

inline std::string FormatTimes(int count) { return std::to_string(count) + Tr("common", count == 1 ? 1090 : 9); }
inline std::string FormatDays(int count) { return std::to_string(count) + Tr("common", count == 1 ? 1091 : 135); }

}  // namespace marl
