/*
 * Runs the camera mode: a frame that the player moves and resizes by its handles, the capture of
 * the scene, and the preview. A drag on a handle goes to ScreenRecorder::DragFrame, which works
 * out the new frame with ScreenShotCustom::Dragged and applies it through PlaceFrame; that also
 * lays out the handles and the column of controls around it. CaptureScreenshot fills fileData,
 * which saving and sharing read and Leave empties. Frame coordinates count from the middle of the
 * picture, so they reach half of kCaptureSize each way.
 */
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
  // Kept before MoveTo first shifts the handle. Each layout measures from this offset and not from
  // where the last one left the handle, so shifts do not add up.
  beside_frame_ = RectOf(object()).AnchoredPosition();
  object().GetOrAdd<PointerTrigger>()->On(PointerEvent::kDrag).Add(this, [this](const UiPointer& pointer) {
    ScreenRecorder::Instance->DragFrame(dragMode, pointer.canvas_delta);
  });
}

// A move shifts both corners, a square grows or shrinks about its middle, and otherwise only the
// dragged corner follows the pointer. Whatever the mode, the last lines cut the result to the
// limit and bring it up to the minimum size.
Rect ScreenShotCustom::Dragged(Rect frame, DragMode mode, Vec2 delta, bool keep_square, Vec2 limit) {
  Vec2 low = frame.Min(), high = frame.Max();
  // Which way the dragged corner lies from the middle.
  const Vec2 outward{mode == DragMode::RightDownExpand || mode == DragMode::RightUpExpand ? 1 : -1,
                     mode == DragMode::RightUpExpand || mode == DragMode::LeftUpExpand ? 1 : -1};
  if (mode == DragMode::Move) {
    // The step is cut rather than the frame, which therefore stops at the border with its size
    // unchanged. With a limit of 960 and the right edge at 900, a delta of 100 becomes a step of
    // 60.
    const Vec2 step = glm::clamp(delta, -limit - low, limit - high);
    low += step;
    high += step;
  } else if (keep_square) {
    const Vec2 pull = delta * outward;
    // An outward pull on either axis wins; with none, the stronger inward one counts. A pull of
    // (30, -50) grows the square by 30, and one of (-20, -50) shrinks it by 50.
    const float growth = pull.x > 0 || pull.y > 0 ? std::max(pull.x, pull.y) : std::min(pull.x, pull.y);
    // The distance from the middle to the nearer border on each axis. It caps the half side below,
    // since a square growing about its middle would cross that border first. The growth is spread
    // over both edges: a side of 600 and a growth of 30 give a half of 315.
    const Vec2 room = limit - glm::abs(frame.Center());
    const float half = std::min({(frame.width + growth) / 2, room.x, room.y});
    low = frame.Center() - half;
    high = frame.Center() + half;
  } else {
    // LeftUpExpand, for example, moves low.x and high.y and leaves the opposite corner where it
    // is.
    for (const int axis : {0, 1}) (outward[axis] > 0 ? high : low)[axis] += delta[axis];
  }

  low = glm::max(low, -limit);
  high = glm::min(high, limit);
  // A corner dragged past the opposite one gives a negative extent, which this turns into the
  // minimum size.
  const Vec2 size = glm::max(high - low, Vec2(kMinimumSize));
  // Growing back to the minimum must not push an edge out of the picture.
  low = glm::clamp((low + high - size) / 2.f, -limit, limit - size);
  return {low.x, low.y, size.x, size.y};
}

