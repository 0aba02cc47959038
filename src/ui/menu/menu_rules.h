// Small rules that the menu's lists share.
#pragma once

#include <string>

#include "datastore/util.h"
#include "engine/input/touch.h"

namespace marl {

// A stored UTC date in the player's own time; a text that is no date stays as it is.
inline std::string LocalDateText(const std::string& utc_date) {
  const std::optional<DateTime> date = DateTime::TryParse(utc_date);
  return date ? Util::GetLocalTime(*date).ToString() : utc_date;
}

// Rows ignore taps while a second finger is down.
inline bool IsSingleTouch() { return Touch::Count() <= 1 && Touch::PressedCount() <= 1; }

}  // namespace marl
