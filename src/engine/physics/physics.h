// Rays against the enabled colliders, triggers included, as they stand right now.
#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

namespace marl {

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Object> object;  // the collider's own
  Vec3 point{0}, normal{0};
  float distance = 0;
};

// A ray does not hit a collider that it starts in.
struct Physics {
  static constexpr Vec3 kGravity{0, -9.81f, 0};
  static constexpr float kFar = 1e5f;

  static std::optional<RaycastHit> Raycast(const Ray& ray, float length = kFar, LayerMask mask = kAllLayers);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = kFar, LayerMask mask = kAllLayers);
};

}  // namespace marl
