// A tree or rock that the player can clear, and the pieces into which it falls.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "map/touch/map_touchable.h"

namespace marl {

class ObstacleController : public MapTouchable {
 public:
  void ObstalceControl();  // the highlight
  void ResetObstacleControl();
  void FallApart();

  int ObstacleNo = 0, Land_number = 0;
  Ref<Collider> col;
  Ref<Object> ObsTool;

 private:
  void OnPress() override;
  void OnTap() override;
  void OnDragStart() override { ResetObstacleControl(); }
  void Paint(const MaterialPtr& material);

  bool Removing = false;
};

// One piece, with a body and a renderer. When it has faded it takes its parent with it.
class gravity_test : public Component {
 public:
  void TriggerBeCut();
  void AddImpact(Vec3 dir, float force);

  float GravityForce = 9.81f, ImpactTime = 1, Force = 1, SleepImpactTime = 1;
  Vec3 test_normal{0};
  bool DontRan = false;  // it flies along `test_normal`, not at random

 private:
  void Awake() override { Get<RigidBody>()->is_kinematic = true; }
  void LateUpdate() override;
  void ComeToRest();

  Vec3 impact{0};
};

}  // namespace marl
