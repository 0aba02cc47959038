// The arrow: falls, sticks or bounces, decides what the shot was worth, and prepares the next.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace marl {

class HuntPigController;

class ArrowEvent : public Component, public ContactListener {
 public:
  static inline Ref<ArrowEvent> Instance;

  bool Once = false;                 // the shot has left the ground and is dealt with
  bool ShootingPig = false;          // a caught pig awaits the player's decision
  bool SuccessHitTargetPig = false;  // the lesson's board was hit

  // A shot, from start to end
  void Launch();
  void ResetImmediately(bool release);  // ends the flight's effects and, unless `release`, the flight
  void StopArrowMoving();
  void FailEvent();
  void CatchPig_NoEvent();  // lets the caught pig go
  bool CheckTicket();       // true when no arrow is left; the player has then been asked how to go on
  void Reset(bool StopVelocity);

  void AddImpact(Vec3 dir, float force);
  void Shake();

  // Set by the layout
  float GravityForce = 0, ImpactTime = 0, Force = 0;
  float stuck_scale = 1;  // the view stays well behind a hit
  Ref<RigidBody> rb;
  Ref<Collider> mycol;
  Ref<Object> McolRoot;
  Ref<Renderer> meshFilter;
  MeshPtr NormalBow, RainbowBow;

 private:
  void OnAttached() override { Instance = this; }  // it is needed before the bow is first shown
  void Awake() override { init_gravity_force_ = GravityForce; }
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void ApplyForces();
  void CheckBounds();
  void Stick();
  void HitPig(HuntPigController& pig, Vec3 point);
  void HitBoard();
  void Miss(Vec3 normal);
  void RefillForLesson();
  void After(float seconds, Action action) { Invoke("AfterContact", seconds, std::move(action)); }

  float init_gravity_force_ = 0;
  Vec3 impact_{0};
  bool gravity_ = false, has_contact_ = false, impact_one_ = false, lock_bounce_ = false;
  Ref<Object> catch_buffer_;
};

}  // namespace marl
