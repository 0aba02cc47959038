// Makes the colliders on and below its object notice others, and unless kinematic moves it in each fixed step.
// The object's placement is the body's: move it by hand, by tween or by agent whenever you like.
#pragma once

#include "engine/physics/collider.h"

namespace marl {

class RigidBody : public Copyable<RigidBody> {
 public:
  // Every field may be changed at any time.
  bool is_kinematic = false;  // never moved by physics; its velocities are kept at zero
  bool use_gravity = false;
  bool swept = false;  // for fast bodies: stops at the first solid thing on its way
  bool freeze_rotation = true;
  glm::bvec3 freeze_position{false};
  float mass = 1;
  float drag = 0;        // the share of its speed that it loses in a second
  float bounciness = 0;  // 0..1
  Vec3 velocity{0};
  Vec3 angular_velocity{0};  // degrees a second, about the world's axes

  // Independent of mass. Calls add up until the next fixed step, which uses them once.
  void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 acceleration_{0};
};

struct Collision {
  Ref<Object> object;      // the other's body's object, or its collider's when it has no body
  Ref<Collider> collider;  // the other's
  Vec3 point{0};
  Vec3 normal{0};  // away from the other
};

// Inherit from this beside Component to hear of the colliders on your object, and of those of the body on it.
// Calls come after each fixed step. A collider that is disabled or destroyed leaves without an exit.
class ContactListener {
 public:
  // Two solid colliders, at least one on a body that is not kinematic.
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  // At least one is a trigger and at least one is on a body, however they came to overlap. Both sides hear.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace marl
