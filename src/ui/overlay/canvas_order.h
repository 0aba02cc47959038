// The sorting orders of screen canvases, back to front. Canvases that belong to a camera lie behind all of them.
#pragma once

namespace marl::canvas_order {

inline constexpr int kBottom = -10;
inline constexpr int kScene = 0;         // a scene's own screen
inline constexpr int kOverlay = 2;       // status, title bars, Info and map buttons
inline constexpr int kScenePopup = 100;  // a scene's own popups, when they must cover the overlay
inline constexpr int kMenu = 150;
inline constexpr int kFront = 200;
inline constexpr int kSpotlight = 205;
inline constexpr int kPerspective = 210;
inline constexpr int kOverEverything = 220;
inline constexpr int kWebPage = 250;
inline constexpr int kSceneCover = 290;
inline constexpr int kMessages = 300;
inline constexpr int kAdvertisement = 400;

}  // namespace marl::canvas_order
