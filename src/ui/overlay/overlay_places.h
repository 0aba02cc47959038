// Where the overlay puts what a scene's own screen must keep clear of, in pixels of a 1920x1080 screen.
#pragma once

namespace marl::overlay_place {

// The owner's status pill, inset from the top left corner of the screen.
inline constexpr float kStatusLeft = 28, kStatusTop = 24, kStatusWidth = 572, kStatusHeight = 104;
inline constexpr float kStatusBottom = kStatusTop + kStatusHeight;

// The Info button, inset from the top right corner of the screen.
inline constexpr float kInfoRight = 28, kInfoTop = 24, kInfoWidth = 200, kInfoHeight = 108;
// The top of what stands under it, as far below it as it stands below the top of the screen.
inline constexpr float kUnderInfo = kInfoTop + kInfoHeight + kInfoTop;

}  // namespace marl::overlay_place
