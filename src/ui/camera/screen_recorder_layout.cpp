/*
 * Builds the camera mode's controls and the photo preview, and ties them to one ScreenRecorder.
 * BuildCameraMode adds the recorder first, because BuildFrame, the buttons and BuildPreview all
 * store their references in it. It also gets two closures, one that sizes the photo's print and
 * one that moves the button column, so the recorder can change the layout without knowing its
 * measures. Taps then go to the recorder's methods.
 */
#include "ui/camera/screen_recorder.h"
#include "ui/sound/sound_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using DragMode = ScreenShotCustom::DragMode;

// The frame's handles, and the room they keep from the controls and from one another.
constexpr float kHandle = 104, kHandleGap = 8;

// Takes no taps, so the wide shade and the lines can't catch a touch meant for a handle or for
// something behind them.
void Decoration(Node parent, const BoxStyle& style, const Placement& place) {
  Shape(parent, "Decoration", style, place)->takes_taps = false;
}

void BuildFrame(ScreenRecorder& recorder) {
  Object& frame = *(recorder.UIScreenShotsTrans = Group(recorder.CamModeRoot, "PhotoFrame", Size(600, 600)));

  // Shade all round it, and lines at the thirds.
  constexpr float kFar = 2400;
  const BoxStyle shade{.fill = WithAlpha(kBlack, 0.3f)}, line{.fill = WithAlpha(kWhite, 0.45f)};
  // The top and bottom strips also run 2400 past the frame's sides, while the left and right ones
  // get no such overhang. The corners are so shaded once; two layers of the 0.3 black would look
  // darker there.
  Decoration(frame, shade, TopStrip(kFar, -kFar, -kFar));
  Decoration(frame, shade, BottomStrip(kFar, -kFar, -kFar));
  Decoration(frame, shade, LeftStrip(kFar, -kFar));
  Decoration(frame, shade, RightStrip(kFar, -kFar));
  // Anchored at fractions of the frame, the lines stay at the thirds when it is resized. The inset
  // of -1.5 on both sides of a line of no width makes it 3 thick.
  for (const float third : {1 / 3.f, 2 / 3.f}) {
    Decoration(frame, line, Placement::Stretch({-1.5f, 0}, {third, 0}, {third, 1}));
    Decoration(frame, line, Placement::Stretch({0, -1.5f}, {0, third}, {1, third}));
  }
  const BoxStyle edge{.fill = kWhite, .radius = 4};
  // 8 thick and moved out by 4, so the middle of each line lies on the frame's edge.
  for (const Placement& side : {TopStrip(8, -4), BottomStrip(8, -4), LeftStrip(8, -4), RightStrip(8, -4)}) {
    Decoration(frame, edge, side);
  }

  // `outward` turns an anchor of 0, 0.5 or 1 into -1, 0 or 1. A corner handle is so pushed out by
  // 24 on both axes, and the move handle, in the middle of the top edge, only vertically.
  const auto handle = [&](const char* name, DragMode mode, Vec2 point, const char* sprite, float turn) {
    const Vec2 outward = (point - 0.5f) * 2.f;
    const auto knob = Named(name, Icon(frame, sprite, At(point, outward.x * 24, outward.y * 24, kHandle, kHandle)));
    knob->takes_taps = true;
    knob->object().SetLocalEuler({0, 0, turn}).Add<ScreenShotCustom>()->dragMode = mode;
  };
  // One picture serves both diagonals: as drawn for top right and bottom left, turned by 90 for
  // the other two corners.
  handle("HandleTopLeft", DragMode::LeftUpExpand, anchor::kTopLeft, "features/resize", 90);
  handle("HandleTopRight", DragMode::RightUpExpand, anchor::kTopRight, "features/resize", 0);
  handle("HandleBottomLeft", DragMode::LeftDownExpand, anchor::kBottomLeft, "features/resize", 0);
  handle("HandleBottomRight", DragMode::RightDownExpand, anchor::kBottomRight, "features/resize", 90);
  handle("HandleMove", DragMode::Move, anchor::kTop, "features/move", 0);
  recorder.handle_gap = kHandleGap;
}

// A two-state button. Its state flips before `action` runs.
Ref<ButtonChangeSpriteControl> TwoState(Ref<Button> button, Ref<ScreenRecorder> recorder,
                                        void (ScreenRecorder::*action)()) {
  const auto control = button->object().Add<ButtonChangeSpriteControl>();
  control->flipped.Add(recorder, action);
  return control;
}

