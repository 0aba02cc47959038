// The field: places the wild pigs or the lesson's board, and knows where they and the arrow may go.
#pragma once

#include "hunt/hunt_pig_controller.h"

namespace marl {

class HuntScenePigGenerate : public Component {
 public:
  static constexpr float kGroundHeight = -5, kBoardHeight = -2.6f;
  static inline Ref<HuntScenePigGenerate> Instance;

  std::vector<Ref<HuntPigController>> PigList;  // those not yet hit, each with its record
  Ref<Object> TargetPig;

  void InitPigGenerate(const std::vector<PigData>& pigdata_list, bool snail);
  void InitFakePigGenerate();  // places the board, or moves it
  void Enter();                // sets every pig down on a new spot
  void Escape();
  Vec3 RandomSpot(float height = kGroundHeight) const;

  // Set by the layout
  Vec3 left{0}, right{0}, back{0}, front{0};  // the pigs' range
  Vec3 l_Reset{0}, r_Reset{0}, b_Reset{0};    // the arrow's
  Vec3 L_forKanban{0}, R_forKanban{0};        // the board's
  Vec3 EscapeLeft{0}, EscapeRight{0};
  float InsScale = 5;
  std::function<Ref<HuntPigController>(Vec3 spot)> PigRoot;
  std::function<Object&()> PigBoard;

 private:
  void Awake() override { Instance = this; }
  Vec3 SpotBetween(Vec3 from, Vec3 to, float height) const;
};

}  // namespace marl
