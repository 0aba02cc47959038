// What foods and decorations share: being carried about by a finger, and finding a place when let go.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "pigs/pig_space.h"

namespace marl {

// A point of the area near `wanted`: along each axis on which an obstacle is close, it is `step` to one side, or on
// one roll in nine where it was.
Vec3 FindVacancy(Vec3 wanted, const MinMaxData& area, const std::vector<Vec3>& obstacles, float step);

class Farm_CarriedProp : public Component {
 public:
  Ref<DragGesture> drag;
  Ref<BoxCollider> SelfCollider;
  Ref<Object> ChildObject;  // the model
  // Where it hangs while carried: at this height, pulled from the finger's ground point towards the camera by these.
  float HungUpHight = 0.5f, SetMoveX = 4, SetMoveZ = 4;
  float currentMovePoint = 0;  // how far from the camera the finger's ray came down at the last move
  bool IsMove = false;         // being carried

  void MoveUnder(Vec2 finger);

 protected:
  void Awake() override;

  // A finger has come down on it; it has begun to move; the finger has let go, whether it moved or not.
  virtual void Catch() = 0;
  virtual void Lift() = 0;
  virtual void LetGo() = 0;

  // The spot itself, or one beside it when the cleaner or its home is in the way.
  Vec3 ClearOfCleaner(Vec3 spot, const MinMaxData& area);

 private:
  void FingerPosition(const Pointers& pointers);

  std::optional<Vec3> getDontMovePos;  // beside the cleaner, while the finger is over it
};

}  // namespace marl