namespace {

// The middle of a handle moved to `anchor` of the frame, standing from it as from its own, kept on the screen.
Vec2 SpotAt(Rect frame, const ScreenShotCustom::Place& handle, Vec2 anchor, Vec2 limit) {
  // The offset changes sign on an axis where the anchor differs from the handle's own, so a handle
  // that stands 20 inside the left edge also stands 20 inside the right one.
  const Vec2 mirrored{anchor.x == handle.anchor.x ? 1 : -1, anchor.y == handle.anchor.y ? 1 : -1};
  const Vec2 half = handle.size / 2.f;
  return glm::clamp(frame.Min() + anchor * frame.Size() + handle.offset * mirrored, -limit + half, limit - half);
}

// A straight stretch that a handle's middle may move along.
struct Way {
  Vec2 from, to;
};

// The spot on one of `ways` nearest to `near` where a handle keeps `reach` from each of `taken`.
std::optional<Vec2> NearestFree(std::span<const Way> ways, Vec2 near, Vec2 reach, std::span<const Rect> taken) {
  // The comparisons are strict, so a spot exactly on the border of a widened area is free. The
  // candidates below lie on just those borders and would be refused otherwise.
  const auto is_free = [&](Vec2 at) {
    return std::ranges::none_of(taken, [&](const Rect& other) {
      const Vec2 low = other.Min() - reach, high = other.Max() + reach;
      return at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y;
    });
  };
  std::optional<Vec2> best;
  for (const Way& way : ways) {
    // A way has to run parallel to an axis: only the coordinate along it varies, and the other is
    // taken from its start.
    const int axis = way.from.x == way.to.x ? 1 : 0;
    const float first = std::min(way.from[axis], way.to[axis]), last = std::max(way.from[axis], way.to[axis]);
    // Where the way comes nearest, and the places just clear of each control.
    std::vector<float> candidates{std::clamp(near[axis], first, last)};
    for (const Rect& other : taken) {
      candidates.insert(candidates.end(), {other.Min()[axis] - reach[axis], other.Max()[axis] + reach[axis]});
    }
    for (const float at : candidates) {
      Vec2 spot = way.from;
      spot[axis] = at;
      if (at >= first && at <= last && is_free(spot) &&
          (!best || glm::distance(spot, near) < glm::distance(*best, near))) {
        best = spot;
      }
    }
  }
  return best;
}

// Where a handle goes, in the order of the ways it may take: along its own edges, the nearer half first for a corner
// handle; the opposite edge for one in an edge's middle; any edge of the frame; its own row or column of the screen.
std::optional<Vec2> ClearSpot(Rect frame, const ScreenShotCustom::Place& handle, Vec2 limit,
                              std::span<const Rect> taken, float gap) {
  const auto at = [&](Vec2 anchor) { return SpotAt(frame, handle, anchor, limit); };
  const auto with = [](Vec2 anchor, int axis, float value) {
    anchor[axis] = value;
    return anchor;
  };
  const Vec2 own_anchor = handle.anchor, own = at(own_anchor);
  std::vector<std::vector<Way>> tiers;
  if (own_anchor.x != 0.5f && own_anchor.y != 0.5f) {
    // A corner handle may also stand as far out from its corner as it stands in.
    const Vec2 half = handle.size / 2.f, outside = glm::clamp(own - 2.f * handle.offset, -limit + half, limit - half);
    // Half way along each edge, then as far as the far corners.
    for (const float share : {0.5f, 1.f}) {
      std::vector<Way>& tier = tiers.emplace_back();
      for (const int axis : {0, 1}) {
        // For an own anchor of 0 the two shares give 0.5 and 1, and for an anchor of 1 they give
        // 0.5 and 0, so the way ends at the middle of the edge and then at its far corner.
        tier.push_back(
            {with(own, axis, outside[axis]), at(with(own_anchor, axis, std::abs(own_anchor[axis] - share)))});
      }
    }
  } else {
    // A handle anchored at (0.5, 1) has x as its along axis: it may slide the whole length of the
    // top edge, and after that of the bottom one.
    const int along = own_anchor.x == 0.5f ? 0 : 1, across = 1 - along;
    for (const float side : {own_anchor[across], 1 - own_anchor[across]}) {
      const Vec2 middle = with(own_anchor, across, side);
      tiers.push_back({{at(with(middle, along, 0)), at(with(middle, along, 1))}});
    }
  }
  tiers.push_back(
      {{at({0, 0}), at({1, 0})}, {at({0, 1}), at({1, 1})}, {at({0, 0}), at({0, 1})}, {at({1, 0}), at({1, 1})}});
  const Vec2 room = limit - handle.size / 2.f;
  tiers.push_back({{{-room.x, own.y}, {room.x, own.y}}, {{own.x, -room.y}, {own.x, room.y}}});

  // Widening each control by half the handle and the gap lets the search test the handle's middle
  // alone. A handle 80 wide with a gap of 10 widens a control by 50 to the left and right.
  const Vec2 reach = handle.size / 2.f + gap;
  // Within a tier the nearest free spot wins, but an earlier tier beats a later one however far
  // its spot lies.
  for (const std::vector<Way>& ways : tiers) {
    if (const auto spot = NearestFree(ways, own, reach, taken)) return spot;
  }
  return std::nullopt;
}

}  // namespace

