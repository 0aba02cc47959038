// The components that give item models their controllers and clips.
#pragma once

#include "content/loaders/sync_addressables.h"
#include "engine/animation/animator.h"

namespace marl {

class Rovo_AdornmentSystem;

// What the three below share: the model's animator, and the clips that were loaded for it.
class ItemAnimation : public Component {
 public:
  Ref<Animator> ItemAnimator;  // once bound
  AnimatorControllerPtr AnimatorController;

 protected:
  bool Bind();  // false when the object has no animator
  const ClipList& LoadAnimationClipData(const std::string& address);

 private:
  void OnDisable() override { save_ani_.clear(); }

  std::vector<AssetHandle<ClipList>> save_ani_;
};

// On equipment and on decorations that answer taps. It acts only on the farm.
class Farm_ItemModeAnimationManager : public Copyable<Farm_ItemModeAnimationManager, ItemAnimation> {
 private:
  void Awake() override;
};

// On a slot that was dressed with an animated adornment. It acts only on the farm.
class Farm_ItemSkinnedAnimationManager : public ItemAnimation {
 public:
  void InitializationItemAnimation(Rovo_AdornmentSystem& slot);
  void GetObjectName(std::string address) { selfName = std::move(address); }

  std::string selfName;  // the adornment's address
};

// On trucks and spaceships.
class Rovo_ItemAdornmentAnimationManager : public Copyable<Rovo_ItemAdornmentAnimationManager, ItemAnimation> {
 public:
  void InitializationTruckAnimation(const std::string& address);
  void InitializationSpaceshipAnimation(const std::string& address);

 private:
  void OnCopied(const CopyMap& map) override { map.Relink(ItemAnimator); }
  void PlaceTruckPart(const std::string& key, Vec3 value);
};

// The number in an address such as "Item1101"; 0 for any other.
int ItemNoOf(const std::string& address);

}  // namespace marl
