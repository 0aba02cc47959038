/*
 * Ties each scene name to the function that builds the scene, so that code which changes scenes
 * needs only the name. The builders are handed over uncalled, and nothing is built during
 * registration.
 */
#include "app/wiring.h"
#include "engine/scene/scenes.h"
#include "farm/farm_game_director.h"
#include "gamestate/scene_names.h"
#include "hunt/hunt_layouts.h"
#include "map/map_scene.h"
#include "progress/board/board_director.h"
#include "progress/book/book_ui_manager.h"
#include "square/square_layout.h"
#include "startup/check/load_fbx_manager.h"
#include "startup/startup_scenes.h"
#include "trade/auction/auction_game_director.h"
#include "trade/exrecipe/ex_recipe_game_director.h"
#include "trade/pigcenter/pig_center_game_director.h"
#include "ui/developer/debug_controller.h"

namespace marl {

// Has to run before the first scene is asked for by name. A new scene needs its own line here,
// with its name taken from scene_name. The check and debug scenes are registered unconditionally,
// like the others.
void RegisterScenes() {
  using namespace scene_name;
  Scenes::Register(kIntro, BuildIntroScene);
  Scenes::Register(kMovie, BuildMovieScene);
  Scenes::Register(kLoading, BuildLoadingScene);
  Scenes::Register(kMap, BuildMapScene);
  Scenes::Register(kFarm, BuildFarmScene);
  Scenes::Register(kSquare, BuildSquareScene);
  Scenes::Register(kPigCenter, BuildPigCenterScene);
  Scenes::Register(kAuction, BuildAuctionScene);
  Scenes::Register(kExRecipe, BuildExRecipeScene);
  Scenes::Register(kBoard, BuildBoardScene);
  Scenes::Register(kBook, BuildBookScene);
  Scenes::Register(kHuntMenu, BuildHuntMenuScene);
  Scenes::Register(kHuntPlay, BuildHuntPlayScene);
  Scenes::Register(kCheckFBX, BuildCheckFBXScene);
  Scenes::Register(kDebug, BuildDebugScene);
}

}  // namespace marl
