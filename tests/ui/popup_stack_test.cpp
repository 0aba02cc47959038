#include <gtest/gtest.h>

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
  std::string Order() {
    std::string names;
    for (const Object* child : canvas.Children()) names += child->ActiveSelf() ? child->name + " " : "";
    return names;
  }

  Object& canvas = theme::ScreenCanvas();
  CommonAnimation& stack = CommonAnimation::Instance();
};

TEST_F(PopupStack, TheDimmerStaysDirectlyBeneathTheTopPopup) {
  theme::Group(canvas, "Hud");
  Object &lower = AddPopup("Lower"), &upper = AddPopup("Upper");
  stack.PopUp(lower);
  RunFor(1);
  EXPECT_EQ(Order(), "Hud BGdefend Lower ");

  stack.PopUp(upper);
  EXPECT_EQ(Order(), "Hud Lower BGdefend Upper BGdefentRepaetTap ");
  RunFor(1);
  stack.PopDown(upper);
  RunFor(1);
  EXPECT_EQ(Order(), "Hud BGdefend Lower ");

  stack.PopDown(lower);
  RunFor(1);
  EXPECT_EQ(Order(), "Hud ");
}

TEST_F(PopupStack, APopupDestroyedWhileOpeningLeavesNothingInTheWay) {
  Object& popup = AddPopup("Popup");
  stack.PopUp(popup, true, false, [] { ADD_FAILURE(); });
  RunFrame();
  Destroy(popup);
  RunFor(1);
  EXPECT_FALSE(Touch::HitTest(Screen::Size() / 2.f).target);
}

TEST_F(PopupStack, AClosingHandlerMayOpenTheSamePopupAgain) {
  Object& popup = AddPopup("Popup");
  stack.PopUp(popup);
  RunFor(1);
  stack.PopDown(popup, true, [&] { stack.PopUp(popup); });
  RunFor(1);
  EXPECT_EQ(Order(), "BGdefend Popup ");
}

TEST_F(PopupStack, CamerasAreLetterboxedOutsideTheAllowedShapes) {
  const auto camera = Camera::CreateMain(Vec3(0), kForward);
  camera->object().Add<CameraCrop>();
  Screen::SetSize(1024, 768);
  EXPECT_FLOAT_EQ(camera->viewport.height, 0.75f);
  Screen::SetSize(2500, 1000);
  EXPECT_NEAR(camera->viewport.width, 0.867f, 1e-3);
  Screen::SetSize(1280, 720);
  EXPECT_EQ(camera->viewport, (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace marl
