/*
 * Builds the advertisement panel on the canvas and hands its parts to the AdNetwork component,
 * which fills them in as it plays.
 */
#include "ui/ads/ad_manager.h"
#include "ui/theme.h"

namespace marl {

void BuildAdvertisements(Object& canvas) {
  using namespace theme;
  const auto network = canvas.Add<AdNetwork>();
  // AdManager::Awake subscribes to network->reported, so this has to be set before Awake runs.
  canvas.Add<AdManager>()->network = network;

  // AdNetwork::IsShowing reads the panel's active state, so the panel has to start out inactive.
  Object& panel = *(network->panel = Hidden(Group(canvas, "Advertisement")));
  Backdrop(panel, kSky);
  Blocker(panel);
  const PopupFrame board =
      Popup(panel, {.name = "Billboard", .size = {1320, 860}, .title = {"common", 1010}, .tone = kInfo});
  const auto poster = Well(board.body, "Poster", TopStrip(520), kGold);
  poster->object().Add<Mask>()->radius = 28;
  Rays(poster, Left(-260, 0, 1100, 1100), WithAlpha(kWhite, 0.7f));
  network->picture = Icon(poster, {}, Left(90, 0, 400, 400));
  network->slogan_text = Caption(poster, "", Fill({560, 50, 50, 50}), 76, kMain.edge);
  // AdNetwork::Play takes these in turn and divides by their number, so the list must not be
  // empty.
  network->posters = {{LoadSprite("features/ad_mud"), 1015},
                      {LoadSprite("features/ad_turnip"), 1016},
                      {LoadSprite("common/guide"), 1017}};

  const auto bar = Bar(board.body, BottomStrip(76, 86, 200));
  network->progress = bar->fill;
  network->countdown_text = bar->text;
  Label(board.body, {"common", 1011}, BottomStrip(56, 6), {.size = kSmallText, .color = kQuiet});
}

}  // namespace marl
