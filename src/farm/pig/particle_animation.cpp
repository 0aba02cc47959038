#include "farm/pig/particle_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/camera_controller.h"

namespace marl {

void Farm_ParticleAnimation::GetSpriteID(int id, const std::string& pointNum) {
  reactionId = id;
  PointText->object().SetActive(id == kPoints);
  ReactionObj->object().SetActive(id != kPoints);
  PointText->SetText("+" + pointNum);
  if (id != kPoints) ReactionObj->SetSprite(reactions.EatFoodReactionSprite.at(id - 1));
}

Graphic& Farm_ParticleAnimation::Shown() const {
  return reactionId == kPoints ? static_cast<Graphic&>(*PointText) : *ReactionObj;
}

Task<> Farm_ParticleAnimation::Play() {
  Shown().SetAlpha(0);
  TweenScale(Shown().object().SetLocalScale(0.3f), Vec3(1), 0.35f).SetEase(Ease::kOutBack);
  // It is readable at once, and stays for most of its time.
  co_await TweenAlpha(Shown(), 1, reactions.ShowTime).SetEase(Curve{{0, 0}, {0.08f, 1}, {1, 1}});
  co_await TweenAlpha(Shown(), 0, 0.1f);
  const bool was_picture = reactionId != kPoints;
  CloseAnimationSystem();
  if (was_picture) Farm_TutorialAnimation::Instance->SetPigEatTutorialAnimationEnd();
}

void Farm_ParticleAnimation::CloseAnimationSystem() {
  object().SetActive(false);
  KillTweens(Shown().object());
  object().SetParent(pool);
  Farm_SetObjectTransform::SetNewTransform(object(), Vec3(0), Vec3(0));
}

void Farm_ParticleAnimation::LateUpdate() {
  object().SetRotation(Rovo_CameraController::Instance->Cam->object().Rotation());
}

Task<> Farm_BornParticleEffectControl::Fade() {
  if (stopControl) co_return;
  co_await Seconds(SetStopEffectTime);
  Self->Stop();
  co_await Seconds(DeleteTime);
  Destroy(object());
}

}  // namespace marl
