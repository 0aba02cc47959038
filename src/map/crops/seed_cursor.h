// A seed of the seed list, which the player drags onto the chosen plot, and on over other empty ones.
#pragma once

#include "engine/canvas/controls.h"

namespace marl {

class Map_Cursor_control : public Component {
 public:
  enum Planet_type {
    MiscellaneousGrains = 1,
    VegetarianFoodMIX,
    SweetPotato,
    Corn,
    HerbalFeed,
    Acorn,
    AdvancedMIX,
    Truffle
  };

  void BackUI();

  Planet_type m_Planet_type = VegetarianFoodMIX;
  Ref<Object> Ori_pos;       // its parent in the list
  Ref<Object> child_Sickle;  // the picture; what lies under it is planted
  Ref<Button> mBut;          // what a plain tap presses

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointDown();
  void OnPointUp(bool was_tap);
  void ShowHintFinger();
  void PlantUnderSeed();

  float drag_time = 0;
  bool Pressing = false, draging = false, once = false;
};

}  // namespace marl
