// The panels that float over the square's pigs, and the button that steps them all through their pages.
#pragma once

#include "pigs/pig_mini_panel.h"

namespace marl {

class Square_UIMiniPIgInfoManager : public PigMiniPanel {
 public:
  // Shows that page, or with 0 none. A pig at a pairing place shows none.
  void ShowData(int id);
};

class Square_MiniUIManagerSystem : public Component {
 public:
  static inline Ref<Square_MiniUIManagerSystem> Instance;
  Square_MiniUIManagerSystem() { Instance = this; }

  void MiniInfoShow();
  void CloseMiniInfo();
  int GetMiniInfoTouchInt() const { return miniInfoTouchInt; }

 private:
  void ShowAll(int page);

  int miniInfoTouchInt = 0;
};

}  // namespace marl
