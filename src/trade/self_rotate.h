// A turntable: spins its object about the vertical axis.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class SelfRotate : public Component {
 public:
  float rot_spd = 0;  // degrees a second

 private:
  void Update() override { object().Rotate({0, rot_spd * Time::Delta(), 0}); }
};

}  // namespace marl
