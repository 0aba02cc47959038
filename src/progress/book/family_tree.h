// The back of a pig card: one tab for each pair of parents that breeds the kind.
#pragma once

#include <array>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class FamilyTree : public Component {
 public:
  struct Portrait {
    Ref<Image> image;
    Ref<Text> name;
  };
  struct Parent : Portrait {
    Ref<Object> ancestry;  // shown for a parent that is itself a cross
    std::array<Ref<Image>, 2> grandparents;
  };
  struct Tab {
    Ref<Toggle> toggle;
    Ref<Text> caption;
    Ref<Object> complete_mark;
  };

  // Shows the first tab. True when the player has completed every one.
  bool BreedSetting(int kind);
  void ShowLocked(int kind);
  void ShowTab(int index);

  Ref<Text> Diagram;
  std::vector<Tab> TagArray;
  Ref<Object> alone_panel, pair_panel;
  Portrait alone, child;
  Ref<Text> BreedingMemo;
  std::array<Parent, 2> parents;

 private:
  using Pair = std::array<int, 2>;

  void ShowAlone(const std::string& memo);
  void ShowPair(Pair pair);

  int kind_ = 0;
  std::vector<std::optional<Pair>> tabs_;  // absent: the kind alone, with a hint
};

}  // namespace marl
