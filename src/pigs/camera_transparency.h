// Fades scenery that comes between the camera and the pigs.
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace marl {

// The trigger volume in front of the camera.
class Rovo_CameraTransparencyManager : public Component, public ContactListener {
 public:
  static constexpr char kTag[] = "cameratransparency";
  static Event<float, Object&>& OnSetMaterialTransparent();

 private:
  void OnTriggerEnter(Collider& other) override { CameMaterialTransparent(0, other.object()); }
  void OnTriggerExit(Collider& other) override { CameMaterialTransparent(1, other.object()); }
  static void CameMaterialTransparent(float alpha, Object& obj);
};

// On a piece of scenery. It fades the renderers at and below its object, or else the listed materials.
class Rovo_CameraTransparencySensor : public Component {
 public:
  bool IsControlOthetMaterial = false;  // then the layout gives it its tag and collider
  std::vector<MaterialPtr> ControlOthetMaterial;

  void Initialization() { MaterialTransparentSystem(1); }
  void SetMaterialTransparent(float value, Object& touchObj);

 protected:
  void Start() override;
  void AddTrigger(float shrink);

 private:
  void MaterialTransparentSystem(float value);

  float alpha_ = 1;
};

}  // namespace marl
