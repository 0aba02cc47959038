/*
 * Turns finger gestures and requests from other objects into the position and size of one
 * orthographic camera. A pinch changes both as its events arrive, while a pan only leaves a step
 * that LateUpdate applies and lets fade. Flights run as tweens under two ids, one for the move and
 * one for the size, and both gestures kill them before they act. CameraBoundsCheck writes the four
 * edge flags that LateUpdate reads before it moves the view.
 */
#include "map/camera/camera_pinch_zoom.h"

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/scene/frame.h"
#include "map/map_game_direction.h"
#include "map/map_numbers.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {
namespace {

constexpr char kMove[] = "Move", kZoom[] = "Zoom";
constexpr float kFlightSeconds = 0.65f;
constexpr float kNearestDepth = -10;
constexpr float kPanRate = 0.4f;
constexpr float kLeastPinchStep = 0.001f, kLongestPinchStep = 0.3f;

Pointers PressedPointers() {
  Pointers pointers = Touch::All();
  std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.pressed; });
  return pointers;
}

}  // namespace

void CameraPinchZoom::OnEnable() {
  Touch::Pressed().Add(this, &CameraPinchZoom::OnPressed);
  Touch::Updated().Add(this, &CameraPinchZoom::Pinch);
  Get<DragGesture>()->moved.Add(this, &CameraPinchZoom::Pan);
}

void CameraPinchZoom::OnDisable() {
  Touch::Pressed().RemoveAll(this);
  Touch::Updated().RemoveAll(this);
  Get<DragGesture>()->moved.RemoveAll(this);
}

// Arms the pinch only when exactly two fingers are down and both began on the map. The distance is
// taken now, so that the first Pinch does not compare with one left from an earlier pinch.
void CameraPinchZoom::OnPressed() {
  const Pointers fingers = PressedPointers();
  const auto is_off_map = [](const Pointer& finger) { return !finger.press.target || finger.press.on_interface; };
  if (fingers.size() != 2 || std::ranges::any_of(fingers, is_off_map)) return;
  StartZoom = true;
  previousDistance = FingerDistance(fingers);
}

void CameraPinchZoom::Pinch() {
  const Pointers fingers = PressedPointers();
  if (!StartZoom || fingers.size() != 2 || IsHeldStill()) return;
  StopFlight();
  const float distance = FingerDistance(fingers);
  // Old distance minus new, so fingers that spread give a negative amount and a smaller size,
  // which zooms in.
  const float amount = PinchStep(std::exchange(previousDistance, distance) - distance, zoomSpeed);
  float& size = theCamera->orthographic_size;
  size = std::clamp(size + amount, ClampZoom.x - OffsetCameraJump, ClampZoom.y + OffsetCameraJump);
  if (size <= ClampZoom.x) return;

  const Vec3 position = object().Position();
  // Divided by the size after the step, which keeps the map point under the fingers in place while
  // the clamp does not cut the step: from 4 to 3.8 the camera covers 0.2 / 3.8, about 5%, of the
  // way to them.
  const float share = amount / size;
  if (share < 0) {
    // On the camera's own plane, so that zooming in again and again does not back it out of reach of its rays.
    const Vec3 under_fingers = theCamera->ScreenToWorldPoint({(fingers[0].position + fingers[1].position) / 2.f, 0});
    object().SetPosition(position - share * (under_fingers - position));
  } else if (const Vec3 home = ori_pos - position; glm::length(home) > 1) {
    // Out of a wide view the camera drifts home: at a steady pace near it, in proportion farther away.
    object().SetPosition(position + share * home / std::min(0.05f * glm::length(home), 1.f));
  }
}

void CameraPinchZoom::Pan(Vec2 pixels) {
  if (Touch::Count() > 1 || IsHeldStill()) return;
  StopFlight();
  FoodPopUp->SetActive(false);
  const Vec2 step = PanStep(pixels, Screen::Height(), MoveCamSpeed);
  DeltaX = step.x;
  DeltaY = step.y;
}

bool CameraPinchZoom::IsHeldStill() const {
  return Map_GameDirection::IsNewspaperOpen(*NewspaperCloseBut) || TutorialFocusController::Instance->IsShowing();
}

float CameraPinchZoom::ReferencePixels(float pixels, float screen_height) {
  return pixels * kReferenceScreenHeight / std::max(screen_height, 1.f);
}

