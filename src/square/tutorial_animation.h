// The pairing demonstration: while all pigs stand still, a finger carries a male to a female, and her to him.
#pragma once

#include "square/square_pig_controller.h"

namespace marl {

class Square_TutorialAnimation : public Component {
 public:
  static inline Ref<Square_TutorialAnimation> Instance;
  Square_TutorialAnimation() { Instance = this; }

  // Set by the layout
  Ref<Object> FingerSprite, PairTutorialClose;

  bool AllPigStop() const { return setAllPigStop; }
  // The first free male and female that are offered play the parts.
  void OfferPig(Square_PigController& pig);

  void CallPairTutorial();
  void TouchPairTutorialEnd();

 private:
  void Awake() override;
  Task<> Demonstrate();
  Task<> Carry(Ref<Object> from, Ref<Object> to);
  void PointAt(Vec3 pig);

  Ref<Object> PigObjM, PigObjF;
  bool setAllPigStop = false;
  TaskHandle demonstration_;
};

}  // namespace marl
