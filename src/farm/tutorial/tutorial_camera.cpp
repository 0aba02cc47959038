// The chain of camera lessons: pan, zoom, rotate, the camera button, and the reset.
#include "engine/canvas/canvas_tweens.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/camera_controller.h"
#include "ui/camera/screen_recorder.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Lessons = Farm_TutorialAnimation;
using namespace tutorial;

Object& Hint() { return TutorialFocusController::Instance->HintImg->object(); }

}  // namespace

Task<> Farm_TutorialAnimationEvent::Run() {
  for (int pose = 0;; pose = (pose + 1) % static_cast<int>(ShowObject.size())) {
    CallEvent(pose);
    co_await Seconds(pose_seconds);
  }
}

void Farm_TutorialAnimationEvent::CallEvent(int id) {
  if (AutoCamera && !std::exchange(onePlay, true)) camera_ = AutoCamera();
  for (int pose = 0; const Ref<Object>& shown : ShowObject) shown->SetActive(pose++ == id);
}

void Lessons::CallCameraControlAnimation(int step) {
  const auto is_done = TutorialManager::IsEndTutorial;
  if (is_done(kCameraReset) && is_done(kCameraEnd) && !Hint().ActiveSelf()) return;
  if (step <= 3) return StartDemonstration(step);
  if (step == 4) {
    if (is_done(kCameraRotate) && !is_done(kCameraReset)) PointAtCameraButton();
    return;
  }
  CloseTutorialMask();  // which also fetches the arrow home
  if (step == 6) {
    CameraTutorialMask->object().SetActive(true);
    Tutorials().ShowTutorial(kCameraEnd, [self = Ref(this)] {
      if (!self) return;
      self->CameraTutorialMask->object().SetActive(false);
      Rovo_CameraController::Instance->ControlRestCamera("Move");
      Spotlight(ShapeType::Circle, *self->CameraRestImage);
    });
  }
  if (step == 7) {
    Tutorials().SetEndTutorial(kCameraEnd);
    EndCameraMask();
  }
}

void Lessons::StartDemonstration(int step) {
  Rovo_CameraController::Instance->ControlCameraStates(true);
  CameraTutorialMask->object().SetActive(true);
  cameralTutorialStep = step;
  autoCameraEvent.at(step - 1)->object().SetActive(true);
  Invoke("NextCameraTutorialAnimation", CameraTutorialWaitTime, [this] { NextCameraTutorialAnimation(); });
}

void Lessons::NextCameraTutorialAnimation() {
  const int step = std::exchange(cameralTutorialStep, 0);
  if (step == 0) return;
  autoCameraEvent.at(step - 1)->object().SetActive(false);
  CancelInvoke("NextCameraTutorialAnimation");
  const int tutorialId = kCameraPan + step - 1;
  Tutorials().SetEndTutorial(tutorialId);
  EndCameraMask();
  Tutorials().ShowTutorial(tutorialId + 1, [self = Ref(this), step] {
    if (self) self->CallCameraControlAnimation(step + 1);
  });
  Rovo_CameraController::Instance->Initialization();
}

void Lessons::PointAtCameraButton() {
  Object& arrow = Hint();
  KillTweens(arrow);
  arrow.SetParent(ScreenRecorder::Instance->CameraModeBut->object());
  arrow.SetLocalEuler(Vec3(0)).SetLocalScale(1).SetActive(true);
  TutorialFocusController::Instance->HintImg->SetSprite(HintClass(HintShape::Arrow).HintShapeSprite);
  RectOf(arrow).SetAnchoredPosition({0, -146});
  TweenAnchoredPosition(arrow, Axis::kY, -146 + 39, 0.75f).SetLoops(-1).SetId("CameraTutorialArrow");
  Tutorials().SetEndTutorial(kCameraReset, true);
  EndCameraMask();
}

void Lessons::EndCameraMask() {
  Rovo_CameraController::Instance->ControlCameraStates(false);
  CameraTutorialMask->object().SetActive(false);
}

void Lessons::TutorialControl() {
  if (isShowCameraRestTutorial || Rovo_CameraController::Instance->CanResetCameraPosTutorial) return;
  if (!TutorialManager::IsEndTutorial(kCameraReset)) return;
  isShowCameraRestTutorial = true;
  if (!TutorialManager::IsEndTutorial(kCameraEnd)) CallCameraControlAnimation(6);
}

// The arrow belongs to the overlay, and must not go on pointing in another scene.
void Lessons::OnDisable() {
  if (!Application::IsShuttingDown()) CloseTutorialMask();
}

}  // namespace marl
