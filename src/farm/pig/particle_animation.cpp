/*
 * Runs one showing of a bubble: GetSpriteID picks and sizes a picture or the points text, Play
 * fades it in and out, and Hide returns it to the pool. The id set first decides which graphic the
 * later steps touch. A second, separate effect stops and destroys itself after a delay.
 */
#include "farm/pig/particle_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/camera_controller.h"

namespace marl {

namespace {

// Where each kind of bubble floats over its pig, and how large its picture or text is.
struct BubbleLayout {
  float height, scale;
};

BubbleLayout LayoutOf(int id) {
  switch (id) {
    case 1: return {0.23f, 0.007707637f};
    case 2: return {0.23f, 0.007574357f};
    case 3:
    case 6: return {0.097f, 0.009323085f};
    case 4: return {0.097f, 0.009745662f};
    case 5: return {0.097f, 0.01f};
    default: return {0.097f, 0.04042225f};
  }
}

}  // namespace

void Farm_ParticleAnimation::GetSpriteID(int id, const std::string& pointNum) {
  reactionId = id;
  PointText->object().SetActive(id == kPoints);
  ReactionObj->object().SetActive(id != kPoints);
  PointText->SetText("+" + pointNum);
  // Ids count from 1: liking 1 takes sprite 0, the refusal, 6, takes sprite 5.
  if (id != kPoints) ReactionObj->SetSprite(reactions.EatFoodReactionSprite.at(id - 1));
  const BubbleLayout layout = LayoutOf(id);
  MainCanvan->SetLocalPosition({0.007f, layout.height, 0});
  Shown().object().SetLocalScale(layout.scale);
}

Graphic& Farm_ParticleAnimation::Shown() const {
  return reactionId == kPoints ? static_cast<Graphic&>(*PointText) : *ReactionObj;
}

Task<> Farm_ParticleAnimation::Play() {
  co_await TweenAlpha(Shown(), 1, reactions.ShowTime);
  co_await TweenAlpha(Shown(), 0, 0.1f);
  // Noted before Hide, since a bubble back in the pool may be given another id.
  const bool was_picture = reactionId != kPoints;
  Hide();
  if (was_picture) Farm_TutorialAnimation::Instance->SetPigEatTutorialAnimationEnd();
}

void Farm_ParticleAnimation::CloseAnimationSystem() {
  Shown().SetAlpha(0);
  Hide();
}

void Farm_ParticleAnimation::Hide() {
  object().SetActive(false);
  Shown().object().SetActive(false);
  KillTweens(Shown().object());
  // Leaving the pig's object is also how NotEatAniClose can tell that the bubble is no longer that
  // pig's.
  object().SetParent(pool);
  Farm_SetObjectTransform::SetNewTransform(object(), Vec3(0), Vec3(0));
}

void Farm_ParticleAnimation::LateUpdate() {
  const Vec3 camera = Rovo_CameraController::Instance->Cam->object().Position();
  object().LookAt(10.f * (object().Position() - camera), kUp);
}

// With the default times the object goes 6 seconds after it is enabled: 4 until the stop, then 2
// more.
Task<> Farm_BornParticleEffectControl::Fade() {
  if (stopControl) co_return;
  co_await Seconds(SetStopEffectTime);
  Self->Stop();
  co_await Seconds(DeleteTime);
  Destroy(object());
}

}  // namespace marl