float CameraPinchZoom::FingerDistance(const Pointers& fingers) {
  return ReferencePixels(glm::distance(fingers[0].position, fingers[1].position), Screen::Height());
}

Vec2 CameraPinchZoom::PanStep(Vec2 pixels, float screen_height, float limit) {
  const Vec2 step(ReferencePixels(pixels.x, screen_height), ReferencePixels(pixels.y, screen_height));
  return glm::clamp(step * kPanRate * kFrameSeconds, -limit, limit);
}

// At speed 1, 6 pixels give 0.1, and 30 give 0.5, cut to 0.3. The sign is taken apart from the
// clamp, so no movement stays 0 instead of becoming the least step.
float CameraPinchZoom::PinchStep(float closer, float zoom_speed) {
  const float change = closer * zoom_speed * kFrameSeconds;
  return glm::sign(change) * std::clamp(std::abs(change), kLeastPinchStep, kLongestPinchStep);
}

void CameraPinchZoom::LateUpdate() {
  if (object().LocalPosition().z > kNearestDepth) object().Translate({0, 0, kNearestDepth});
  if (Touch::PressedCount() <= 1) {
    StartZoom = false;
    float& size = theCamera->orthographic_size;
    // Inside the range the goal is the size itself and nothing changes. Outside it the size eases
    // back: 1.8 with a limit of 2 and a share of 0.15 becomes 1.83.
    size = Lerp(size, std::clamp(size, ClampZoom.x, ClampZoom.y), JumpBackLerpValue);
  }
  if (CutCamera) CutCamera->orthographic_size = theCamera->orthographic_size;
  // A step to the left moves the view to the right, hence the check of E; the other three pair up
  // in the same way. The 0 makes the methods use the current step.
  if (DeltaX < 0 && !E) CamLeft(0);
  if (DeltaX > 0 && !W) CamRight(0);
  if (DeltaY > 0 && !S) CamUp(0);
  if (DeltaY < 0 && !N) CamDown(0);
  // The glide after a drag: with an inertia of 0.2 a step of 0.4 becomes 0.32, then 0.256, and is
  // set to 0 after 27 frames.
  for (float* step : {&DeltaX, &DeltaY}) {
    *step *= Clamp01(1 - SpeedInertia);
    if (std::abs(*step) < 0.001f) *step = 0;
  }
}

void CameraPinchZoom::TargetZoom(float ZoomGoal, Vec3 Goal) {
  ZoomAnimationing = true;
  ZoomBack = false;
  TweenMove(object(), Goal + test_offset, kFlightSeconds).SetId(kMove).OnComplete([this] { ZoomAnimationing = false; });
  if (ZoomGoal < theCamera->orthographic_size) TweenSize(ZoomGoal, kFlightSeconds);
}

// Without force it does nothing while ZoomBack is set, that is until a TargetZoom clears it. A
// pinch or a pan leaves the flag alone, so after those alone only a forced call flies home.
void CameraPinchZoom::TargetBack(bool forceback) {
  if (!forceback && ZoomBack) return;
  TweenSize(map::kHomeZoom, kFlightSeconds);
  TweenMove(object(), ori_pos, kFlightSeconds).SetId(kMove).OnComplete([this] { ZoomBack = true; });
}

void CameraPinchZoom::ZoomIn() {
  TweenSize(2, 3);
  TweenMove(object(), test2, 2).SetId(kMove);
}

bool CameraPinchZoom::IsFlying() { return IsTweeningId(kMove); }

void CameraPinchZoom::StopFlight() {
  KillTweensById(kMove);
  KillTweensById(kZoom);
  // A flight that is killed never completes, so it is over here; else the crop screen would wait for it for good.
  ZoomAnimationing = false;
}

void CameraPinchZoom::TweenSize(float size, float seconds) {
  TweenValue(this, theCamera->orthographic_size, size, seconds, [this](float value) {
    theCamera->orthographic_size = value;
  }).SetId(kZoom);
}

void CameraBoundsCheck::Update() {
  const Frustum view(cam->ViewProjection());
  CameraPinchZoom& camera = *CameraPinchZoom::instance;
  camera.E = view.Touches(E->WorldBounds());
  camera.W = view.Touches(W->WorldBounds());
  camera.S = view.Touches(S->WorldBounds());
  camera.N = view.Touches(N->WorldBounds());
}

}  // namespace marl
