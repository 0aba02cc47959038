// Sits on every pig model: binds the scene's controller, the kind's clips and its special particles.
#pragma once

#include "content/loaders/pig_particles.h"
#include "content/loaders/sync_addressables.h"
#include "engine/animation/animator.h"

namespace marl {

class Rovo_LoadingAssetBundleFBXAnimation : public Copyable<Rovo_LoadingAssetBundleFBXAnimation> {
 public:
  // Binds controller and clips unless that is done. Waking does it in every scene but the book.
  void LoadAnimFn();
  void ControlParticle(bool states);

  Ref<Animator> m_animator;        // once bound; its Clips() are in the order of the "State" numbers
  Ref<Object> AddSpecialParticle;  // where the particles go
  Ref<Farm_ParticleAnimationStatesControl> AniStatesControl;  // of kinds 553 to 555

 private:
  void Awake() override;
  void OnDisable() override { save_pig_ani_.clear(); }
  void OnCopied(const CopyMap& map) override;

  void LoadAnimationClipData();
  const ClipList& LoadClips(const std::string& address);
  void AttachParticles(const PigParticleSet& set);

  std::vector<Ref<Object>> particles_;
  std::vector<AssetHandle<ClipList>> save_pig_ani_;
};

}  // namespace marl
