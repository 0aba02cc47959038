// Drives the shipping truck: off to the side, down the road of the stage, and back to its place.
#pragma once

#include "engine/animation/tween.h"

namespace marl {

class TruckControl : public Component {
 public:
  float DefualtSpeed = 2.2f, BackSpeed = 1.5f;  // in seconds
  Ref<Object> TruckParticle;

  Task<> TruckGoX(float goPosX);
  Task<> TruckGoZ(float goPosZ, bool sizeChange, float seconds);
  // Once it is back, the truck takes pigs again.
  Task<> TruckBack();
  void AcceptPigs(bool accept);

 private:
  void Start() override { truckPosX = object().LocalPosition().x; }
  Task<> Drive(Axis axis, float to, float seconds);

  float truckPosX = 0;
};

}  // namespace marl
