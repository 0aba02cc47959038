// The sickle's cutting edge: harvests the ripe crops that it sweeps over, while the storehouse has room.
#pragma once

#include "engine/physics/rigid_body.h"

namespace marl {

class Map_SickleControl : public Component, public ContactListener {
 public:
  Ref<Object> blade;
  bool CutFinished = false;  // a crop was cut in this sweep

 private:
  void OnTriggerEnter(Collider& other) override;
  void RefuseForLackOfRoom();

  bool oneCollider = false;  // a message about the full storehouse is up
};

}  // namespace marl
