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
  tutorial->message_text = Label(balloon, "", Fill({60, 92, 60, 36}), {.size = 44});
  tutorial->button = RoundButton(balloon, "Btn_Next", kMain, "common/next", BottomRight(-40, -44, 128, 128));

  Object& guide = Icon(popup, "common/guide", BottomLeft(-20, 0, 420, 500))->object();
  TweenLocalRotate(guide.SetLocalEuler({0, 0, -2}), {0, 0, 2}, 1.2f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
  return tutorial;
}

}  // namespace marl
