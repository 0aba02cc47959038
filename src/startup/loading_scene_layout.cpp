/*
 * Puts the title scene together: the farm with its pigs, the director, and one canvas with the
 * logo, buttons, status texts, popups and fade. The director is created before the canvas because
 * the builders write their references into it as they go. The order of building on the canvas is
 * also the order of layers, so the popups come after the buttons and the fade comes last.
 */
#include "content/text/language_manager.h"
#include "startup/fade_controller.h"
#include "startup/loading_game_director_controller.h"
#include "startup/loading_layouts.h"
#include "startup/startup_scenes.h"
#include "startup/title_farm.h"
#include "ui/sound/button_sound_control.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using Director = Loading_GameDirectorController;

void BuildHerd() {
  AddTitlePig("peach", {-3.9f, 0, 0.7f}, 150)->Potter(0.8f);
  AddTitlePig("piglet", {-2.5f, 0, 3}, 170)->Potter(0.7f);
  AddTitlePig("moo", {-5.9f, 0, 3.2f}, 130)->Potter(0.8f);
  AddTitlePig("scarecrow", {0.7f, 0, 4.6f}, 200)->Potter(1);
  AddTitlePig("strawberry", {3.5f, 0, 2.4f}, 215)->Potter(0.8f);
  AddTitlePig("melon", {-3, 0, 6}, 120)->Potter(0.8f);
  // This pig sleeps where it is placed, while the others are set to potter about.
  AddTitlePig("saddleback", {6.3f, 0, 3.6f}, 235)->Play("sleep");
}

void BuildLogo(Object& canvas) {
  Object& logo = Group(canvas, "Logo", Top(0, -30, 900, 470));
  PlateOf(Sign(logo, {"loading", 1000}, Bottom(0, 0, 600, 92))).SetLocalEuler({0, 0, 1.5f});
  Icon(logo, "startup/logo", Top(0, 0, 900, 400));
  // The logo grows from 0.7 to full size once, and kOutBack carries it slightly past 1 before it
  // settles. The swing below turns the same object at the same time, which works because one tween
  // sets scale and the other rotation.
  TweenScale(logo.SetLocalScale(0.7f), Vec3(1), 0.7f).SetEase(Ease::kOutBack);
  TweenLocalRotate(logo.SetLocalEuler({0, 0, -1.2f}), {0, 0, 1.2f}, 2.4f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
}

void BuildButtons(Object& canvas, Ref<Director> director) {
  const auto start = canvas.Add<Loading_ButtonController>();
  start->gameDirectorController = director;
  director->start_button = MainButton(canvas, "Start_Button", {"loading", 1001}, Bottom(0, 110, 480, 144),
                                      [start] { start->Push_Button("start"); });
  // Grows to 1.05 and shrinks back, so one pulse takes 1.6 seconds.
  TweenScale(director->start_button->object(), Vec3(1.05f), 0.8f).SetEase(Ease::kInOutSine).SetLoops(-1, Loop::kYoyo);

  // This tile covers 30 to 220 from the right edge, and the movie tile starts at 240, which leaves
  // a gap of 20.
  director->data_recover_button =
      TileButton(canvas, "Btn_Data", kInfo, "theme/gear", {"loading", 29}, BottomRight(-30, 30, 190, 170),
                 [director] { director->ShowDataItem(true, true); });
  director->play_movie_button = TileButton(canvas, "Btn_Movie", kPink, "theme/play", {"loading", 1002},
                                           BottomRight(-240, 30, 190, 170), {director, &Director::PlayMovie});
}

}  // namespace

void BuildLoadingScene() {
  BuildTitleFarm();
  BuildHerd();
  const auto director = Object::Create("GameDirector").Add<Director>();

  Object& canvas = ScreenCanvas();
  canvas.Add<ButtonSoundControl>();
  canvas.Add<Rovo_LanguageManager>()->CallLanguageFileName = {"loading", "farm", "downloadfile"};
  BuildLogo(canvas);
  BuildButtons(canvas, director);
  director->load_status_text = Named("Status", Caption(canvas, "", Bottom(0, 26, 1000, 66), 42));
  director->version_no_text =
      Named("Version", LeftLabel(Panel(canvas, "Plate", BottomLeft(30, 30, 290, 112)), "", Fill({28, 12}), kSmallText));

  BuildGuidePopup(canvas, director);
  BuildNamePopup(canvas, director);
  BuildDataPopup(canvas, director);
  BuildMigrationPopup(canvas, director);
  BuildDownloadPopup(canvas, director);

  // A layer added to the canvas after this one would not be covered by the fade.
  const auto fade = Shape(canvas, "Fade", {.fill = kPanel});
  // The fade covers the whole screen, so it has to let taps through or the buttons beneath could
  // not be pressed.
  fade->takes_taps = false;
  const auto fading = fade->object().Add<FadeController>();
  fading->fade_speed = 0.04f;
  fading->fade_sec = 0.4f;
  director->fade_layer = fade->object();
}

}  // namespace marl
