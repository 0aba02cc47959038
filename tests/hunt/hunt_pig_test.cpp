#include <gtest/gtest.h>

#include "hunt/hunt_pig_controller.h"

namespace marl {
namespace {

TEST(HuntPig, APigThatHasArrivedWalksOnUnlessItStandsOrFlees) {
  using Pig = HuntPigController;
  const struct {
    bool stopped;
    float distance;
    Pig::Gait gait;
    bool fleeing, walks_on;
  } cases[] = {
      {false, 0.05f, Pig::kWalking, false, true},  // at the spot, still moving
      {true, 0.5f, Pig::kWalking, false, true},    // stopped short of it within its stopping distance
      {true, 0.5f, Pig::kRunning, false, true},    {false, 0.5f, Pig::kWalking, false, false},  // on its way
      {true, 0.05f, Pig::kStanding, false, false}, {true, 0.05f, Pig::kRunning, true, false},   // at its exit
  };
  for (const auto& one : cases) {
    EXPECT_EQ(Pig::PicksNewSpot(one.stopped, one.distance, one.gait, one.fleeing), one.walks_on)
        << one.stopped << " " << one.distance << " " << one.gait << " " << one.fleeing;
  }
}

}  // namespace
}  // namespace marl
