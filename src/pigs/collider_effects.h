// Lets a mesh wobble like jelly where it is pressed.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace marl {

class PigSystem_ColliderEffects : public Component {
 public:
  struct EffectsSettingData {
    float bounceSpeed = 20, fallForce = 8, stiffness = 5, pressureOffset = 0.1f;
  } Settings;

  void ApplyPressureToPoint(Vec3 point, float pressure);
  // Presses with the fall force, from just outside a point of contact.
  void SoftBody(Vec3 point);

 private:
  void Start() override;
  void Update() override;

  Ref<Renderer> renderer_;
  MeshPtr rest_mesh_;
  std::vector<Vec3> offsets_, velocities_;  // empty while at rest
};

}  // namespace marl
