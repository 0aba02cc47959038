#include "ui/camera/screen_recorder.h"

#include "content/text/localization_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/scene_names.h"
#include "ui/camera/native_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

using DragMode = ScreenShotCustom::DragMode;

// A picture's pixel is one canvas unit, so the frame means the same in both.
constexpr Vec2 kCaptureSize{1920, 1080};
constexpr float kStartingSize = 600;
constexpr int kSavedText = 152;
constexpr int kLessonAfterCapture = 4, kLessonInCameraMode = 5;

bool IsOnFarm() { return Scenes::ActiveName() == scene_name::kFarm; }
bool HasCameraMode(const std::string& scene) { return scene == scene_name::kFarm || scene == scene_name::kSquare; }

}  // namespace

void ScreenShotCustom::Awake() {
  beside_frame_ = RectOf(object()).AnchoredPosition();
  object().GetOrAdd<PointerTrigger>()->On(PointerEvent::kDrag).Add(this, [this](const UiPointer& pointer) {
    ScreenRecorder::Instance->DragFrame(dragMode, pointer.canvas_delta);
  });
}

Rect ScreenShotCustom::Dragged(Rect frame, DragMode mode, Vec2 delta, bool keep_square, Vec2 limit) {
  Vec2 low = frame.Min(), high = frame.Max();
  // Which way the dragged corner lies from the middle.
  const Vec2 outward{mode == DragMode::RightDownExpand || mode == DragMode::RightUpExpand ? 1 : -1,
                     mode == DragMode::RightUpExpand || mode == DragMode::LeftUpExpand ? 1 : -1};
  if (mode == DragMode::Move) {
    const Vec2 step = glm::clamp(delta, -limit - low, limit - high);
    low += step;
    high += step;
  } else if (keep_square) {
    const Vec2 pull = delta * outward;
    const float growth = pull.x > 0 || pull.y > 0 ? std::max(pull.x, pull.y) : std::min(pull.x, pull.y);
    const Vec2 room = limit - glm::abs(frame.Center());
    const float half = std::min({(frame.width + growth) / 2, room.x, room.y});
    low = frame.Center() - half;
    high = frame.Center() + half;
  } else {
    for (const int axis : {0, 1}) (outward[axis] > 0 ? high : low)[axis] += delta[axis];
  }

  low = glm::max(low, -limit);
  high = glm::min(high, limit);
  const Vec2 size = glm::max(high - low, Vec2(kMinimumSize));
  // Growing back to the minimum must not push an edge out of the picture.
  low = glm::clamp((low + high - size) / 2.f, -limit, limit - size);
  return {low.x, low.y, size.x, size.y};
}

Vec2 ScreenShotCustom::ClearSpot(Vec2 wanted, Vec2 size, Vec2 limit, std::span<const Rect> taken, Vec2 inward) {
  constexpr float kGap = 8;
  const Vec2 half = size / 2.f + kGap, low = -limit + size / 2.f, high = limit - size / 2.f;
  std::optional<Vec2> best;
  for (const int axis : {0, 1}) {
    const int across = 1 - axis;
    // Where the handle's middle may not go along this line: beside each control that the line crosses.
    std::vector<std::pair<float, float>> blocked;
    for (const Rect& other : taken) {
      if (std::abs(wanted[across] - other.Center()[across]) < half[across] + other.Size()[across] / 2) {
        blocked.emplace_back(other.Min()[axis] - half[axis], other.Max()[axis] + half[axis]);
      }
    }
    const auto is_free = [&](float at) {
      return at >= low[axis] && at <= high[axis] && (at - wanted[axis]) * inward[axis] >= 0 &&
             std::ranges::none_of(blocked, [at](const auto& span) { return at > span.first && at < span.second; });
    };
    std::vector<float> candidates{wanted[axis]};
    for (const auto& [from, to] : blocked) candidates.insert(candidates.end(), {from, to});
    for (const float at : candidates) {
      Vec2 spot = wanted;
      spot[axis] = at;
      if (is_free(at) && (!best || glm::distance(spot, wanted) < glm::distance(*best, wanted))) best = spot;
    }
  }
  return best.value_or(wanted);
}