// Handles are placed one after another and each joins the taken areas, so the earlier ones have
// the first choice and the order matters. One that finds no free spot goes to its own anchor, even
// if it overlaps something there.
std::vector<Vec2> ScreenShotCustom::Arrange(Rect frame, std::span<const Place> handles, Vec2 limit,
                                            std::vector<Rect> taken, float gap) {
  std::vector<Vec2> spots;
  for (const Place& handle : handles) {
    const Vec2 spot = ClearSpot(frame, handle, limit, taken, gap).value_or(SpotAt(frame, handle, handle.anchor, limit));
    spots.push_back(spot);
    taken.push_back({spot.x - handle.size.x / 2, spot.y - handle.size.y / 2, handle.size.x, handle.size.y});
  }
  return spots;
}

ScreenShotCustom::Place ScreenShotCustom::OwnPlace() const {
  const RectTransform& rect = RectOf(object());
  return {rect.AnchorMin(), beside_frame_, rect.Size()};
}

void ScreenShotCustom::MoveTo(Rect frame, Vec2 spot) {
  RectTransform& rect = RectOf(object());
  // Turns a spot counted from the picture's middle into an offset from the handle's anchor on the
  // frame. With a low edge of -300, a size of 600 and an anchor of 1, the anchor lies at 300, so a
  // spot at 280 becomes -20.
  rect.SetAnchoredPosition(spot - (frame.Min() + rect.AnchorMin() * frame.Size()));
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
  // Entries whose object is gone are dropped, while the live ones stay for the next capture.
  std::erase_if(hideGameObject, [](const Ref<Object>& hidden) { return !hidden; });
}

void ScreenRecorder::SwitchCameraMode() {
  CommonUIManager::Instance->CheckCameraMode(false);
  // The button already holds its new state here, so false means that the mode has just been
  // switched off.
  if (!CameraModeBut->IsOn) {
    CloseCamera();
    return ui::upcalls().SetCanResetCameraPosTutorial(false);
  }
  // Activated before the frame is placed, because PlaceFrame passes over controls that are not
  // active in the hierarchy.
  CamModeRoot->SetActive(true);
  // The column returns to its starting side first, since placing the frame compares it with where
  // the column stands and may move it again.
  place_column(column_on_left_ = false);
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
  // A free frame may fill the whole picture, 960 by 540 each way from the middle, while a square
  // one is held to MaxBound.
  PlaceFrame(ScreenShotCustom::Dragged(Frame(), mode, delta, square, square ? MaxBound : kCaptureSize / 2.f));
}

void ScreenRecorder::PlaceFrame(Rect frame) {
  RectOf(UIScreenShotsTrans).Place({.position = frame.Center(), .size = frame.Size()});
  // Comes before the areas below are read, so that any column control among them is measured on
  // the side where it ends up.
  KeepColumnClear(frame);
  std::vector<Rect> taken;
  for (const Ref<Object>& control : over_frame) {
    if (const auto area = control && control->ActiveInHierarchy() ? AreaOnFrame(*control) : std::nullopt) {
      taken.push_back(*area);
    }
  }
  const auto handles = UIScreenShotsTrans->GetAllInChildren<ScreenShotCustom>();
  std::vector<ScreenShotCustom::Place> places;
  for (const Ref<ScreenShotCustom>& handle : handles) places.push_back(handle->OwnPlace());
  const std::vector<Vec2> spots =
      ScreenShotCustom::Arrange(frame, places, kCaptureSize / 2.f, std::move(taken), handle_gap);
  for (size_t i = 0; i < handles.size(); ++i) handles[i]->MoveTo(frame, spots[i]);
}

