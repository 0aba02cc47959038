// The scenes that the game's rules name.
#pragma once

namespace marl::scene_name {

inline constexpr char kIntro[] = "IntroScene";
inline constexpr char kMovie[] = "MovieScene";
inline constexpr char kLoading[] = "LoadingScene";
inline constexpr char kMap[] = "MapScene";
inline constexpr char kFarm[] = "FarmScene";
inline constexpr char kSquare[] = "SquareScene";
inline constexpr char kAuction[] = "AuctionScene";
inline constexpr char kPigCenter[] = "PigCenterScene";
inline constexpr char kExRecipe[] = "ExRecipeScene";

}  // namespace marl::scene_name
