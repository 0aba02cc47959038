// The scenes that the game's rules name.
#pragma once

#include <string_view>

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
inline constexpr char kBook[] = "BookScene";
inline constexpr char kBoard[] = "BoardScene";
inline constexpr char kHuntMenu[] = "HuntMenuScene";
inline constexpr char kHuntPlay[] = "HuntPlayScene";
inline constexpr char kDebug[] = "DebugScene";
inline constexpr char kCheckFBX[] = "CheckFBXScene";

// The scenes before play, which have no overlay and no music.
constexpr bool IsStartUp(std::string_view scene) { return scene == kIntro || scene == kMovie || scene == kLoading; }

}  // namespace marl::scene_name
