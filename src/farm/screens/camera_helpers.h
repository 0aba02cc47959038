// Small objects around the farm's camera: the clear view, a sorting layer for a branch, and see-through scenery.
#pragma once

#include "pigs/camera_transparency.h"

namespace marl {

// Slides the side panels away for a clear view, in which touches only move the camera, and back.
class Farm_CameraMode : public Component {
 public:
  struct MoveUIControl {
    Ref<Object> panel;
    float StartPosX = 0, EndPoSX = 0;
  };

  static inline bool isCameraMode = false;

  MoveUIControl _moveUIControlLeft, _moveUIControlRight;
  float ShowSpeed = 0.4f, HideSpeed = 0.4f;
  Event<> OnCameraModeBtn;

  void OpenCameraMode();

 private:
  // The panels of a new scene are on the screen.
  void Awake() override { isCameraMode = false; }
};

class Farm_CameraSortOrder : public Component {
 public:
  int SetSortingLayer = 0;

 private:
  void Start() override;
};

// Unlike its base, it always gets a trigger of its full size. A truck lists its materials and has its own trigger.
class Farm_CameraTransparencyManager : public Rovo_CameraTransparencySensor {
 private:
  void Start() override;
};

}  // namespace marl
