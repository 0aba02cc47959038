// The scene-wide gestures, and the lock that keeps one finger's object the only one that can be dragged.
#pragma once

#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"

namespace marl {

class Rovo_TouchScriptManager : public Component {
 public:
  static inline Ref<Rovo_TouchScriptManager> Instance;
  Rovo_TouchScriptManager() { Instance = this; }

  Ref<DragGesture> SingleFingerMoveGesture;
  Ref<TwoFingerGesture> MultiManipulationGesture;
  Ref<TapGesture> TapGestureManager;

  PointersEvent OnTouchDownStates, OnTouchUpStates;
  Event<Vec2> OnSingleFingerManager;
  Event<const TwoFingerChange&> OnMultiManipulationManager;
  Event<> OnTapGestureManagerEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Whether the first of these pointers came down on the object or on something below it.
bool IsPressedOn(const Pointers& pointers, const Object& object);

class PigSystem_FingerController : public Component {
 public:
  static inline Ref<PigSystem_FingerController> Instance;
  PigSystem_FingerController() { Instance = this; }

  Ref<CameraTouchLayer> MainCameraLayer;

  // A finger has come down on a pig, a food or a decoration.
  void CheckTouchFinger(const Object& pigObj);
  void CheckTouchFoodFinger(const Object& food) { LockAllBut(food); }
  void CheckTouchDecoFinger(const Object& deco) { LockAllBut(deco); }

 private:
  void Start() override;
  // Minimising takes the fingers away without a release.
  void OnApplicationPause(bool paused) override { UnLockTouchFinger(); }
  void LockAllBut(const Object& prop);
  void UnLockTouchFinger();
};

}  // namespace marl
