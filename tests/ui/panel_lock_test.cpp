#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "ui/kit/ui_animation_control.h"
#include "ui/kit/ui_lock_control.h"
#include "ui/popups/common_animation.h"
#include "ui/theme.h"

namespace marl {
namespace {

struct Looks {
  bool interactable, takes_taps;
  bool operator==(const Looks&) const = default;
};

// Whether a button is greyed, and whether a touch on it reaches it or falls through to the panel.
Looks LooksOf(Button& button) {
  const Ref<Object> hit = Touch::HitTest(ScreenRect(button.object())->Center()).target;
  return {button.interactable, hit && hit->IsWithin(button.object())};
}

TEST(PanelLock, GreysThePanelsButtonsWhileItGrowsAndFreesThemAtTheEnd) {
  struct Case {
    const char* name;
    Looks growing, open;
  };
  const Case cases[] = {
      {"Btn_Ok", {false, false}, {true, true}},
      // Its picture still takes the taps, but the button does not answer them.
      {"Btn_AdFoodPrompt", {false, true}, {true, true}},
      // Its screen had switched it off, and only its screen switches it on.
      {"Btn_ADBornTime", {false, false}, {false, true}},
      // Handed to SkipControl: the end of the opening leaves its picture as the lock left it.
      {"Btn_Skipped", {false, false}, {true, false}},
  };
  Screen::SetSize(1280, 720);
  Object& panel = theme::Panel(theme::ScreenCanvas(), "Panel", theme::Size(1200, 600))->object();
  std::vector<Ref<Button>> buttons;
  for (int row = 0; const Case& c : cases) {
    buttons.push_back(theme::MainButton(panel, c.name, "", theme::Top(0, -40 - 140.f * row++, 340, 104)));
  }
  buttons[2]->SetInteractable(false);
  panel.Add<UILockControl>();
  RunFor(0.1f);

  UIAnimationControl::SkipControl(buttons[3]->object());
  UIAnimationControl::UIOpenCloseScale(panel, Vec3(1), 0.3f, PopData().SetPopUp.EaseCurve, true);
  RunFor(0.25f);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(LooksOf(*buttons[i]), cases[i].growing) << cases[i].name;
  RunFor(0.1f);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(LooksOf(*buttons[i]), cases[i].open) << cases[i].name;
  Application::Shutdown();
}

}  // namespace
}  // namespace marl
