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

  // Where a handle belongs: `anchor` is its corner or edge of the frame (0, 0.5 or 1 on each axis), and `offset` its
  // middle's distance from there.
  struct Place {
    Vec2 anchor, offset, size;
  };
  // The handles' middles, in their order, each clear of `taken` (the controls over the frame) and of the handles
  // before it, all within `limit` of the middle of the screen, and as near to its own place as it can be. A corner
  // handle that something covers looks along its two edges, half way first and then to the far corners, and may stand
  // as far outside its corner as inside; a handle in the middle of an edge looks along it, then along the opposite
  // edge. Only then does a handle look along any edge of the frame, and last along its own row or column of the
  // screen; one that finds no room anywhere stays in its own place.
  static std::vector<Vec2> Arrange(Rect frame, std::span<const Place> handles, Vec2 limit, std::vector<Rect> taken,
                                   float gap);

  Place OwnPlace() const;
  // Puts the handle's middle at `spot`.
  void MoveTo(Rect frame, Vec2 spot);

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
  float handle_gap = 0;                     // the room a handle keeps from the controls and from the other handles
  // The shutter and the framing buttons stand together at the right or the left of the screen.
  std::vector<Ref<Object>> column;
  std::function<void(bool left)> place_column;

 private:
  void Awake() override;
  void OnSceneLoaded(const std::string& scene);
  Rect Frame() const;
  void PlaceFrame(Rect frame);
  // Takes the column to the other side when the frame reaches under it and leaves the other side free.
  void KeepColumnClear(Rect frame);
  // Where a control lies in the frame's space, if it shows.
  std::optional<Rect> AreaOnFrame(Object& control) const;

  std::string fileData;  // the last picture, as PNG
  bool column_on_left_ = false;
};

// The controls go on the overlay, the preview on a canvas above it.
void BuildCameraMode(Object& overlay, Object& preview_canvas);

}  // namespace marl
