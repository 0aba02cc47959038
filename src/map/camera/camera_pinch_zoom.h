// The map's orthographic camera: one finger pans it, two zoom it, and other objects send it on short flights.
#pragma once

#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace marl {

// Sits on the camera's object, beside the scene-wide DragGesture.
class CameraPinchZoom : public Component {
 public:
  static inline Ref<CameraPinchZoom> instance;

  // Flights. A pinch or a drag ends them, a new flight does not: where two drive the camera the later wins, and the
  // earlier still ends in its time. One to a target never zooms out.
  void TargetZoom(float ZoomGoal, Vec3 Goal);
  void TargetBack(bool forceback);
  void ZoomIn();
  static bool IsFlying();

  // Fingers are measured in the pixels of a screen 1080 high, so the map follows them alike in every window.
  static constexpr float kReferenceScreenHeight = 1080;
  static float ReferencePixels(float pixels, float screen_height);
  // A finger's movement is already one frame's worth, so the pan and the pinch weigh it by one frame of 60 a second,
  // not by the frame that brought it: a slow machine must not make the same drag go further.
  static constexpr float kFrameSeconds = 1 / 60.f;
  // The pan for a finger that moved `pixels` since the last frame, each way no longer than `limit`.
  static Vec2 PanStep(Vec2 pixels, float screen_height, float limit);
  // The change of size for fingers that came `closer` pixels (of a screen 1080 high) together since the last event.
  static float PinchStep(float closer, float zoom_speed);

  // The view moves against the step; 0 stands for the current pan step.
  void CamLeft(float deltax) { object().Translate({-(deltax != 0 ? deltax : DeltaX), 0, 0}); }
  void CamRight(float deltax) { CamLeft(deltax); }
  void CamUp(float deltay) { object().Translate({0, -(deltay != 0 ? deltay : DeltaY), 0}); }
  void CamDown(float deltay) { CamUp(deltay); }

  Ref<Camera> theCamera;
  Ref<Camera> CutCamera;  // optional; it keeps the size of the first
  // It holds still while the newspaper is open, that is while its close button shows; a pan hides the crop popup.
  Ref<Object> NewspaperCloseBut, FoodPopUp;
  float zoomSpeed = 1;
  Vec2 ClampZoom{2, 5};
  float OffsetCameraJump = 0;  // how far a pinch may overshoot that range
  float JumpBackLerpValue = 0.15f;
  float MoveCamSpeed = 0.5f, SpeedInertia = 0.2f;
  Vec3 test_offset{0};  // from a target to the camera
  Vec3 test2{0};        // where ZoomIn takes the camera itself

  bool E = false, W = false, N = false, S = false;  // that edge is in view
  bool ZoomBack = true, ZoomAnimationing = false;

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ori_pos = object().Position(); }
  void LateUpdate() override;

  static float FingerDistance(const Pointers& fingers);
  void OnPressed();
  void Pinch();
  void Pan(Vec2 pixels);
  bool IsHeldStill() const;  // also while the spotlight shows
  void StopFlight();
  void TweenSize(float size, float seconds);

  Vec3 ori_pos{0};
  float previousDistance = 0, DeltaX = 0, DeltaY = 0;
  bool StartZoom = false;
};

// Tells the camera which edges of the map it sees.
class CameraBoundsCheck : public Component {
 public:
  Ref<Camera> cam;
  Ref<Collider> E, W, S, N;

 private:
  void Update() override;
};

}  // namespace marl
