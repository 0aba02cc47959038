#include <gtest/gtest.h>

#include <numeric>

#include <fmt/ranges.h>

#include "engine/input/devices.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/render/camera.h"
#include "tests/support/drawings.h"

namespace marl {
namespace {

constexpr Vec2 kFrom{400, 360};
constexpr int kMoves = 9;
constexpr float kStep = 300.f / kMoves;

// A glide goes on from the last step of a movement, so the movement before a release must end with a step of one
// frame of 60 a second. A mouse that reports every frame with times of its own, 300 pixels in nine reports, let go one
// report after the last: wherever its reports fall among the frames, and after any rest on its press, the frame
// before the release moves it 300 / 9 pixels.
TEST(ReleaseStep, ATimedFlingEndsWithAWholeFramesStepAtAnyPhaseAndAfterARest) {
  Screen::SetSize(1280, 720);
  Object& camera = Camera::CreateMain({0, 0, -10}, Vec3(0))->object();
  camera.Add<FullscreenTouchLayer>();
  std::vector<float> steps;
  camera.Add<DragGesture>()->moved.Add(camera, [&](Vec2 pixels) { steps.push_back(pixels.x); });

  for (const double rest : {0.0, 0.06, 0.1, 1.0}) {
    for (int tenth = 0; tenth < 10; ++tenth) {
      const double press = tenth / 600.0;  // that share of a frame after a frame's edge
      std::vector<TimedInput> reports{{press, [](double t) { input::MouseDown(input::MouseButton::kLeft, kFrom, t); }}};
      for (int move = 1; move <= kMoves; ++move) {
        const Vec2 to = kFrom + Vec2(kStep * move, 0);
        reports.push_back({press + rest + move / 60.0, [to](double t) { input::MouseMove(to, t); }});
      }
      reports.push_back({press + rest + (kMoves + 1) / 60.0,
                         [](double t) { input::MouseUp(input::MouseButton::kLeft, kFrom + Vec2(300, 0), t); }});
      steps.clear();
      PlayDrawings(60, press + rest + 0.5, reports);
      RunFor(0.5f);
      const std::string name = fmt::format("{:g} s rest, pressed {} tenths of a frame in", rest, tenth);
      ASSERT_FALSE(steps.empty()) << name;
      EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.f), 300, 0.01f) << name;
      EXPECT_NEAR(steps.back(), kStep, 0.01f) << name << ": " << fmt::format("{}", fmt::join(steps, " "));
    }
  }
  Application::Shutdown();
}

}  // namespace
}  // namespace marl
