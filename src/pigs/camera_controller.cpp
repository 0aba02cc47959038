#include "pigs/camera_controller.h"

#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "pigs/game_director.h"
#include "pigs/touch_script_manager.h"

namespace marl {
namespace {

constexpr float kOvershoot = 1;  // past the bounds, and past the limits of the field of view
constexpr float kPastureX = 5.73f;

PigSystem_GameDirector& Director() { return *PigSystem_GameDirector::Current; }

void HitWorldInterface(bool hits) {
  PigSystem_FingerController::Instance->MainCameraLayer->hits_world_interface = hits;
}

}  // namespace

void Rovo_CameraController::Awake() {
  initial_ = CurrentPose();
  savePosition = initial_.pos;
}

void Rovo_CameraController::Start() {
  Rovo_TouchScriptManager& bridge = *Rovo_TouchScriptManager::Instance;
  bridge.OnSingleFingerManager.Add(this, &Rovo_CameraController::SingleFingerTransformHandler);
  bridge.OnMultiManipulationManager.Add(this, &Rovo_CameraController::MultiManipulationTransformedHandler);
  bridge.OnTouchDownStates.Add(this, &Rovo_CameraController::PressedEvent);
  bridge.OnTouchUpStates.Add(this, &Rovo_CameraController::ReleasedEvent);
  if (RestCameraBtn) RestCameraBtn->on_click.Add(this, [this] { ControlRestCamera("Rest"); });
  if (SetCameraPosMode == 1 && Scenes::ActiveName() != scene_name::kSquare) {
    savePosition.x = kPastureX;
    Pivot->SetLocalPosition(savePosition);
  }
}

// The other cameras draw where the main one draws, whoever has moved it. They take its field of view wherever that is
// set: by the layout, the gestures and the poses.
void Rovo_CameraController::LateUpdate() {
  for (const Ref<Camera>& camera : {SceneCam, FoodCam}) {
    if (!camera) continue;
    camera->viewport = Cam->viewport;
    camera->background = Cam->background;
    camera->horizon = Cam->horizon;
  }
}

// ---- Poses

Rovo_CameraController::Pose Rovo_CameraController::CurrentPose() const {
  return {Pivot->LocalPosition(), Pivot->LocalEuler(), Cam->object().LocalEuler(), Cam->field_of_view};
}

void Rovo_CameraController::SetPose(const Pose& pose) {
  Pivot->SetLocalPosition(pose.pos).SetLocalEuler(pose.rot);
  Cam->object().SetLocalEuler(pose.camRot);
  SetFieldOfView(pose.fieldOfView);
  savePosition = pose.pos;
}

void Rovo_CameraController::SetFieldOfView(float degrees) {
  Cam->field_of_view = degrees;
  OthersSee(degrees);
}

void Rovo_CameraController::OthersSee(float degrees) {
  for (const Ref<Camera>& camera : {SceneCam, FoodCam}) {
    if (camera) camera->field_of_view = degrees;
  }
}

// The start's pose; rotX, the last turn's pitch, stays as it is.
void Rovo_CameraController::Initialization() { SetPose(initial_); }

void Rovo_CameraController::ShipmentInitialization(bool isShipmentStart) {
  if (isShipmentStart) {
    saveTransformData = CurrentPose();
  } else if (saveTransformData.fieldOfView > 0) {
    // Nothing saved: putting back an empty pose would leave a view of no width.
    SetPose(saveTransformData);
  }
}

void Rovo_CameraController::ControlRestCamera(const std::string& states) {
  isStartMove = states == "Move";
  if (!isStartMove) {
    isTouchRestCamera = true;
    KillMoves();
    // A zoom still springing back to its limit would carry on from the start's view and undo the reset.
    KillTweens(Cam);
    Initialization();
    Director().OnCameraReset();
  }
  if (RestCameraBtn) RestCameraBtn->object().SetActive(isStartMove);
}

void Rovo_CameraController::KillMoves() {
  for (AxisTweens* axis : {&x_, &z_}) {
    for (const Tween* tween : {&axis->move, &axis->back, &axis->settle}) tween->Kill();
  }
}

void Rovo_CameraController::KillPans() {
  x_.move.Kill();
  z_.move.Kill();
}

// ---- Fingers

void Rovo_CameraController::SingleFingerTransformHandler(Vec2 pos) {
  if (Touch::PressedCount() == 1 && !isControl) {
    if (!Director().AllowsCameraGesture(false)) return;
    ControlRestCamera("Move");
    const float per_pixel = PanSpeed * static_cast<float>(Director().expansionLevel) * 1080 / Screen::Height();
    const Vec3 step = AngleAxis(Pivot->LocalEuler().y, kUp) * Vec3(pos.x, 0, pos.y) * per_pixel;
    savePosition = Director().CameraBounds().Grown(kOvershoot).Clamp(Pivot->LocalPosition() - step);
    KillPans();
    x_.move = TweenLocalMove(*Pivot, Axis::kX, savePosition.x, DelaySpeed).SetId("MoveX");
    z_.move = TweenLocalMove(*Pivot, Axis::kZ, savePosition.z, DelaySpeed).SetId("MoveZ");
    IsCameraMove = true;
    OthersSee(Cam->field_of_view);
  }
  HitWorldInterface(false);
}

void Rovo_CameraController::MultiManipulationTransformedHandler(const TwoFingerChange& change) {
  if (!Director().AllowsCameraGesture(true) || Touch::PressedCount() != 2 || Touch::Count() != 2) return;
  ControlRestCamera("Move");
  // Measured where both fingers are now: a finger that holds still is in no update and would leave a stale point.
  const float gap = Screen::ToReferencePixels(glm::distance(Touch::All()[0].position, Touch::All()[1].position));
  const float checkTwoFingerDis = gap * gap / 1000;
  if (checkTwoFingerDis < 1) return;
  if (checkTwoFingerDis > ZoomFingerDis) {
    Zoom(change.scale);
  } else {
    Turn(change.delta);
  }
  isDrag = true;
}

void Rovo_CameraController::Zoom(float scale) {
  const float degrees = (scale - 1) * ZoomSpeed;
  Cam->field_of_view = std::clamp(Cam->field_of_view - degrees, ZoomInOutMin - kOvershoot, ZoomInOutMax + kOvershoot);
  OthersSee(std::clamp(Cam->field_of_view, ZoomInOutMin, ZoomInOutMax));
  ColliderSizeControl(degrees * Time::Delta());
}

void Rovo_CameraController::Turn(Vec2 pos) {
  const Vec2 degrees = RotationSpeed * pos / Screen::Size();
  const Vec3 before = Pivot->LocalEuler();
  rotX = DeltaAngle(0, before.x - degrees.y);
  Pivot->SetLocalEuler({std::clamp(rotX, AngleXMin, AngleXMax), before.y + degrees.x, 0});
  ColliderSizeControl(rotX / 10 * Time::Delta());
  Director().CloseMiniInfo();
  OthersSee(Cam->field_of_view);
}

void Rovo_CameraController::ColliderSizeControl(float value) {
  const float length = std::clamp(ZoomCollider->LocalScale().z + value, ZoomColliderMin, ZoomColliderMax);
  ZoomCollider->SetLocalPosition({0, 0, length / 2}).SetLocalScale({1, 1, length});
}

void Rovo_CameraController::PressedEvent() {
  TouchFingerCount = Touch::PressedCount();
  KillMoves();
}

void Rovo_CameraController::ReleasedEvent() {
  isDrag = false;
  const Vec3 now = Pivot->LocalPosition();
  const MinMaxData bounds = Director().CameraBounds();
  // Each axis springs back into the bounds; a pan still on its way glides on to where it was heading.
  const auto come_to_rest = [&](AxisTweens& tweens, Axis axis, const char* back_id, const char* settle_id) {
    const int i = static_cast<int>(axis);
    if (bounds.Clamp(now)[i] != now[i]) {
      tweens.move.Kill();
      tweens.back.Kill();
      tweens.back = TweenLocalMove(*Pivot, axis, bounds.Clamp(now)[i], CameraBackSpeed).SetId(back_id);
    } else if (tweens.move.IsActive()) {
      tweens.move.Kill();
      // A pan may head one unit past the bounds; gliding on there would leave the view outside them until the next
      // touch.
      tweens.settle = TweenLocalMove(*Pivot, axis, bounds.Clamp(savePosition)[i], DelayDeleteSpeed).SetId(settle_id);
    }
  };
  come_to_rest(x_, Axis::kX, "BackMoveX", "DelayDeleteMoveX");
  come_to_rest(z_, Axis::kZ, "BackMoveZ", "DelayDeleteMoveZ");
  savePosition = now;

  const float allowed = std::clamp(Cam->field_of_view, ZoomInOutMin, ZoomInOutMax);
  if (allowed != Cam->field_of_view) {
    // The others see the limit, as during a pinch past it. A pinch while the main one springs back does not end the
    // spring; without this the others would keep that pinch's view once the main one has come to the limit.
    TweenValue<float>(Cam, Cam->field_of_view, allowed, CameraBackSpeed, [this, allowed](float now) {
      Cam->field_of_view = now;
      OthersSee(allowed);
    });
  }
  if (Touch::PressedCount() > 0) return;
  IsCameraMove = false;
  HitWorldInterface(true);
}

// ---- Carrying

void Rovo_CameraController::ControlCameraStates(bool states) {
  isControl = states;
  Rovo_TouchScriptManager::Instance->SingleFingerMoveGesture->SetEnabled(!states);
}

void Rovo_CameraController::OtherControlCameraMove(Vec3 pos) {
  KillPans();
  const MinMaxData reach = Director().CameraBounds().Grown(kOvershoot);
  const Vec3 target = isControl ? savePosition : reach.Clamp({pos.x, savePosition.y, pos.z});
  savePosition = Lerp(reach.Clamp(Pivot->LocalPosition()), target, 4 * Time::Delta());
  Pivot->SetLocalPosition(savePosition);
}

void Rovo_CameraController::FollowAtEdges(Vec2 finger, Vec3 carried, const EdgeBands& bands) {
  const Vec2 at = finger / Screen::Size();
  const bool near_edge = at.x < bands.sides || 1 - at.x < bands.sides || at.y < bands.bottom || 1 - at.y < bands.top;
  ControlCameraStates(!near_edge);
  if (near_edge) OtherControlCameraMove(carried);
}

std::optional<Rovo_CameraController::GroundHit> Rovo_CameraController::HitGround(Vec2 finger, float length) const {
  const Ray ray = Cam->ScreenPointToRay(finger);
  // Towards the sky, or along the ground, the ray never comes down.
  if (ray.direction.y >= 0 || ray.origin.y <= 0) return std::nullopt;
  const float distance = ray.origin.y / -ray.direction.y;
  if (distance > length) return std::nullopt;
  return GroundHit{ray.origin, ray.GetPoint(distance), distance};
}

std::optional<Vec3> Rovo_CameraController::CarriedPoint(Vec2 finger, float x_divisor, float z_divisor,
                                                        float height) const {
  const auto hit = HitGround(finger);
  if (!hit) return std::nullopt;
  return Farm_SetObjectTransform::SetMoveObjectXZAxisRayPosition(hit->origin, hit->point, x_divisor, z_divisor, height);
}

}  // namespace marl
