#include "app/wiring.h"
#include "engine/render/camera.h"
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
#include "ui/overlay/common_ui_manager.h"

namespace marl {
namespace {

void BuildEmptyScene() {
  Camera::CreateMain({0, 1, -10}, {0, 1, 0});
  if (CommonUIManager::Instance) return;
  BuildPersistentRoot();
}

}  // namespace

void RegisterScenes() {
  using namespace scene_name;
  for (const char* scene : {kIntro, kMovie, kLoading, kMap, kFarm, kSquare, kAuction, kPigCenter, kExRecipe, kBook,
                            kBoard, kHuntMenu, kHuntPlay, kDebug, kCheckFBX}) {
    Scenes::Register(scene, BuildEmptyScene);
  }

  // Start-up
  Scenes::Register(kIntro, BuildIntroScene);
  Scenes::Register(kMovie, BuildMovieScene);
  Scenes::Register(kLoading, BuildLoadingScene);

  // The map
  Scenes::Register(kMap, BuildMapScene);

  // The farm
  Scenes::Register(kFarm, BuildFarmScene);

  // The square
  Scenes::Register(kSquare, BuildSquareScene);

  // Trade
  Scenes::Register(kPigCenter, BuildPigCenterScene);
  Scenes::Register(kAuction, BuildAuctionScene);
  Scenes::Register(kExRecipe, BuildExRecipeScene);

  // Progress
  Scenes::Register(kBoard, BuildBoardScene);
  Scenes::Register(kBook, BuildBookScene);

  // The hunt
  Scenes::Register(kHuntMenu, BuildHuntMenuScene);
  Scenes::Register(kHuntPlay, BuildHuntPlayScene);

  // For developers
  Scenes::Register(kCheckFBX, BuildCheckFBXScene);
  Scenes::Register(kDebug, BuildDebugScene);
}

}  // namespace marl