Rect ScreenShotCustom::KeepInside(Rect frame, Vec2 limit, std::span<const Rect> taken) {
  RectTransform& rect = RectOf(object());
  const Vec2 anchor = frame.Min() + rect.AnchorMin() * frame.Size(), size = rect.Size();
  const Vec2 inside = glm::clamp(anchor + beside_frame_, -limit + size / 2.f, limit - size / 2.f);
  const Vec2 spot = ClearSpot(inside, size, limit, taken, (0.5f - rect.AnchorMin()) * 2.f);
  rect.SetAnchoredPosition(spot - anchor);
  return {spot.x - size.x / 2, spot.y - size.y / 2, size.x, size.y};
}

void ScreenRecorder::Awake() {
  Instance = this;
  ChangeScene::instance->leaving.Add(this, &ScreenRecorder::CloseCamera);
  Scenes::Loaded().Add(this, &ScreenRecorder::OnSceneLoaded);
  Scenes::Unloaded().Add(this, [this](const std::string& scene) {
    if (HasCameraMode(scene)) CloseCameraWhenChangeLoadingScene();
  });
}

void ScreenRecorder::OnSceneLoaded(const std::string& scene) {
  ScreenShot->SetActive(HasCameraMode(scene) && TutorialManager::IsEndTutorial(tutorial::kBasicsComplete));
}

void ScreenRecorder::CloseCamera() {
  CameraModeBut->IsOn = false;
  CameraModeBut->InitButState();
  CamModeRoot->SetActive(false);
}

void ScreenRecorder::CloseCameraWhenChangeLoadingScene() {
  CommonUIManager::Instance->CheckCameraMode(true);
  CloseCamera();
  if (PreviewScreenShots->ActiveSelf()) ClosePreview();
  std::erase_if(hideGameObject, [](const Ref<Object>& hidden) { return !hidden; });
}

void ScreenRecorder::SwitchCameraMode() {
  CommonUIManager::Instance->CheckCameraMode(false);
  if (!CameraModeBut->IsOn) {
    CloseCamera();
    return ui::upcalls().SetCanResetCameraPosTutorial(false);
  }
  CamModeRoot->SetActive(true);
  ResetCamModeRoot();
  if (!IsOnFarm()) return;
  ui::upcalls().SetCanResetCameraPosTutorial(true);
  if (TutorialManager::IsEndTutorial(tutorial::kCameraReset) &&
      TutorialFocusController::Instance->HintImg->object().ActiveInHierarchy()) {
    ui::upcalls().CallCameraControlAnimation(kLessonInCameraMode);
  }
}

Rect ScreenRecorder::Frame() const {
  const RectTransform& frame = RectOf(UIScreenShotsTrans);
  const Vec2 size = frame.SizeDelta(), low = frame.AnchoredPosition() - size / 2.f;
  return {low.x, low.y, size.x, size.y};
}

void ScreenRecorder::ResetCamModeRoot() {
  PlaceFrame({-kStartingSize / 2, -kStartingSize / 2, kStartingSize, kStartingSize});
}

void ScreenRecorder::DragFrame(DragMode mode, Vec2 delta) {
  const bool square = Custom_SquareModeBut->IsOn;
  PlaceFrame(ScreenShotCustom::Dragged(Frame(), mode, delta, square, square ? MaxBound : kCaptureSize / 2.f));
}

