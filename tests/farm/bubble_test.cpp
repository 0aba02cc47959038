/*
 * Checks the bubble that floats over a pig: its place and size for each kind, then its life from
 * showing to its return to the pool. GetSpriteID sets up the kind, activation starts the show, and
 * simulated frames carry it on.
 */
#include "farm/farm_layout.h"
#include "farm/pig/particle_animation.h"
#include "tests/pigs/stage_fixture.h"

namespace marl {
namespace {

class BubbleTest : public StageTest {
 protected:
  Farm_ParticleAnimation& NewBubble() {
    const LayoutScope scope;
    Object& pool = Object::Create("Pool");
    return *BuildBubble(pool).Get<Farm_ParticleAnimation>();
  }
};

TEST_F(BubbleTest, EachKindFloatsAtItsOwnHeightAndSize) {
  // One bubble serves for all kinds in turn, so each call must replace the height and scale left
  // by the last. Kind 99 comes last and leaves its text for the final check.
  Farm_ParticleAnimation& bubble = NewBubble();
  const struct {
    int id;
    float height, scale;
  } kinds[] = {{1, 0.23f, 0.007707637f},  {2, 0.23f, 0.007574357f}, {3, 0.097f, 0.009323085f},
               {4, 0.097f, 0.009745662f}, {5, 0.097f, 0.01f},       {6, 0.097f, 0.009323085f},
               {99, 0.097f, 0.04042225f}};
  for (const auto& [id, height, scale] : kinds) {
    bubble.GetSpriteID(id, "7");
    const Object& shown = id == 99 ? bubble.PointText->object() : bubble.ReactionObj->object();
    EXPECT_TRUE(shown.ActiveSelf()) << id;
    EXPECT_EQ(bubble.MainCanvan->LocalPosition(), Vec3(0.007f, height, 0)) << id;
    EXPECT_EQ(shown.LocalScale(), Vec3(scale)) << id;
  }
  EXPECT_EQ(bubble.PointText->GetText(), "+7");
}

TEST_F(BubbleTest, ItRisesOverTheShowTimeThenFadesInATenthAndLooksAwayFromTheCamera) {
  Farm_ParticleAnimation& bubble = NewBubble();
  const Ref<Object> pool = bubble.object().Parent();
  bubble.reactions.ShowTime = 1;
  bubble.GetSpriteID(99, "2");
  bubble.object().SetParent(nullptr);
  bubble.object().SetPosition({1, 0.5f, 2});
  bubble.object().SetActive(true);
  const auto alpha = [&] { return bubble.PointText->color.a; };

  RunFor(0.5f);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  const Vec3 camera = stage_.rig->Cam->object().Position();
  // The bubble faces a point ten times its offset from the camera, measured from the world's
  // origin, so its own position is subtracted to get the direction.
  const Vec3 wanted = Normalized(10.f * (bubble.object().Position() - camera) - bubble.object().Position());
  EXPECT_NEAR(glm::distance(bubble.object().Forward(), wanted), 0, 1e-4f);

  RunFor(0.5f - 1 / 60.f);
  EXPECT_GT(alpha(), 0.9f);
  // This ends about halfway through the fade; the next run covers the other half with two frames
  // to spare.
  RunFor(1 / 60.f + 0.05f);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 0.9f);
  EXPECT_TRUE(bubble.object().ActiveSelf());
  RunFor(0.05f + 2 / 60.f);
  EXPECT_FALSE(bubble.object().ActiveSelf());
  EXPECT_EQ(bubble.object().Parent(), pool);
}

}  // namespace
}  // namespace marl
