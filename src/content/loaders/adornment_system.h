// A slot in a scene: a fence piece, a truck part or a flower bed that the player's adornments may dress.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace marl {

namespace slot_type {
inline constexpr char kFencePost[] = "5", kGate[] = "5_fence", kFenceSection[] = "5_repeat";
inline constexpr char kTruckPart[] = "6", kFlowerBush[] = "8";
}  // namespace slot_type

class Rovo_AdornmentSystem : public Copyable<Rovo_AdornmentSystem> {
 public:
  explicit Rovo_AdornmentSystem(std::string type_id = "", int id = 0) : TypeID(std::move(type_id)), ID(id) {}

  // Finds the slot's own mesh and materials, which a dressing replaces.
  void GetObjectContent() { AdornmentMaterial = Get<MeshRenderer>(); }
  void SettingTransform(Vec3 euler) { object().SetLocalEuler(euler); }
  // Holds a sunflower in the pose of the hour.
  void FollowSun();

  std::string TypeID;
  int ID;  // which of an item's kinds it takes, from 1
  Ref<MeshRenderer> AdornmentMaterial;

  // Set when an animated adornment is loaded.
  Ref<Animator> SelfAnimator;
  bool IsSunflower = false;
  float GetAnimationLength = 0;

 private:
  void OnCopied(const CopyMap& map) override {
    map.Relink(SelfAnimator);
    map.Relink(AdornmentMaterial);
  }
};

}  // namespace marl
