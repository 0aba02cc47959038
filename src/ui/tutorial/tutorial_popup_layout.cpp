#include "ui/theme.h"
#include "ui/tutorial/tutorial_popup_controller.h"

namespace marl {

Ref<TutorialPopopController> BuildTutorialPopup(Object& parent) {
  using namespace theme;
  const auto tutorial = Group(parent, "TutorialPopup").Add<TutorialPopopController>();
  tutorial->cover = Group(tutorial, "Tutorial");
  Object& popup = *(tutorial->popup = Group(tutorial->cover, "Balloon", Bottom(0, 50, 1640, 520)));

  const auto balloon = Panel(popup, "Speech", BottomRight(0, 30, 1230, 400));
  Icon(balloon, "common/speech_tail", Left(-54, -10, 64, 80));
  tutorial->message_text = Label(balloon, "", Fill({60, 76, 60, 40}), {.size = 48});
  tutorial->button = RoundButton(balloon, "Btn_Next", kMain, "common/next", BottomRight(-40, -44, 128, 128));
  // The balloon is as good a thing to tap as its button.
  Tappable(balloon, [next = tutorial->button] {
    if (next->IsInteractable()) next->Click();
  })->DropFeedback();

  Object& guide = Icon(popup, "common/guide", BottomLeft(-20, 0, 420, 500))->object();
  TweenLocalRotate(guide.SetLocalEuler({0, 0, -2}), {0, 0, 2}, 1.2f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
  return tutorial;
}

}  // namespace marl
