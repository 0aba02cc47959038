// Camera mode on the farm and the square: frame a part of the scene, take its picture, then save or share it.
#pragma once

#include <span>
#include <string>

#include "ui/kit/small_controls.h"

namespace marl {

// A handle of the frame. The frame's edges count from the middle of the screen.
class ScreenShotCustom : public Component {
 public:
  enum class DragMode { RightDownExpand, LeftDownExpand, RightUpExpand, LeftUpExpand, Move };
  static constexpr float kMinimumSize = 400;

  // The frame after a drag, with no edge further from the middle than `limit`.
  static Rect Dragged(Rect frame, DragMode mode, Vec2 delta, bool keep_square, Vec2 limit);

  DragMode dragMode = DragMode::Move;

  // The nearest place to `wanted`, along its row or its column, where a handle of `size` lies within `limit` of the
  // middle and clear of every one of `taken`; `wanted` itself when there is none. Where `inward` is 1 or -1 on an
  // axis, the handle goes only that way along it, so that it slides along the frame's edge and not away from it.
  static Vec2 ClearSpot(Vec2 wanted, Vec2 size, Vec2 limit, std::span<const Rect> taken, Vec2 inward);

  // Moves the handle back to its own place beside the frame, or as near to it as the picture and what is `taken`
  // allow. Returns where it went.
  Rect KeepInside(Rect frame, Vec2 limit, std::span<const Rect> taken);

 private:
  void Awake() override;

  Vec2 beside_frame_{0};
};

class ScreenRecorder : public Component {
 public:
  static inline Ref<ScreenRecorder> Instance;

  // For the camera button, once it has flipped.
  void SwitchCameraMode();
  void CloseCamera();
  void CloseCameraWhenChangeLoadingScene();
  void ResetCamModeRoot();
  void DragFrame(ScreenShotCustom::DragMode mode, Vec2 delta);

  // Takes the framed part, or the whole view.
  void CaptureScreenshot(bool Custom);
  // How much the preview shrinks a picture: a wide frame's picture to 500 across, a tall one's to 500 high.
  static float PreviewScale(Vec2 frame, Vec2 picture);
  void ScreenShotsCheck();
  void ShareManager();
  void ClosePreview();
  void Leave();

  // Set by the layout. `ScreenShot` holds all the controls; it shows only on the farm and the square.
  Ref<Object> ScreenShot, CamModeRoot, UIScreenShotsTrans, Shineing, PreviewScreenShots;
  Ref<ButtonChangeSpriteControl> CameraModeBut, Custom_SquareModeBut;
  Ref<Button> ScreenShots, FullScreenShots;
  Ref<Image> rawImage;
  std::function<void(Vec2)> fit_preview;    // shows the photo at this size
  std::vector<Ref<Object>> hideGameObject;  // scenes add what must not be in a picture
  std::vector<Ref<Object>> over_frame;      // controls that the frame's handles keep clear of
  Vec2 MaxBound{450, 450};                  // how far a square frame may reach

 private:
  void Awake() override;
  void OnSceneLoaded(const std::string& scene);
  Rect Frame() const;
  void PlaceFrame(Rect frame);
  // Where a control lies in the frame's space, if it shows.
  std::optional<Rect> AreaOnFrame(Object& control) const;

  std::string fileData;  // the last picture, as PNG
};

// The controls go on the overlay, the preview on a canvas above it.
void BuildCameraMode(Object& overlay, Object& preview_canvas);

}  // namespace marl