// Each handle stays clear of the controls over the frame, and of the handles placed before it.
void ScreenRecorder::PlaceFrame(Rect frame) {
  RectOf(UIScreenShotsTrans).Place({.position = frame.Center(), .size = frame.Size()});
  std::vector<Rect> taken;
  for (const Ref<Object>& control : over_frame) {
    if (const auto area = control && control->ActiveInHierarchy() ? AreaOnFrame(*control) : std::nullopt) {
      taken.push_back(*area);
    }
  }
  for (const Ref<ScreenShotCustom>& handle : UIScreenShotsTrans->GetAllInChildren<ScreenShotCustom>()) {
    taken.push_back(handle->KeepInside(frame, kCaptureSize / 2.f, taken));
  }
}

std::optional<Rect> ScreenRecorder::AreaOnFrame(Object& control) const {
  Object& space = *UIScreenShotsTrans->Parent();
  const std::optional<Rect> screen = ScreenRect(control);
  if (!screen) return std::nullopt;
  const auto low = ScreenToLocal(space, screen->Min()), high = ScreenToLocal(space, screen->Max());
  if (!low || !high) return std::nullopt;
  return RectBetween(glm::min(*low, *high), glm::max(*low, *high));
}

void ScreenRecorder::CaptureScreenshot(bool Custom) {
  if (Shineing->ActiveSelf()) return;
  if (IsOnFarm()) {
    constexpr int kGestureLessons[] = {tutorial::kCameraPan, tutorial::kCameraZoom, tutorial::kCameraRotate};
    if (std::ranges::all_of(kGestureLessons, TutorialManager::IsEndTutorial)) {
      ui::upcalls().SetCanResetCameraPosTutorial(false);
      ui::upcalls().CallCameraControlAnimation(kLessonAfterCapture);
    }
    BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kScreenshot);
  }

  std::vector<Ref<Object>> hidden = hideGameObject;
  std::erase_if(hidden, [](const Ref<Object>& entry) { return !entry || !entry->ActiveSelf(); });
  for (const Ref<Object>& entry : hidden) entry->SetActive(false);
  const Ref<Camera> scene_camera = ui::upcalls().SceneCamera();
  Bitmap picture = (scene_camera ? scene_camera : Camera::Main())->Capture(kCaptureSize.x, kCaptureSize.y);
  for (const Ref<Object>& entry : hidden) entry->SetActive(true);

  if (Custom) {
    const Vec2 low = glm::floor(Frame().Min() + kCaptureSize / 2.f), size = glm::floor(Frame().Size());
    picture = picture.Cropped({low.x, low.y, size.x, size.y});
  }
  fileData = picture.EncodePng();
  const Vec2 size(picture.Width(), picture.Height());
  rawImage->SetTexture(Texture::Create(std::move(picture)));
  fit_preview(size * PreviewScale(Frame().Size(), size));

  Shineing->SetActive(true);
  DelaySeconds(0.15f, [this] {
    Shineing->SetActive(false);
    if (CameraModeBut->IsOn) CommonAnimation::Instance().PopUp(PreviewScreenShots);
  });
}

float ScreenRecorder::PreviewScale(Vec2 frame, Vec2 picture) {
  constexpr float kPreviewSide = 500;
  const int side = frame.x >= frame.y ? 0 : 1;
  return picture[side] > kPreviewSide ? kPreviewSide / picture[side] : 1;
}

void ScreenRecorder::ClosePreview() { CommonAnimation::Instance().PopDown(PreviewScreenShots); }

void ScreenRecorder::Leave() {
  CommonAnimation::Instance().PopDown(PreviewScreenShots, true, [this] {
    rawImage->sprite = nullptr;
    fileData = {};
  });
  CameraModeBut->Get<Button>()->Click();
}

void ScreenRecorder::ScreenShotsCheck() {
  // The message names the folder, so that the player can find the picture.
  const auto saved = PigSystem_NativeManager::SaveToGallery(fileData);
  Messages().ShowOKMessage(saved ? Tr("common", kSavedText, saved->parent_path().string())
                                 : PigSystem_NativeManager::kSaveError);
}

void ScreenRecorder::ShareManager() { PigSystem_NativeManager::Instance().ShareImage(fileData); }

}  // namespace marl
