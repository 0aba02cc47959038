/*
 * Enters colliders and bodies in the physics world while they are enabled, and works out shapes
 * from sizes and scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/placed_shape.h"

namespace marl {

Bounds Collider::WorldBounds() const { return PlacedShape::BoundsOf(*this); }
Ref<RigidBody> Collider::Body() const { return object().GetInParents<RigidBody>(); }
void Collider::OnEnable() { PhysicsWorld::Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Remove(*this); }

Collider::Shape BoxCollider::ScaledShape(Vec3 scale) const { return {size * scale / 2.f}; }

Collider::Shape SphereCollider::ScaledShape(Vec3 scale) const {
  // The largest factor keeps it round: radius 0.5 at scale (1, 2, 3) becomes 1.5.
  return {Vec3(radius * std::max({scale.x, scale.y, scale.z})), CapsuleCollider::kAlongY};
}

Collider::Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
  Shape shape{Vec3(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])), axis};
  // Never shorter than the radius: height 0.6 with radius 0.5 gives 0.5, a sphere.
  shape.half_size[axis] = std::max(shape.half_size[axis], height * scale[axis] / 2);
  return shape;
}

void RigidBody::OnEnable() { PhysicsWorld::Add(*this); }
void RigidBody::OnDisable() { PhysicsWorld::Remove(*this); }

}  // namespace marl
