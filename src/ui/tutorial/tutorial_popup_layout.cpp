#include "ui/overlay/overlay_places.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_popup_controller.h"

namespace marl {

Ref<TutorialPopopController> BuildTutorialPopup(Object& parent) {
  using namespace theme;
  const auto tutorial = Group(parent, "TutorialPopup").Add<TutorialPopopController>();
  tutorial->cover = Group(tutorial, "Tutorial");
  // Low and to the right, so that what the guide talks about, in the middle of the screen or at its left, stays in
  // view: a new piglet on the farm. Lessons about what lies low raise it.
  Object& popup = *(tutorial->popup = Group(tutorial->cover, "Balloon", BottomRight(-20, 0, 1560, 400)));

  const auto balloon = Panel(popup, "Speech", BottomRight(0, 50, 1260, 310));
  Icon(balloon, "common/speech_tail", Left(-54, -10, 64, 80));
  tutorial->message_text = Label(balloon, "", Fill({60, 56, 60, 56}), {.size = 48});
  tutorial->button = RoundButton(balloon, "Btn_Next", kMain, "common/next", BottomRight(-40, -44, 128, 128));
  // The balloon is as good a thing to tap as its button.
  Tappable(balloon, [next = tutorial->button] {
    if (next->IsInteractable()) next->Click();
  })->DropFeedback();

  Object& guide = Icon(popup, "common/guide", BottomLeft(0, 0, 300, 380))->object();
  TweenLocalRotate(guide.SetLocalEuler({0, 0, -2}), {0, 0, 2}, 1.2f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
  return tutorial;
}

// High and to the left, leaving the right-hand column and everything below the top row in view.
void RaiseBalloon(TutorialPopopController& tutorial) {
  RectOf(tutorial.popup).Place(theme::TopLeft(20, -10, 1560, 400));
}

// Just under the owner's status pill, so that it shows: with room to spare for the reveal's overshoot.
void HangBalloonBelowStatus(TutorialPopopController& tutorial) {
  constexpr float kOvershootRoom = 12;
  RectOf(tutorial.popup).Place(theme::TopLeft(20, -(overlay_place::kStatusBottom + kOvershootRoom), 1560, 400));
}

}  // namespace marl
