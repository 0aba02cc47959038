// A collider as it stands in the world, and the questions that can be asked of two of them or of a ray.
#pragma once

#include "engine/physics/physics.h"

class btConvexShape;

namespace marl {

class PlacedShape {
 public:
  struct Touching {
    Vec3 point, normal;  // the normal points away from the other shape
    float amount;
  };

  explicit PlacedShape(Collider& collider);
  ~PlacedShape();

  Collider& collider() const { return collider_; }
  const Bounds& bounds() const { return bounds_; }
  // Catches up with the collider's fields and its object; cheap when nothing has changed.
  void Refresh();

  // The amount is the gap between the two, negative when they overlap.
  std::optional<Touching> Nearest(const PlacedShape& other) const;
  // The amount is the share of `motion` that is free.
  std::optional<Touching> Sweep(Vec3 motion, const PlacedShape& other) const;
  std::optional<RaycastHit> Cast(const Ray& ray, float length) const;

  static Bounds BoundsOf(const Collider& collider);

 private:
  const btConvexShape& Convex() const;

  Collider& collider_;
  std::optional<uint32_t> placement_version_;
  Collider::Shape shape_;
  Vec3 local_center_{0}, scale_{1};
  Quat rotation_ = kNoRotation;
  Bounds bounds_;
  mutable std::unique_ptr<btConvexShape> convex_;  // made when first needed
};

}  // namespace marl