void ScreenRecorder::KeepColumnClear(Rect frame) {
  // Where the handles may reach beyond the frame, and the room they keep.
  Vec2 beyond{0};
  for (const Ref<ScreenShotCustom>& handle : UIScreenShotsTrans->GetAllInChildren<ScreenShotCustom>()) {
    const ScreenShotCustom::Place place = handle->OwnPlace();
    // A handle reaches out by half its size less the offset from its anchor, and the gap is added.
    // A half of 40, an offset of 30 and a gap of 10 give 20. The largest value on each axis then
    // serves for both sides.
    beyond = glm::max(beyond, place.size / 2.f - glm::abs(place.offset) + handle_gap);
  }
  const Vec2 low = frame.Min() - beyond, high = frame.Max() + beyond;
  const auto meets = [&](const Rect& area) {
    return low.x < area.Max().x && area.Min().x < high.x && low.y < area.Max().y && area.Min().y < high.y;
  };
  bool here = false, there = false;
  for (const Ref<Object>& control : column) {
    const std::optional<Rect> area = control->ActiveInHierarchy() ? AreaOnFrame(*control) : std::nullopt;
    if (!area) continue;
    here = here || meets(*area);
    // The same area mirrored about the picture's middle, which stands for the column on its other
    // side: one from 700 to 900 becomes one from -900 to -700.
    there = there || meets({-area->x - area->width, area->y, area->width, area->height});
  }
  // The column changes sides only if the other side is clear. If both sides are met it stays, or
  // it would jump across on every drag event.
  if (here && !there) place_column(column_on_left_ = !column_on_left_);
}

std::optional<Rect> ScreenRecorder::AreaOnFrame(Object& control) const {
  Object& space = *UIScreenShotsTrans->Parent();
  const std::optional<Rect> screen = ScreenRect(control);
  if (!screen) return std::nullopt;
  // The corners may swap places on an axis in the conversion, so they are sorted again below.
  const auto low = ScreenToLocal(space, screen->Min()), high = ScreenToLocal(space, screen->Max());
  if (!low || !high) return std::nullopt;
  return RectBetween(glm::min(*low, *high), glm::max(*low, *high));
}

void ScreenRecorder::CaptureScreenshot(bool Custom) {
  // Stays active for 0.15 seconds after a capture, and no other capture starts in that time.
  if (Shineing->ActiveSelf()) return;
  if (IsOnFarm()) {
    constexpr int kGestureLessons[] = {tutorial::kCameraPan, tutorial::kCameraZoom, tutorial::kCameraRotate};
    if (std::ranges::all_of(kGestureLessons, TutorialManager::IsEndTutorial)) {
      ui::upcalls().SetCanResetCameraPosTutorial(false);
      ui::upcalls().CallCameraControlAnimation(kLessonAfterCapture);
    }
    BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kScreenshot);
  }

  // Only entries that are active now are switched off, and the same list switches them on again,
  // so what was already hidden stays hidden.
  std::vector<Ref<Object>> hidden = hideGameObject;
  std::erase_if(hidden, [](const Ref<Object>& entry) { return !entry || !entry->ActiveSelf(); });
  for (const Ref<Object>& entry : hidden) entry->SetActive(false);
  const Ref<Camera> scene_camera = ui::upcalls().SceneCamera();
  Bitmap picture = (scene_camera ? scene_camera : Camera::Main())->Capture(kCaptureSize.x, kCaptureSize.y);
  for (const Ref<Object>& entry : hidden) entry->SetActive(true);

  if (Custom) {
    // The frame counts from the picture's middle and the crop from its low corner, hence the added
    // half. The starting frame's low corner at (-300, -300) becomes (660, 240).
    const Vec2 low = glm::floor(Frame().Min() + kCaptureSize / 2.f), size = glm::floor(Frame().Size());
    picture = picture.Cropped({low.x, low.y, size.x, size.y});
  }
  // The encoding and the size are both taken before the picture is moved into the texture.
  fileData = picture.EncodePng();
  const Vec2 size(picture.Width(), picture.Height());
  rawImage->SetTexture(Texture::Create(std::move(picture)));
  fit_preview(size * PreviewScale(Frame().Size(), size));

  Shineing->SetActive(true);
  DelaySeconds(0.15f, [this] {
    Shineing->SetActive(false);
    // The player may have left the camera mode during the delay, and then the preview stays
    // closed.
    if (CameraModeBut->IsOn) CommonAnimation::Instance().PopUp(PreviewScreenShots);
  });
}

// The frame's longer side chooses the axis, and the picture is scaled down until it measures 500
// along it. A picture of 600 by 600 gets 500 / 600, about 0.83; one that already fits keeps its
// size.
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

// ShareImage receives its own copy of the bytes, so emptying fileData in Leave does not touch a
// share that is still waiting for the end of the frame.
void ScreenRecorder::ShareManager() { PigSystem_NativeManager::Instance().ShareImage(fileData); }

}  // namespace marl
