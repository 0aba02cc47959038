#include <gtest/gtest.h>

#include "hunt/aim_control.h"

namespace marl {
namespace {

TEST(Aim, APanTurnsTheRigButNeverOffTheField) {
  const struct {
    Vec2 from, pan;
    float speed;
    Vec2 to;  // pitch and yaw
  } cases[] = {
      {{10, 0}, {-4, 3}, 1, {7, 356}},      // left and up
      {{10, 0}, {400, 0}, 1, {10, 25}},     // a flick counts as the longest pan
      {{10, 40}, {20, 0}, 1, {10, 50}},     // the right edge
      {{10, 315}, {-20, 0}, 1, {10, 310}},  // the left edge
      {{10, 0}, {1, 0}, 200, {10, 310}},    // far round, it lands on the other side
      {{2, 0}, {0, 20}, 1, {355, 0}},       // the sky
      {{25, 0}, {0, -20}, 1, {30, 0}},      // the feet
      {{0, 0}, {25, -25}, 6, {150, 150}},   // the limits hold only strictly between them
      {{0, 0}, {-10, 0}, 5, {0, 310}},      // an angle on a limit stays
  };
  for (const auto& one : cases) {
    const Vec3 turned = AImControl::Turned(Vec3(one.from, 0), one.pan, one.speed);
    EXPECT_NEAR(turned.x, one.to.x, 1e-3f);
    EXPECT_NEAR(turned.y, one.to.y, 1e-3f);
  }
}

}  // namespace
}  // namespace marl
