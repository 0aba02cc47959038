// Shapes that rays, touches and bodies can hit. They follow their object's placement, scale and layer.
#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace marl {

class RigidBody;

class Collider : public Component {
 public:
  // Every field may be changed at any time.
  Vec3 center{0};
  bool is_trigger = false;               // reports overlaps and stops nothing
  LayerMask collides_with = kAllLayers;  // each of two colliders must accept the other's layer

  Bounds WorldBounds() const;
  Ref<RigidBody> Body() const;  // on its object or the nearest ancestor

  // A box, or a capsule along `axis`; a capsule no longer than it is wide is a sphere.
  struct Shape {
    Vec3 half_size{0};
    int axis = -1;  // -1 for a box
    bool operator==(const Shape&) const = default;
  };
  virtual Shape ScaledShape(Vec3 scale) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Copyable<BoxCollider, Collider> {
 public:
  explicit BoxCollider(Vec3 box_size = Vec3(1), Vec3 box_center = Vec3(0)) : size(box_size) { center = box_center; }

  Vec3 size;
  Shape ScaledShape(Vec3 scale) const override;
};

class SphereCollider : public Copyable<SphereCollider, Collider> {
 public:
  explicit SphereCollider(float sphere_radius = 0.5f, Vec3 sphere_center = Vec3(0)) : radius(sphere_radius) {
    center = sphere_center;
  }

  float radius;
  Shape ScaledShape(Vec3 scale) const override;
};

class CapsuleCollider : public Copyable<CapsuleCollider, Collider> {
 public:
  enum Axis { kAlongX, kAlongY, kAlongZ };
  explicit CapsuleCollider(float capsule_radius = 0.5f, float length = 2, Axis direction = kAlongY,
                           Vec3 capsule_center = Vec3(0))
      : radius(capsule_radius), height(length), axis(direction) {
    center = capsule_center;
  }

  float radius, height;  // the height includes both caps
  Axis axis;
  Shape ScaledShape(Vec3 scale) const override;
};

}  // namespace marl
