// Camera mode on the farm and the square: frame a part of the scene, take its picture, then save or share it.
#pragma once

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

 private:
  void Awake() override;
};

class ScreenRecorder : public Component {
 public:
  static inline Ref<ScreenRecorder> Instance;

  void CloseCamera();
  void CloseCameraWhenChangeLoadingScene();
  void ResetCamModeRoot();
  void DragFrame(ScreenShotCustom::DragMode mode, Vec2 delta);

  // Takes the framed part, or the whole view.
  void CaptureScreenshot(bool Custom);
  void ScreenShotsCheck();
  void ShareManager();

  // Set by the layout. `ScreenShot` holds all the controls; it shows only on the farm and the square.
  Ref<Object> ScreenShot, CamModeRoot, UIScreenShotsTrans, Shineing, PreviewScreenShots;
  Ref<ButtonChangeSpriteControl> CameraModeBut, Custom_SquareModeBut;
  Ref<Button> ReCapture, CloseCapture, ScreenShots, FullScreenShots, ShareBtn, DownloadBtn;
  Ref<Image> rawImage;
  std::vector<Ref<Object>> hideGameObject;  // scenes add what must not be in a picture
  Vec2 MaxBound{450, 450};                  // how far a square frame may reach

 private:
  void Awake() override;
  void Start() override;
  void OnSceneLoaded(const std::string& scene);
  void SwitchCameraMode();
  void ClosePreview();
  void Leave();
  Rect Frame() const;
  Vec2 ViewSize() const;

  std::string fileData;  // the last picture, as PNG
};

void BuildCameraMode(Object& parent);

}  // namespace marl
