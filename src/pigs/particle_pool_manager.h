// A pool of small effects: the petting hearts, or the bubbles that pop up over a pig.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace marl {

// Hides its object some time after it was shown; never with a time of 0.
class PigSystem_ParticleManager : public Component {
 public:
  explicit PigSystem_ParticleManager(float hide_seconds = 0) : SetHideTime(hide_seconds) {}
  float SetHideTime;

 private:
  void OnEnable() override;
};

// What the pool needs of an entry that is a bubble.
class PooledBubble : public Component {
 public:
  static constexpr int kPoints = 99;  // other ids are pictures, from 1

  virtual void GetSpriteID(int id, const std::string& pointNum) = 0;
};

// Where a bubble stands on its pig, in the pig's own space: always centred across it, `height` up and `depth` along its
// length.
struct BubblePlace {
  float height = 0, depth = 0;
};

// Its children at the start are its first entries. An entry is free while it is hidden.
class PigSystem_ParticlePoolManager : public Component {
 public:
  std::function<Object&(Object& pool)> AddNewParticleObject;

  void ShowParticle(Vec3 pos);
  // The index of a free entry, new if need be.
  int CheckFeedbackParticleNum();
  // Both show an entry over a pig, unless it is busy or the pig has a bubble already. They return the bubble.
  Ref<PooledBubble> ShowPtParticle(BubblePlace place, int id, Object& pig, int feedbackId,
                                   const std::string& pointNum) {
    return Show(place, id, pig, feedbackId, pointNum, 2);
  }
  Ref<PooledBubble> PigControlLikeEatParticle(BubblePlace place, int id, Object& pig, int feedbackId) {
    return Show(place, id, pig, feedbackId, "", 4);
  }

 private:
  void Awake() override;
  bool IsFree(int index) const;
  Ref<PooledBubble> Show(BubblePlace place, int id, Object& pig, int feedbackId, const std::string& pointNum,
                         int max_children);

  std::vector<Ref<Object>> particleObject;
  int handParticleID = 0, particleID = 0;
};

}  // namespace marl
