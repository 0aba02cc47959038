#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/pigs/map_pig_generate.h"

namespace marl {
namespace {

TEST(CropScreen, TimesNeitherWrapNorGoNegative) {
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(3725), "01:02:05");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(-5), "00:00:00");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(100 * 3600), "100:00:00");
}

TEST(CropScreen, APopupPastTheEdgePullsTheCameraByThePixelsOfAScreen1080High) {
  const struct {
    float overshoot, screen_height, step;
  } kCases[] = {{300, 1080, 0.3f}, {200, 720, 0.3f}, {5, 1080, 0.02f}, {2000, 1080, 1}, {800, 720, 1}};
  for (const auto& c : kCases) {
    EXPECT_NEAR(Map_UImanager::PopupNudge(c.overshoot, c.screen_height), c.step, 1e-5f)
        << c.overshoot << " at " << c.screen_height;
  }
}

TEST(MapDates, AnUnreadableOneEndsABuildingAndBeginsAPairing) {
  Clock::Set(DateTime(2030, 3, 4, 10));
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("2030-03-04 11:00:00"), 3600);
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("soon"), -1);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:01"), 9);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:00"), 10);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("lately"), 0);
}

TEST(MapCamera, APanCountsThePixelsOfAScreen1080HighAndNothingElse) {
  struct Case {
    Vec2 pixels;
    float screen_height, frame_seconds;
    Vec2 step;
  };
  const Case kCases[] = {
      {{30, -60}, 1080, 1 / 60.f, {0.2f, -0.4f}},
      {{20, -40}, 720, 1 / 60.f, {0.2f, -0.4f}},  // the same reach of the hand in a smaller window
      {{30, 0}, 1080, 1 / 30.f, {0.4f, 0}},       // a longer frame moves further
      {{300, -3000}, 1080, 1 / 60.f, {0.5f, -0.5f}},
  };
  for (const Case& c : kCases) {
    const Vec2 step = CameraPinchZoom::PanStep(c.pixels, c.screen_height, c.frame_seconds, 0.5f);
    EXPECT_NEAR(step.x, c.step.x, 1e-5f) << c.pixels.x << " at " << c.screen_height;
    EXPECT_NEAR(step.y, c.step.y, 1e-5f) << c.pixels.y << " at " << c.screen_height;
  }
}

}  // namespace
}  // namespace marl
