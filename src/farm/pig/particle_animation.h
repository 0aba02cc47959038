// The effects over a farm pig: the bubble of its feelings or earnings, and the sparkle of a new arrival.
#pragma once

#include "engine/canvas/text.h"
#include "engine/render/particle_system.h"
#include "pigs/particle_pool_manager.h"

namespace marl {

struct Farm_CreateEatFoodReactionData {
  float ShowTime = 2.2f;
  std::vector<SpritePtr> EatFoodReactionSprite;  // liking 1 to 5, then the refusal
};

// Shows itself for a moment, then returns to the pool.
class Farm_ParticleAnimation : public PooledBubble {
 public:
  Farm_CreateEatFoodReactionData reactions;
  Ref<Object> pool;
  Ref<Object> MainCanvan;
  Ref<Image> ReactionObj;
  Ref<Text> PointText;

  void GetSpriteID(int id, const std::string& pointNum) override;
  void CloseAnimationSystem();

 private:
  void OnEnable() override { StartRoutine(Play()); }
  void LateUpdate() override;
  Task<> Play();
  Graphic& Shown() const;
  void Hide();

  int reactionId = 0;
};

class Farm_BornParticleEffectControl : public Component {
 public:
  Ref<ParticleSystem> Self;
  float SetStopEffectTime = 4, DeleteTime = 2;

 private:
  void OnEnable() override { StartRoutine(Fade()); }
  void OnDisable() override { stopControl = true; }
  Task<> Fade();

  bool stopControl = false;
};

}  // namespace marl
