/*
 * Lends out hidden objects, with being hidden as the mark of a free entry. Hearts take the entries
 * in turn and are skipped when the next one is busy, while a request for a bubble tries two
 * entries and then enlarges the pool.
 */
#include "pigs/particle_pool_manager.h"

namespace marl {

void PigSystem_ParticleManager::OnEnable() {
  if (SetHideTime != 0) DelaySeconds(SetHideTime, [this] { object().SetActive(false); });
}

void PigSystem_ParticlePoolManager::Awake() {
  for (Object* entry : object().Children()) particleObject.emplace_back(entry);
}

// An entry dies with a pig that is shipped while it is showing.
bool PigSystem_ParticlePoolManager::IsFree(int index) const {
  return index < std::ssize(particleObject) && particleObject[index] && !particleObject[index]->ActiveSelf();
}

void PigSystem_ParticlePoolManager::ShowParticle(Vec3 pos) {
  std::erase_if(particleObject, [](const Ref<Object>& entry) { return !entry; });
  if (!IsFree(handParticleID)) return;
  particleObject[handParticleID]->SetLocalPosition(pos).SetActive(true);
  handParticleID = (handParticleID + 1) % std::ssize(particleObject);
}

int PigSystem_ParticlePoolManager::CheckFeedbackParticleNum() {
  if (IsFree(particleID)) return particleID;
  // With 3 entries and particleID at 2, it tries 2, then 0, and if both are busy adds an entry and
  // returns 3.
  particleID = particleID + 1 < std::ssize(particleObject) ? particleID + 1 : 0;
  if (IsFree(particleID)) return particleID;
  const LayoutScope scope;
  particleObject.emplace_back(AddNewParticleObject(object()));
  return particleID = static_cast<int>(particleObject.size()) - 1;
}

Ref<PooledBubble> PigSystem_ParticlePoolManager::Show(BubblePlace place, int id, Object& pig, int feedbackId,
                                                      const std::string& pointNum, int max_children) {
  // A limit of 2 accepts a pig with two children and turns away one with three.
  if (!IsFree(feedbackId) || pig.ChildCount() > max_children) return nullptr;
  Object& entry = *particleObject[feedbackId];
  const Ref<PooledBubble> bubble = entry.Get<PooledBubble>();
  bubble->GetSpriteID(id, pointNum);
  // The parent is set before the position, which is in the pig's space, and the entry is shown
  // last, with its picture and place ready.
  entry.SetParent(pig);
  entry.SetLocalPosition({0, place.height, place.depth}).SetActive(true);
  return bubble;
}

}  // namespace marl
