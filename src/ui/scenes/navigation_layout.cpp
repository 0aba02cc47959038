/*
 * Lays out the map button and the bar of quick jumps, and gives ButtonEvent the parts that it
 * moves and listens to. ChangeSceneController is added first because ButtonEvent reads its
 * Instance on waking. The jumps must be filled before then too, as that is when they get their
 * handlers.
 */
#include "gamestate/scene_names.h"
#include "ui/scenes/navigation_buttons.h"
#include "ui/theme.h"

namespace marl {

void BuildNavigation(Object& parent) {
  using namespace theme;
  Object& holder = Group(parent, "Navigation");
  // The button must stay the first child of this group: ButtonEvent looks it up as Child(0).
  Object& map_button = *(holder.Add<ChangeSceneController>()->CommonButtonChangeScene = Group(holder, "MapButton"));
  WithIcon(GoButton(map_button, "Btn_Map", {"overlay", 1}, BottomLeft(28, 26, 270, 120)), "common/map");

  const auto events = holder.Add<ButtonEvent>();
  events->ParentHideButInterface = holder;
  Object& panel = *(events->HideButInterface = Group(holder, "JumpPanel"));
  events->DownEvent = Hidden(Blocker(panel, "CloseJumps"))->object().Add<PointerTrigger>();

  // The bar slides within a holder at the screen's corner, so that its two places do not depend on the screen's width.
  constexpr float kWidth = 1440;
  Object& bar = Panel(Group(panel, "Corner", BottomLeft(0, 290, 0, 0)), "JumpBar", Size(kWidth, 262))->object();
  events->Bar = bar.Add<CollapseExpandUI>();
  events->Bar->UiRect = bar.SetLocalPosition({-kWidth, 0, 0});
  events->Bar->time = 0.3f;
  events->Bar->OriPosX = -kWidth;
  // Open, the centre is at 720 + 28 = 748 and the left edge 28 from the corner; closed, the centre
  // is at -1440 and the right edge at -720, out of sight.
  events->Bar->GoalPosX = kWidth / 2 + 28;

  struct Place {
    const char *name, *scene, *icon;
    int text;
  };
  // Six tiles of 216 and five gaps of 16 take 1376 of the 1440; a seventh would need 1608.
  Object& row = Row(bar, Fill(), {.gap = 16});
  for (const Place& place : {Place{"Btn_JumpFarm", scene_name::kFarm, "common/farm", 2},
                             {"Btn_JumpSquare", scene_name::kSquare, "common/square", 3},
                             {"Btn_JumpBook", scene_name::kBook, "common/book", 4},
                             {"Btn_JumpShop", scene_name::kPigCenter, "common/shop", 5},
                             {"Btn_JumpAuction", scene_name::kAuction, "common/auction", 6},
                             {"Btn_JumpHunt", scene_name::kHuntMenu, "common/hunt", 7}}) {
    events->jumps.push_back(
        {place.scene, TileButton(row, place.name, kTimber, place.icon, {"overlay", place.text}, Size(216, 216))});
  }
}

}  // namespace marl
