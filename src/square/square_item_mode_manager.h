// Dresses the square's fence and truck in the player's adornments. It has no slots for any other kind.
#pragma once

#include "content/loaders/adornment_slots.h"

namespace marl {

class Square_ItemModeManager : public Component {
 public:
  std::vector<Ref<Object>> GetAdornmentSystemObj;  // the slots are below these

  void AddAdornmentItemObject() {
    for (const Ref<Object>& root : GetAdornmentSystemObj) DressAdornments(*root);
  }

 private:
  void Start() override { AddAdornmentItemObject(); }
};

}  // namespace marl
