/*
 * Drives the popup stack through openings and closings and checks what a player would meet: the
 * order of the canvas's children, the object a touch at the screen's centre hits, and the popup's
 * final scale. The popup tests add hidden panels to the shared canvas, hand them to the stack and
 * run frames where an animation has to advance. The last test stands apart and checks the camera's
 * viewport as the screen changes shape.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/touch.h"
#include "ui/kit/camera_crop.h"
#include "ui/popups/common_animation.h"
#include "ui/theme.h"

namespace marl {
namespace {

class PopupStack : public testing::Test {
 protected:
  void TearDown() override { Application::Shutdown(); }

  Object& AddPopup(const char* name) {
    return theme::Hidden(theme::Panel(canvas, name, theme::Size(400, 400)))->object();
  }
  // Lists the active children in sibling order, each followed by a space, so a hidden popup or
  // dimmer drops out and the expected strings end in a space.
  std::string Order() {
    std::string names;
    for (const Object* child : canvas.Children()) names += child->ActiveSelf() ? child->name + " " : "";
    return names;
  }

  Object& canvas = theme::ScreenCanvas();
  CommonAnimation& stack = CommonAnimation::Instance();
};

TEST_F(PopupStack, TheDimmerGoesBeneathTheTopPopupAndTheBlockerOverIt) {
  theme::Group(canvas, "Hud");
  Object &lower = AddPopup("Lower"), &upper = AddPopup("Upper");
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* order;
    bool settles = true;
  };
  // The steps share one stack, so each starts from what the one before it left and none can be
  // moved alone.
  const Step steps[] = {
      {"the first popup", [&] { stack.PopUp(lower); }, "Hud BGdefend Lower "},
      {"a second, while it grows", [&] { stack.PopUp(upper, true, false, {}, false, 0); },
       "Hud Lower BGdefend Upper BGdefentRepaetTap ", false},
      {"the second open", [] {}, "Hud Lower BGdefend Upper "},
      {"the first again, which keeps its place", [&] { stack.PopUp(lower); }, "Hud Lower BGdefend Upper "},
      {"the second closed", [&] { stack.PopDown(upper); }, "Hud BGdefend Lower "},
      {"the dimmer taken away", [&] { stack.CloseBGDefend(); }, "Hud Lower "},
      {"the dimmer shown again, where it was parked", [&] { stack.AdjustBGSliblingIndex(0); }, "Hud Lower "},
      {"the dimmer placed again", [&] { stack.DefendEvent(); }, "Hud BGdefend Lower "},
      {"and put one further down", [&] { stack.AdjustBGSliblingIndex(-1); }, "BGdefend Hud Lower "},
      {"the last closed", [&] { stack.PopDown(lower); }, "Hud "},
  };
  for (const Step& step : steps) {
    step.act();
    if (step.settles) RunFor(1);
    EXPECT_EQ(Order(), step.order) << "after " << step.what;
  }
}

TEST_F(PopupStack, TheBlockerLiesOverAMovingPopupWhereverItsParentStands) {
  for (const char* name : {"Sky", "Hud", "Bar"}) theme::Group(canvas, name);
  Object& popup = AddPopup("Popup");
  const auto hit = [] { return Touch::HitTest(Screen::Size() / 2.f).target->name; };
  stack.PopUp(popup);
  RunFrame();
  EXPECT_EQ(hit(), "BGdefentRepaetTap");
  RunFor(1);
  EXPECT_EQ(hit(), "Popup");
  stack.PopDown(popup);
  RunFrame();
  EXPECT_EQ(hit(), "BGdefentRepaetTap");
}

TEST_F(PopupStack, APopupThatAnimatesItselfTakesTheDimmerAlongWhenItCloses) {
  Object &lower = AddPopup("Lower"), &own = AddPopup("Own");
  stack.PopUp(lower);
  RunFor(1);
  stack.OutPopUp(own, true, false);
  stack.FinishOutPopUp();
  EXPECT_EQ(Order(), "Lower BGdefend Own ");
  stack.OutPopDown(own, true);
  EXPECT_EQ(Order(), "Lower BGdefend Own BGdefentRepaetTap ");
  // Placed while Own was still on the stack, the dimmer now goes beneath Lower, not over it.
  stack.FinishOutPopDown();
  EXPECT_EQ(Order(), "BGdefend Lower ");

  stack.OutPopDown(lower, true);
  stack.FinishOutPopDown();
  EXPECT_EQ(Order(), "");
  // The popup last handed over is closed again by every finish.
  stack.PopUp(lower);
  RunFor(1);
  // Lower is still the popup last given to OutPopDown, so this finish closes it though PopUp
  // opened it.
  stack.FinishOutPopDown();
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(stack.RecordList.empty());
}

TEST_F(PopupStack, APopupDestroyedWhileOpeningLeavesNothingInTheWay) {
  Object& popup = AddPopup("Popup");
  // The callback fails the test if it runs, since the popup is destroyed one frame into its
  // opening.
  stack.PopUp(popup, true, false, [] { ADD_FAILURE(); });
  RunFrame();
  Destroy(popup);
  RunFor(1);
  EXPECT_FALSE(Touch::HitTest(Screen::Size() / 2.f).target);
}

TEST_F(PopupStack, APopupOpenedAgainBeforeItsShrinkEndsStaysOpen) {
  Object& popup = AddPopup("Popup");
  // One reopens from the closing's own callback, the other one frame into the shrink.
  const std::function<void(Action)> closings[] = {
      [&](Action open) { stack.PopDown(popup, true, open); },
      [&](Action open) {
        stack.PopDown(popup);
        RunFrame();
        open();
      },
  };
  for (const auto& close : closings) {
    stack.PopUp(popup);
    RunFor(1);
    close([&] { stack.PopUp(popup); });
    RunFor(1);
    EXPECT_EQ(Order(), "BGdefend Popup ");
    EXPECT_EQ(popup.LocalScale(), Vec3(1));
    // Closed again so that the second way also starts from a closed popup.
    stack.PopDown(popup);
    RunFor(1);
  }
}

TEST_F(PopupStack, CamerasAreLetterboxedOutsideTheAllowedShapes) {
  const auto camera = Camera::CreateMain(Vec3(0), kForward);
  camera->object().Add<CameraCrop>();
  Screen::SetSize(1024, 768);
  // 1024 by 768 is 4:3, and 0.75 of the height leaves a 16:9 picture: 1024 by 576.
  EXPECT_FLOAT_EQ(camera->viewport.height, 0.75f);
  Screen::SetSize(2500, 1000);
  // 0.867 of 2500 is about 2167, so the picture stops near 2.17 to 1.
  EXPECT_NEAR(camera->viewport.width, 0.867f, 1e-3);
  Screen::SetSize(1280, 720);
  EXPECT_EQ(camera->viewport, (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace marl