void BuildPreview(Ref<ScreenRecorder> recorder, Object& canvas) {
  const PopupFrame preview =
      Popup(canvas, {.name = "PhotoPreview",
                     .size = {1500, 900},
                     .title = {"common", 1054},
                     .buttons = {Cancel("Btn_Close", {"common", 27}, {recorder, &ScreenRecorder::Leave}),
                                 Info("Btn_Retake", {"common", 118}, {recorder, &ScreenRecorder::ClosePreview}),
                                 Go("Btn_Share", {"common", 1051}, {recorder, &ScreenRecorder::ShareManager}),
                                 Main("Btn_Save", {"common", 1050}, {recorder, &ScreenRecorder::ScreenShotsCheck})}});
  recorder->PreviewScreenShots = Hidden(preview.root);
  for (const Ref<Button>& button : preview.buttons) button->on_click.Add(button, [] { PlaySound("click"); });

  constexpr float kRim = 18;
  // The print has no size until `fit_preview` is called with that of a photo.
  const auto print =
      Shape(Well(preview.body, "Mat", Fill()), "Print",
            {.fill = kWhite, .radius = 8, .border = 3, .border_color = kEmpty, .shadow = 10}, Size(0, 0));
  print->object().SetLocalEuler({0, 0, 1.5f});
  recorder->rawImage = Named("Photo", Picture(print, {}, Fill(kRim)));
  // Adds the rim on both sides, which the photo's inset takes off again: a photo of 500 by 300
  // gets a print of 536 by 336 and still shows at 500 by 300.
  recorder->fit_preview = [print](Vec2 size) { RectOf(print).SetSize(size + 2 * kRim); };
}

}  // namespace

void BuildCameraMode(Object& overlay, Object& preview_canvas) {
  // The recorder itself sits on a canvas that is never hidden, so that it hears of every scene.
  const auto recorder = preview_canvas.Add<ScreenRecorder>();
  // The mode's root lies inside the controls' root, so hiding the controls hides the mode too. The
  // camera button hangs on the outer one, as it must show while the mode is closed.
  Object& controls = *(recorder->ScreenShot = Hidden(Group(overlay, "ScreenShot")));
  Object& mode = *(recorder->CamModeRoot = Hidden(Group(controls, "CameraMode")));
  // Needs CamModeRoot from the line above, and comes before the buttons so that they lie over the
  // frame and its shade.
  BuildFrame(*recorder);

  // The shutter, and under it the two ways of framing, in a column at one side of the screen.
  recorder->ScreenShots = RoundButton(mode, "Btn_Shutter", kMain, "theme/camera", Size(200, 200),
                                      [recorder] { recorder->CaptureScreenshot(true); });
  recorder->FullScreenShots = TileButton(mode, "Btn_WholeView", kGo, "features/whole_view", {"common", 1053},
                                         Size(220, 180), [recorder] { recorder->CaptureScreenshot(false); });
  const auto square =
      TileButton(mode, "Btn_SquareFrame", kCancel, "features/square_frame", {"common", 1052}, Size(220, 180));
  recorder->column = {recorder->ScreenShots->object(), recorder->FullScreenShots->object(), square->object()};
  // It stands clear of the bottom edge by a handle and its room, so that a frame's handles there pass under it. Each
  // button keeps the size it was made with.
  recorder->place_column = [shutter = recorder->ScreenShots, whole = recorder->FullScreenShots, square](bool left) {
    constexpr float kSpace = 20;
    float above = kHandle + kHandleGap;
    // From the bottom up: the square button starts at 112, the whole view at 112 + 180 + 20 = 312
    // and the shutter at 512. The side distances line up their middles: 30 + 220 / 2 and 40 + 200
    // / 2 are both 140.
    for (const auto& [button, side] : {std::pair{square, 30.f}, {whole, 30.f}, {shutter, 40.f}}) {
      // Read before Place, which sets a new placement.
      const Vec2 size = RectOf(button).GetPlacement().size;
      RectOf(button).Place(left ? BottomLeft(side, above, size.x, size.y) : BottomRight(-side, above, size.x, size.y));
      above += size.y + kSpace;
    }
  };
  // The right side has to agree with the recorder's `column_on_left_`, which starts as false.
  recorder->place_column(false);
  recorder->Custom_SquareModeBut = TwoState(square, recorder, &ScreenRecorder::ResetCamModeRoot);
  recorder->Custom_SquareModeBut->show_state = [square](bool on) { SetTone(square, on ? kMain : kCancel); };

  const auto camera = RoundButton(controls, "Btn_Camera", kPink, "theme/camera", TopRight(-28, -150, 108, 108));
  recorder->CameraModeBut = TwoState(camera, recorder, &ScreenRecorder::SwitchCameraMode);
  recorder->CameraModeBut->show_state = [camera](bool on) {
    SetTone(camera, on ? kDanger : kPink);
    IconOf(camera)->sprite = LoadSprite(on ? "theme/close" : "theme/camera");
  };
  // The camera button is in the list too: it stays on the screen while the mode is open, so the
  // handles must keep clear of it as well.
  for (const Ref<Button>& button : {camera, square, recorder->ScreenShots, recorder->FullScreenShots}) {
    button->on_click.Add(button, [] { PlaySound("click"); });
    recorder->over_frame.push_back(button->object());
  }

  // The negative inset spreads the flash 2000 past the canvas on each side, so its edges stay out
  // of view.
  recorder->Shineing =
      Hidden(Shape(preview_canvas, "Flash", {.fill = WithAlpha(kWhite, 0.85f)}, Fill(-2000)))->object();
  BuildPreview(recorder, preview_canvas);
}

}  // namespace marl
