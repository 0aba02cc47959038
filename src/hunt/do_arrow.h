// An arrow of the lesson's "move to aim" hint. Its animation takes the whole hint away once the player has aimed.
#pragma once

#include "hunt/hunt_common_script.h"

namespace marl {

class DoArrow : public Component {
 public:
  void CloseSelf() {
    if (HuntCommonScript::Instance->Tutorial > hunt_lesson::kTurn) object().Parent()->Parent()->SetActive(false);
  }
};

}  // namespace marl
