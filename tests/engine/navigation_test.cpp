/*
 * Walks agents over a flat square of ground and compares where they stand after simulated time.
 * Game time moves on only through RunFrame and RunFor, so a test sets destinations first and then
 * runs the frames. Destinations off the walkable area are expected to lead to its nearest point.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"

namespace marl {
namespace {

class NavigationTest : public testing::Test {
 protected:
  ~NavigationTest() override { Application::Shutdown(); }

  static Ref<NavAgent> Agent(Vec3 position, std::string type = "") {
    return Object::Create("Agent").SetPosition(position).Add<NavAgent>(std::move(type));
  }
  static float Distance(const Ref<NavAgent>& agent, Vec3 point) {
    return glm::distance(agent->object().Position(), point);
  }

  // Centred on the origin, so its edges lie at 10 and -10 in x and z.
  Ref<NavSurface> ground = Object::Create("Ground").Add<NavSurface>("", Vec3(20, 0, 20));
};

TEST_F(NavigationTest, ArrivesInsideItsStoppingDistanceAtAnyPace) {
  for (const auto& [speed, acceleration, stopping] :
       {std::tuple(0.8f, 8.f, 0.f), {4, 8, 1}, {12, 6, 0}, {3, 100, 0.5f}}) {
    const auto agent = Agent({-3, 0, 0});
    // Agents of earlier rounds still stand around the same goal; a zero radius gives this one no
    // size to keep clear of them with.
    agent->radius = 0;
    agent->speed = speed;
    agent->acceleration = acceleration;
    agent->stopping_distance = stopping;
    agent->SetVelocity(kForward * speed / 2.f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    RunFor(10);
    EXPECT_LT(Distance(agent, {3, 0, 0}), std::max(stopping, 0.01f)) << speed;
    // With a stopping distance of 1 the agent must end between 0.8 and 1 from the goal, so
    // stopping far too close fails as well.
    EXPECT_GE(Distance(agent, {3, 0, 0}), stopping * 0.8f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_GT(agent->object().Forward().x, 0);
  }
}

TEST_F(NavigationTest, WalksRoundAHoleAndUpToTheEdge) {
  // Covers x from -1 to 1 and z from -4 to 5, right across the straight way.
  ground->holes = {{-1, -4, 2, 9}};
  ground->Build();
  const auto agent = Agent({-5, 0, 0});
  agent->SetDestination({50, 3, 0});
  for (int frame = 0; frame < 480; ++frame) {
    RunFrame();
    const Vec3 at = agent->object().Position();
    // The hole less 0.01 on each side, so that walking along its very edge passes.
    ASSERT_FALSE(Rect(-0.99f, -3.99f, 1.98f, 8.98f).Contains({at.x, at.z}));
  }
  EXPECT_LT(Distance(agent, {10, 0, 0}), 0.01);
}

TEST_F(NavigationTest, GoesOnFromWhereItIsPutAndLeavesItsObjectAloneWhileDisabled) {
  const auto agent = Agent(Vec3(0));
  agent->base_offset = 0.25f;
  agent->SetDestination({5, 0, 0});
  RunFor(0.2f);
  // Moved through the object, not by Warp: the agent drops to its offset of 0.25 above the ground,
  // then still heads for its old destination.
  agent->object().SetPosition({5, 1, 8});
  RunFrame();
  EXPECT_LT(Distance(agent, {5, 0.25f, 8}), 0.1);
  RunFor(5);
  EXPECT_LT(Distance(agent, {5, 0.25f, 0}), 0.01);

  agent->SetEnabled(false);
  agent->object().SetPosition({0, 2, 0});
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  RunFor(0.2f);
  EXPECT_EQ(Distance(agent, {0, 2, 0}), 0);
  agent->SetEnabled(true);
  // Enabling puts it back on the ground where it stands; the destination refused while disabled is
  // not taken up.
  RunFor(1);
  EXPECT_LT(Distance(agent, {0, 0.25f, 0}), 0.001);
  // Unlike a destination, a warp 30 beyond the edge is refused and not moved to the nearest point.
  EXPECT_FALSE(agent->Warp({40, 0, 0}));
}

TEST_F(NavigationTest, EachTypeHasItsOwnAreaWhichCanBeRebuilt) {
  const auto pen = Object::Create("Pen").SetPosition({0, -1, 0}).Add<NavSurface>("Small", Vec3(4, 0, 4));
  // No surface has the type "Other", so that agent walks on the untyped ground, while the small
  // one stops at the pen's edge, x = 2.
  const auto small = Agent(Vec3(0), "Small"), unknown = Agent({0, 0, 5}, "Other");
  small->SetDestination({9, 0, 0});
  unknown->SetDestination({9, 0, 5});
  RunFor(4);
  EXPECT_LT(Distance(small, {2, -1, 0}), 0.01);
  EXPECT_LT(Distance(unknown, {9, 0, 5}), 0.01);

  pen->size.x = 12;
  pen->Build();
  small->SetDestination({9, 0, 0});
  RunFor(4);
  EXPECT_LT(Distance(small, {6, -1, 0}), 0.01);
  // The point is 3 beyond the edge at 10: a reach of 2 finds nothing, a reach of 4 finds the edge.
  EXPECT_FALSE(NavSurface::SamplePosition({13, 0, 0}, 2));
  EXPECT_NEAR(NavSurface::SamplePosition({13, 0, 0}, 4).value().x, 10, 0.01);
}

TEST_F(NavigationTest, AgentsPassEachOtherHeadOn) {
  const auto a = Agent({-4, 0, 0}), b = Agent({4, 0, 0});
  a->speed = b->speed = 1.5f;
  a->SetDestination({4, 0, 0});
  b->SetDestination({-4, 0, 0});
  float nearest = 100;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrame();
    nearest = std::min(nearest, Distance(a, b->object().Position()));
  }
  EXPECT_GT(nearest, 0.8f);
  EXPECT_LT(Distance(a, {4, 0, 0}) + Distance(b, {-4, 0, 0}), 0.01);
}

TEST_F(NavigationTest, ACrowdCrossingAtOnePointNeverLocks) {
  std::vector<std::pair<Ref<NavAgent>, Vec3>> walkers;
  for (int i = 0; i < 10; ++i) {
    // Goals stand 36 degrees apart on a circle of radius 3 and each agent starts opposite its own,
    // so all ten paths meet in the centre.
    const Vec3 goal = Euler(0, 36.f * i, 0) * kForward * 3.f;
    walkers.emplace_back(Agent(-goal), goal).first->speed = 1;
    walkers.back().first->SetDestination(goal);
  }
  // The straight walk is 6 units at speed 1, which leaves about 14 seconds for giving way.
  RunFor(20);
  for (const auto& [agent, goal] : walkers) EXPECT_LT(Distance(agent, goal), 0.01);
}

}  // namespace
}  // namespace marl
