// Where the spotlight's mask reaches, and where its arrow points from.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "ui/kit/camera_crop.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {
namespace {

class Spotlight : public testing::Test {
 protected:
  void TearDown() override { Application::Shutdown(); }

  // The screen gets its size before the spotlight is built, and Instance is read after a frame has
  // run.
  static TutorialFocusController& Build(int width, int height) {
    Screen::SetSize(width, height);
    BuildSpotlight(theme::ScreenCanvas());
    RunFrame();
    return *TutorialFocusController::Instance;
  }
  static MaskControl Square(Vec2 place, Vec2 size) {
    MaskControl mask(ShapeType::Square);
    mask.Pos = Vec3(place, 0);
    mask.Size = size;
    return mask;
  }
};

TEST_F(Spotlight, TheMaskCoversTheScreenButTheHole) {
  // The reach is half the mask's extent around the centre, in canvas units. On 2400 by 1080 it is
  // exactly half the screen; on 1280 by 720 it goes beyond.
  const struct {
    glm::ivec2 screen;
    Vec2 hole, reach;
  } cases[] = {
      {{1280, 720}, {300, -200}, {1218, 562.5f}},
      {{2400, 1080}, {300, -200}, {1200, 540}},
      {{1920, 1080}, {900, 0}, {960, 540}},  // a hole that pokes out on the right
  };
  for (const auto& c : cases) {
    TutorialFocusController& focus = Build(c.screen.x, c.screen.y);
    constexpr Vec2 kHole{200, 100};
    focus.CommonGuide(Square(c.hole, kHole), true, {0, 0});
    RunFrame();
    Vec2 low(1e9), high(-1e9);
    float area = 0;
    for (int cell = 0; cell < 9; ++cell) {
      // Cell 4 is the hole in the middle of the three by three grid.
      if (cell == 4) continue;
      const RectTransform& rect = RectOf(focus.RectImg[cell]);
      const Vec2 size = rect.Size(), middle = rect.AnchoredPosition();
      EXPECT_GE(std::min(size.x, size.y), 0) << cell;
      // A cell squeezed to nothing must not widen the bounds by its position.
      if (size.x * size.y == 0) continue;
      low = glm::min(low, middle - size / 2.f);
      high = glm::max(high, middle + size / 2.f);
      area += size.x * size.y;
    }
    // The cells tile the screen, and the hole's own column and row where it pokes out.
    const Vec2 expected_low = glm::min(-c.reach, c.hole - kHole / 2.f),
               expected_high = glm::max(c.reach, c.hole + kHole / 2.f);
    EXPECT_EQ(low, expected_low) << c.screen.x;
    EXPECT_EQ(high, expected_high) << c.screen.x;
    const Vec2 span = expected_high - expected_low;
    // In the third case the hole ends at 900 + 100 = 1000, past 960, so the span is 1960 by 1080
    // and the cells must sum to 2,116,800 - 20,000 = 2,096,800. A gap or an overlap alone would
    // change that sum.
    EXPECT_FLOAT_EQ(area, span.x * span.y - kHole.x * kHole.y) << c.screen.x;
    Application::Shutdown();
  }
}

TEST_F(Spotlight, TheArrowComesFromAboveATargetAtTheBottomEdge) {
  // At -480 a target 300 high reaches down to -630, below the edge at -540, so there is no room
  // for an arrow under it.
  for (const auto& [height, arrow_above] : {std::pair{0.f, false}, {-480.f, true}}) {
    TutorialFocusController& focus = Build(1920, 1080);
    focus.GuideScale(Square({0, height}, {300, 300}), {100, 100}, true, {0, 0}, std::nullopt, 0.1f);
    RunFor(0.3f);
    ASSERT_TRUE(focus.HintImg->object().ActiveInHierarchy());
    EXPECT_EQ(RectOf(focus.HintImg).AnchoredPosition().y > 0, arrow_above) << height;
    Application::Shutdown();
  }
}

// The camera's projection already counts its letterbox bars, so a world target needs no further scaling.
TEST_F(Spotlight, AWorldTargetIsLitWhereItIsSeenOnEveryScreenShape) {
  for (const auto& [screen, letterboxed] :
       {std::pair{glm::ivec2{1920, 1080}, false}, {glm::ivec2{1440, 1080}, true}, {glm::ivec2{2700, 1080}, true}}) {
    TutorialFocusController& focus = Build(screen.x, screen.y);
    const auto camera = Camera::CreateMain({0, 0, -10}, Vec3(0));
    camera->object().Add<CameraCrop>();
    RunFrame();
    constexpr Vec3 kTarget{3, 2, 0};
    // Square takes a Vec2, so the target's z is dropped and set to 0, which fits here because
    // kTarget lies at z 0.
    focus.CommonGuide(Square(kTarget, {200, 200}), false, {0, 0});
    RunFrame();
    const Vec2 seen(camera->WorldToScreenPoint(kTarget));
    const Vec2 lit = ScreenRect(*focus.RectImg[4]).value().Center();
    EXPECT_NEAR(lit.x, seen.x, 0.5f) << screen.x;
    EXPECT_NEAR(lit.y, seen.y, 0.5f) << screen.x;
    // Confirms that the case has the bars it is meant to have: 1440 by 1080 is narrower than 16:9,
    // and 2700 by 1080 is 2.5 to 1.
    EXPECT_EQ(camera->viewport != Rect(0, 0, 1, 1), letterboxed) << screen.x;
    Application::Shutdown();
  }
}

}  // namespace
}  // namespace marl
