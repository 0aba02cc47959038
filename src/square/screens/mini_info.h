// The panels that float over the square's pigs, and the button that steps them all through their pages.
#pragma once

#include <string_view>

#include "pigs/pig_mini_panel.h"

namespace marl {

class Square_UIMiniPIgInfoManager : public PigMiniPanel {
 public:
  static constexpr std::string_view kPairEnd = "PairEnd";

  // The panel follows this record, which must outlive it; without canShow it never shows.
  void GetData(const PigData& pig, bool canShow);
  // Steps to the page of the counter (0 hides it). A pig still pairing waits for the end of its pairing, which
  // brings its panel back with kPairEnd.
  void ShowData(int id, std::string_view states = "");

 private:
  const PigData* pigData = nullptr;
  bool canShowMiniUI = false;
  int touchInt = 0;
  int checktouchNum = 1;  // the page shown, counted from 0; 1 while hidden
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
