// The camera rig of the farm and the square: one finger pans its pivot, two pinch or turn it. The scene's director
// gives the bounds.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/canvas/controls.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "pigs/pig_space.h"

namespace marl {

class Rovo_CameraController : public Component {
 public:
  static inline Ref<Rovo_CameraController> Instance;
  Rovo_CameraController() { Instance = this; }
  static inline int SetCameraPosMode = 0;  // 1 starts the next farm scene over the pasture
  static inline int TouchFingerCount = 0;  // at the last press

  // Set by the layout
  Ref<Object> Pivot, ZoomCollider;
  Ref<Camera> Cam;
  Ref<Camera> SceneCam;  // disabled; sees no interface, for photographs
  Ref<Camera> FoodCam;   // draws what is in hand above the bars, while its object is active
  Ref<Button> RestCameraBtn;
  float PanSpeed = 0.011f;  // for a pixel of a screen 1080 high
  float RotationSpeed = 160, ZoomSpeed = 30;
  float ZoomFingerDis = 20;  // squared gap between two fingers / 1000, in pixels of a screen 1080 high
  float AngleXMin = 14, AngleXMax = 60;
  float ZoomInOutMin = 18, ZoomInOutMax = 50;
  float ZoomColliderMin = 5, ZoomColliderMax = 8;
  float CameraBackSpeed = 0.4f, DelaySpeed = 0.05f, DelayDeleteSpeed = 1;

  bool IsCameraMove = false;  // a pan has moved it since the first finger came down
  bool isTouchRestCamera = false;
  bool CanResetCameraPosTutorial = false;  // camera mode is on
  bool IsDrag() const { return isDrag; }
  float GetCameraRotX() const { return rotX; }

  // Poses
  void Initialization();
  void ShipmentInitialization(bool isShipmentStart);
  void ControlRestCamera(const std::string& states);  // "Rest" or "Move"
  void SetFieldOfView(float degrees);                 // of all three cameras

  // Carrying. While it is held (true) a finger does not pan it.
  void ControlCameraStates(bool states);
  void OtherControlCameraMove(Vec3 pos);
  // Follows a carried object while the finger is within these shares of the screen's edges, and holds still otherwise.
  struct EdgeBands {
    float sides, bottom, top;
  };
  void FollowAtEdges(Vec2 finger, Vec3 carried, const EdgeBands& bands);
  // Where the finger's ray comes down on the ground, if it does within `length` of the camera.
  struct GroundHit {
    Vec3 origin{0}, point{0};
    float distance = 0;
  };
  std::optional<GroundHit> HitGround(Vec2 finger, float length = 100) const;
  // Where a carried object hangs: at `height`, from the ray's ground point 1/divisor of the way back to the camera.
  std::optional<Vec3> CarriedPoint(Vec2 finger, float x_divisor, float z_divisor, float height) const;

 private:
  struct Pose {
    Vec3 pos{0}, rot{0}, camRot{0};
    float fieldOfView = 0;
  };

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // A minimised window takes the fingers away without a release: a pan would stay marked as moving, and pigs deaf.
  void OnApplicationPause(bool paused) override { ReleasedEvent(); }

  void SingleFingerTransformHandler(Vec2 pos);
  void MultiManipulationTransformedHandler(const TwoFingerChange& change);
  void Zoom(float scale);
  void Turn(Vec2 pos);
  void PressedEvent();
  void ReleasedEvent();
  void ColliderSizeControl(float value);
  void KillMoves();  // all of them
  void KillPans();
  void OthersSee(float degrees);
  Pose CurrentPose() const;
  void SetPose(const Pose& pose);

  Pose initial_, saveTransformData;
  Vec3 savePosition{0};
  struct AxisTweens {
    Tween move, back, settle;  // a pan, a spring-back into the bounds, a let-go pan's glide
  };
  AxisTweens x_, z_;
  // The pivot's pitch after the last turn, before its clamp; the panels and hearts that face the camera read it. Only a
  // turn sets it: a reset puts the pivot back at its start pitch of 27 degrees and leaves this at the turned pitch, so
  // they keep facing the camera as it was turned until the next turn.
  float rotX = 0;
  bool isDrag = false, isControl = false, isStartMove = false;
};

}  // namespace marl
