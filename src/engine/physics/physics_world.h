// The inside of the physics folder. Bullet answers the geometric questions; the bodies' simple motion is our own, so
// that an object's placement is the only truth and anything may move it between steps.
#pragma once

#include "engine/physics/physics.h"

namespace marl {

class PhysicsWorld {
 public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static void Add(RigidBody& body);
  static void Remove(RigidBody& body);
  static void Step();

 private:
  static void Accelerate(RigidBody& body);
};

}  // namespace marl
