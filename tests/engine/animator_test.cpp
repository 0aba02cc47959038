/*
 * Drives an Animator on a model with one bone and checks its states, clips, events and lifetime. A
 * test sets the integer "State" and runs frames; the controller picks the state, its clip moves
 * the bone's x, and enter and exit listeners write to a shared log. The bone rests at x = 1, so
 * its position tells which clip is acting and how strongly.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

using testing::ElementsAre;

// The two keys are one second apart, so seconds and normalized time agree: Slide from 0 to 4
// stands at 1 after 0.25 s.
ClipPtr Slide(std::string name, float from, float to, bool loop = false, std::string path = "Bone") {
  return MakeClip(
      AnimationClip{.name = std::move(name), .loop = loop}.Move(std::move(path), {{0, {from, 0, 0}}, {1, {to, 0, 0}}}));
}

class AnimatorTest : public testing::Test {
 protected:
  // The values are positions in the controller's state list in SetUp, so both must keep the same
  // order.
  enum State { kIdle, kWalk, kAngry, kTouchIn, kTouch };

  void SetUp() override {
    animator->SetController(MakeNumberedController("State", {{"idle"},
                                                             {"walk"},
                                                             {.name = "angry", .next = "idle"},
                                                             {.name = "touch_in", .next = "touch", .plays_out = true},
                                                             {"touch"}}));
    // The other states have no clip, which is why the bone goes back to rest in idle.
    animator->SetClips({Slide("walk", 10, 10, true), Slide("angry", 0, 4)});
    animator->on_enter.Add(kForever, [this](const std::string& state) { log.push_back("+" + state); });
    animator->on_exit.Add(kForever, [this](const std::string& state) { log.push_back("-" + state); });
    // The first frame enters idle; clearing the log afterwards leaves each test with its own
    // changes only.
    RunFrame();
    log.clear();
  }
  void TearDown() override { Application::Shutdown(); }

  void Ask(State state, float seconds) {
    animator->SetInteger("State", state);
    RunFor(seconds);
  }

  Object& root = Object::Create("Model");
  Object& bone = root.AddChild("Bone", {1, 0, 0});
  Ref<Animator> animator = root.Add<Animator>();
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, OneShotLeavesByItselfAndItsExitListenerSteers) {
  animator->on_exit.Add(kForever, [this](const std::string& state) {
    // Setting the integer during the exit replaces the planned return to idle, so the log goes
    // straight to walk.
    if (state == "angry") animator->SetInteger("State", kWalk);
  });
  Ask(kAngry, 0.9f);
  EXPECT_EQ(animator->StateName(), "angry");
  RunFor(3);
  EXPECT_THAT(log, ElementsAre("-idle", "+angry", "-angry", "+walk"));
}

TEST_F(AnimatorTest, ExitFiresOnInterruption) {
  Ask(kAngry, 0.3f);
  Ask(kIdle, 0.1f);
  EXPECT_THAT(log, ElementsAre("-idle", "+angry", "-angry", "+idle"));
}

TEST_F(AnimatorTest, StateThatPlaysOutYieldsOnlyToOthers) {
  Ask(kTouchIn, 0.1f);
  Ask(kTouch, 0.8f);
  // Only 0.9 s have passed. The request for touch, which is the state's own next, waits until it
  // has played out.
  EXPECT_EQ(animator->StateName(), "touch_in");
  RunFor(0.2f);
  EXPECT_EQ(animator->StateName(), "touch");
  Ask(kTouchIn, 0.1f);
  // Walk is not the next state, so it cuts in after 0.1 s.
  Ask(kWalk, 0.1f);
  EXPECT_EQ(animator->StateName(), "walk");
}

TEST_F(AnimatorTest, CrossFadesAndReturnsToRest) {
  Ask(kWalk, 0.1f);
  // The cross-fade is still mixing the rest position 1 with the 10 of walk.
  EXPECT_THAT(bone.LocalPosition().x, testing::AllOf(testing::Gt(2), testing::Lt(9)));
  RunFor(2.4f);
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 10);
  // Time counts whole laps of a looping clip: 2.5 s of a one-second clip give 2.5, not 0.5.
  EXPECT_NEAR(animator->NormalizedTime(), 2.5, 0.02);
  animator->OverrideClip("walk", Slide("other", 7, 7));
  RunFrame();
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 7);
  Ask(kIdle, 0.5f);
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, HoldsAPoseAtSpeedZero) {
  // Without a controller, Play finds the clip by name, and at speed 0 its second argument alone
  // sets the pose. A time of 7 is past the end of a clip that does not loop, so the last key, 4,
  // holds.
  animator->SetController(nullptr);
  animator->speed = 0;
  animator->Play("angry", 0.25f);
  RunFor(1);
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 1);
  animator->Play("angry", 7);
  RunFrame();
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 4);
  animator->Play("no such state");
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(AnimatorTest, TriggersAreUsedOnceAndEventsFireEachLap) {
  animator->SetController(MakeController(
      {.states = {{"rest"}, {"go"}}, .transitions = {{"rest", "go", {"Kick"}}, {"go", "rest", {"Kick"}}}}));
  animator->SetClips({MakeClip({.name = "go", .length = 0.5f, .loop = true, .events = {{0, "a"}, {0.5f, "b"}}})});
  animator->on_clip_event.Add(kForever, [this](const std::string& name) { log.push_back(name); });
  // Both transitions wait for Kick. Were it not used up by the first, the second would lead
  // straight back to rest.
  animator->SetTrigger("Kick");
  RunFor(1.2f);
  // Laps start at 0, 0.5 and 1.0 s, and the event at the end of one lap comes before the one at
  // the start of the next.
  EXPECT_THAT(log, ElementsAre("+rest", "-rest", "+go", "a", "b", "a", "b", "a"));
}

TEST_F(AnimatorTest, DisablingPausesButDeactivatingResets) {
  Ask(kWalk, 0.5f);
  const float time = animator->NormalizedTime();
  animator->SetEnabled(false);
  RunFor(1);
  EXPECT_EQ(animator->NormalizedTime(), time);
  animator->SetEnabled(true);
  // Switching the object off drops the state as well, so it starts again in idle although walk was
  // asked for last.
  root.SetActive(false);
  root.SetActive(true);
  RunFrame();
  EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, ListenersMayPullItAwayMidStep) {
  // Listeners run in the middle of a step, so the animator has to cope with its object being
  // switched off, or below even destroyed, before the call returns.
  const int listener = animator->on_exit.Add(kForever, [this](const std::string&) { root.SetActive(false); });
  Ask(kWalk, 0.1f);
  EXPECT_EQ(animator->StateName(), "");
  animator->on_exit.Remove(listener);
  root.SetActive(true);
  animator->on_enter.Add(kForever, [this](const std::string&) { DestroyImmediate(root); });
  RunFor(0.1f);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, SkinBonesWaitForDrawingUnlessTheyCarrySomething) {
  root.AddChild("Body").Add<SkinnedMeshRenderer>()->bones = {bone};
  Ask(kWalk, 0.5f);
  // Bones used only for skinning are not written each frame; the pose is held back until
  // FinishPoses.
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 1);
  Animator::FinishPoses();
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 10);
  // A child has to follow its bone, so from here on the bone moves without FinishPoses.
  bone.AddChild("Arrow");
  Ask(kIdle, 0.5f);
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, ACopyMovesItsOwnBones) {
  Ask(kWalk, 0.5f);
  Object& copy = Instantiate(root);
  copy.Get<Animator>()->SetInteger("State", kIdle);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(copy.Child(0).LocalPosition().x, 1);
  // The copy's return to idle must not reach the original's bone, which is still walking.
  EXPECT_FLOAT_EQ(bone.LocalPosition().x, 10);
}

}  // namespace
}  // namespace marl
