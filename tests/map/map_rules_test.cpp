#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/input/devices.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_numbers.h"
#include "map/pigs/map_pig_generate.h"
#include "tests/support/drawings.h"
#include "tests/support/test_support.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {
namespace {

TEST(CropScreen, TimesNeitherWrapNorGoNegative) {
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(3725), "01:02:05");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(-5), "00:00:00");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(100 * 3600), "100:00:00");
}

TEST(CropScreen, APopupPastTheEdgePullsTheCameraByThePixelsOfAScreen1080High) {
  const struct {
    float overshoot, screen_height, step;
  } kCases[] = {{300, 1080, 0.3f}, {200, 720, 0.3f}, {5, 1080, 0.02f}, {2000, 1080, 1}, {800, 720, 1}};
  for (const auto& c : kCases) {
    EXPECT_NEAR(Map_UImanager::PopupNudge(c.overshoot, c.screen_height), c.step, 1e-5f)
        << c.overshoot << " at " << c.screen_height;
  }
}

TEST(MapDates, AnUnreadableOneEndsABuildingAndBeginsAPairing) {
  Clock::Set(DateTime(2030, 3, 4, 10));
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("2030-03-04 11:00:00"), 3600);
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("soon"), -1);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:01"), 9);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:00"), 10);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("lately"), 0);
}

// Hiding a walking pig, as the rental truck does, ends its routines; shown again, it goes on idling and walking.
TEST(MapPigs, AWalkerShownAgainTakesUpItsCycle) {
  Object& pig = Object::Create("Walker");
  pig.Add<NavAgent>();
  pig.Add<MapPigAnimatorControl>()->TimeRnage = {0.5f, 1};
  const auto model =
      pig.AddChild("Model").Add<Animator>(MakeNumberedController("State", {{.name = "idle"}, {.name = "walk"}}));
  RunFor(2);
  pig.SetActive(false);
  RunFor(2);
  pig.SetActive(true);
  RunFor(0.1f);
  constexpr int kUntouched = 7;
  model->SetInteger("State", kUntouched);
  RunFor(1.5f);
  EXPECT_NE(model->GetInteger("State"), kUntouched);
  Application::Shutdown();
}

TEST(MapCamera, APanCountsThePixelsOfAScreen1080HighAndNothingElse) {
  struct Case {
    Vec2 pixels;
    float screen_height;
    Vec2 step;
  };
  const Case kCases[] = {
      {{30, -60}, 1080, {0.2f, -0.4f}},
      {{20, -40}, 720, {0.2f, -0.4f}},  // the same reach of the hand in a smaller window
      {{300, -3000}, 1080, {0.5f, -0.5f}},
  };
  for (const Case& c : kCases) {
    const Vec2 step = CameraPinchZoom::PanStep(c.pixels, c.screen_height, 0.5f);
    EXPECT_NEAR(step.x, c.step.x, 1e-5f) << c.pixels.x << " at " << c.screen_height;
    EXPECT_NEAR(step.y, c.step.y, 1e-5f) << c.pixels.y << " at " << c.screen_height;
  }
}

// The map's camera alone, over a ground that takes touches, played as the window plays it at several frame rates:
// the game always steps 1/60 s, and a slow drawing is made up for with undrawn frames among which its input is shared.
// 100 pixels to the right: slowly over a second and held still before the lift, or flung in a tenth of a second.
constexpr Stroke kSlowDrag{.from = {400, 360}, .by = {100, 0}, .seconds = 1, .hold = 0.3};
constexpr Stroke kFling{.from = {400, 360}, .by = {100, 0}, .seconds = 0.1};

class CameraStage {
 public:
  CameraStage() {
    Screen::SetSize(1280, 720);
    const Ref<Camera> view = Camera::CreateMain(kHome, kHome + Vec3(0, 0, 1));
    view->orthographic = true;
    view->orthographic_size = 4;
    Object& camera = view->object();
    camera.Add<CameraTouchLayer>();
    camera.Add<FullscreenTouchLayer>();
    camera.Add<DragGesture>();
    zoom = camera.Add<CameraPinchZoom>();
    zoom->theCamera = view;
    // What the map gives the camera, all hidden: the newspaper's close button, the crop popup and the spotlight.
    zoom->NewspaperCloseBut = Hidden("NewspaperCloseBut");
    zoom->FoodPopUp = Hidden("CropPopup");
    BuildSpotlight(theme::ScreenCanvas());
    Object::Create("Ground").Add<BoxCollider>(Vec3(100, 100, 1));
    RunFrame();
  }
  CameraStage(const CameraStage&) = delete;
  CameraStage& operator=(const CameraStage&) = delete;
  ~CameraStage() { Application::Shutdown(); }

  static Object& Hidden(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    return object;
  }

  // Back home, at rest and at size 4.
  void Settle() {
    RunFor(1);
    zoom->object().SetPosition(kHome);
    zoom->theCamera->orthographic_size = 4;
    RunFrame();
  }

  // How far the view goes for a stroke, glide included, on a machine that draws every `drawing_seconds` in `frames`
  // frames.
  float Glide(const Stroke& stroke, double drawing_seconds, int frames) {
    Settle();
    PlayDrawings(drawing_seconds, frames, stroke.End() + 2, stroke.Reports());
    return zoom->object().Position().x - kHome.x;
  }

  // The size after two fingers, reported every 20 ms, spread 60 pixels further apart over half a second.
  float Pinch(int frames_a_second) {
    Settle();
    static constexpr Vec2 kMiddle(640, 360), kApart(150, 0);
    std::vector<TimedInput> pinch{{0, [](double t) {
                                     input::FingerDown(1, kMiddle - kApart, t);
                                     input::FingerDown(2, kMiddle + kApart, t);
                                   }}};
    for (int move = 1; move <= 25; ++move) {
      const Vec2 spread(1.2f * move, 0);
      pinch.push_back({0.02 * move, [spread](double t) {
                         input::FingerMove(1, kMiddle - kApart - spread, t);
                         input::FingerMove(2, kMiddle + kApart + spread, t);
                       }});
    }
    PlayDrawings(frames_a_second, 0.6, pinch);
    const float size = zoom->theCamera->orthographic_size;
    input::FingerUp(1, kMiddle - kApart - Vec2(30, 0));
    input::FingerUp(2, kMiddle + kApart + Vec2(30, 0));
    RunFrame();
    return size;
  }

  // Where the view goes, and to what size, for two fingers that each make a stroke.
  std::pair<float, float> Pinched(const Stroke& one, const Stroke& other, const std::vector<double>& drawings) {
    Settle();
    std::vector<TimedInput> reports;
    std::ranges::merge(one.Reports(), other.Reports(), std::back_inserter(reports), {}, &TimedInput::time,
                       &TimedInput::time);
    PlayDrawings(drawings, std::max(one.End(), other.End()) + 2, reports);
    return {zoom->object().Position().x - kHome.x, zoom->theCamera->orthographic_size};
  }

  // How far the view goes for a stroke, glide included, at drawings of the lengths given.
  float Glide(const Stroke& stroke, const std::vector<double>& drawings) {
    Settle();
    PlayDrawings(drawings, stroke.End() + 2, stroke.Reports());
    return zoom->object().Position().x - kHome.x;
  }

  static constexpr Vec3 kHome{0, 0, -20};
  static constexpr Vec2 kFrom{400, 360};
  Ref<CameraPinchZoom> zoom;
};

class MapCameraStage : public testing::Test, public CameraStage {};

// However often the pointer reports, with times of its own or without, and however often the window draws, a slow
// drag and a quick fling move the map as far as the same drag reported every frame at 60 frames a second.
TEST(MapCameraStages, ADragMovesTheMapAsFarFromAnyPointerAtAnyFrameRate) {
  // Each way is played on a device of its own: a touch screen reports at one rate, and has shown it in a slow drag.
  const auto glide = [](const Stroke& stroke, double drawing_seconds, int frames) {
    CameraStage stage;
    if (!stroke.timed) {
      Stroke shown = kSlowDrag;
      shown.report_seconds = stroke.report_seconds;
      shown.timed = false;
      stage.Glide(shown, drawing_seconds, frames);
    }
    return stage.Glide(stroke, drawing_seconds, frames);
  };
  // Against the finger, by its pixels of a 1080-high screen times 0.4 over one frame of 60 a second; after the last
  // move the step glides on by 0.8 + 0.64 + ..., 4 steps.
  const float per_pixel = 1080 / 720.f * 0.4f / 60;
  const float slow = glide(kSlowDrag, 1 / 60.0, 1), flung = glide(kFling, 1 / 60.0, 1);
  EXPECT_NEAR(slow / (-per_pixel * (100 + 4 * 100 / 60.f)), 1, 0.01);
  EXPECT_NEAR(flung / (-per_pixel * (100 + 4 * 100 / 6.f)), 1, 0.01);
  for (const Stroke& kind : {kSlowDrag, kFling}) {
    const float every_frame = kind.seconds == 1 ? slow : flung;
    for (const StrokePlay& way : EveryWayOf(kind)) {
      // A drag that stops keeps the glide of its last frame's step, which is cut short where the last report falls
      // inside a frame: a window's times tell where, a touch screen's drawing only nearly.
      const double tolerance = way.stroke.timed || kind.seconds < 1 ? 0.05 : 0.1;
      EXPECT_NEAR(glide(way.stroke, way.drawing_seconds, way.frames) / every_frame, 1, tolerance)
          << (kind.seconds == 1 ? "slow drag" : "fling") << ", " << way.Name();
    }
  }
}

// A touch screen's strokes, which bear no times, against the same strokes with times at a steady 60 drawings a second
// in step with the drawings: a quick fling (300 pixels in 0.15 s, let go a report later), the fling after a rest on its
// press, a slow drag and a pinch, reported 60 times a second, at many rates of drawings and set off at four phases of a
// drawing. At 60 a drawing is a frame, and they go as far; elsewhere within a tenth once the touch screen has shown its
// pace in a stroke before, and within 15 % in its first stroke ever. A pinch pans the view no more than with times.
// Below 10 drawings a second the frames stand for longer slices, and a fling's steps reach the largest that the map
// takes with times too: there the strokes are held against the same ones with times at the same drawings.
struct StageRow {
  std::string name;
  std::vector<double> drawings;
  bool recorded = false;  // a real window's: there the strokes with times go within 5 % as far as at a steady 60
};

// The lengths of a real window's drawings, kept in milliseconds one a line.
std::vector<double> RecordedDrawings(const std::string& name) {
  std::ifstream file(TestSourceDir() / "play/data/drawings" / (name + ".txt"));
  std::vector<double> lengths;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line[0] != '#') lengths.push_back(std::stod(line) / 1000);
  }
  return lengths;
}

std::vector<StageRow> StageRows() {
  std::vector<StageRow> rows;
  for (const int rate : {60, 45, 30, 24, 20, 15, 12, 8, 5}) {
    rows.push_back({fmt::format("{} drawings a second", rate), {1.0 / rate}});
  }
  for (const double length : {0.0499, 0.0501}) {
    rows.push_back({fmt::format("drawings of {:g} ms", length * 1000), {length}});
  }
  for (const std::string window : {"full_rate", "one_core"}) {
    rows.push_back({"a window's drawings, " + window, RecordedDrawings(window), true});
    EXPECT_GT(rows.back().drawings.size(), 100U) << window;
  }
  return rows;
}

struct StageGesture {
  std::string name;
  Stroke stroke;
};

std::vector<StageGesture> StageGestures() {
  const Stroke fling{.from = {400, 360}, .by = {300, 0}, .seconds = 0.15, .hold = 1 / 60.0};
  std::vector<StageGesture> gestures{{"a quick fling", fling}};
  for (const double rest : {0.06, 0.1, 1.0}) {
    Stroke rested = fling;
    rested.rest = rest;
    gestures.push_back({fmt::format("a fling after a rest of {:g} s", rest), rested});
  }
  gestures.push_back({"a slow drag", kSlowDrag});
  return gestures;
}

// The stroke of the finger on the other side of a pinch that spreads from around `from`.
Stroke Mirrored(const Stroke& stroke, Vec2 middle) {
  Stroke other = stroke;
  other.finger = stroke.finger + 1;
  other.from = 2.f * middle - stroke.from;
  other.by = -stroke.by;
  return other;
}

TEST(MapCameraStageRows, UntimedStrokesMoveTheMapAsFarAsTimedOnesAtAnyRate) {
  constexpr double kPhases[] = {0, 0.25, 0.5, 0.75};
  const Stroke warm_up{.from = {400, 300}, .by = {80, 0}, .seconds = 0.4, .hold = 0.1};
  const Stroke pinch{.from = {500, 360}, .by = {-60, 0}, .seconds = 0.4, .hold = 1 / 60.0};
  const Vec2 middle(640, 360);
  for (const StageRow& row : StageRows()) {
    const bool at_60 = row.drawings == std::vector{1 / 60.0};
    const bool falls_behind = std::ranges::max(row.drawings) > 0.1;
    for (const double phase : kPhases) {
      const double offset = phase * row.drawings.front();
      for (const bool shown : {false, true}) {
        const auto untimed = [&](Stroke stroke) {
          stroke.start = offset + (shown ? warm_up.End() + 2 : 0);
          stroke.timed = false;
          return stroke;
        };
        // Each row's device is new; once shown, it has made a stroke before.
        const auto play = [&](const auto& measure) {
          CameraStage stage;
          if (shown) {
            Stroke first = warm_up;
            first.timed = false;
            first.start = offset;
            stage.Glide(first, row.drawings);
          }
          return measure(stage);
        };
        const double tolerance = at_60 ? 1e-3 : shown ? 0.1 : 0.15;
        const std::string way = fmt::format("{}, {:g} of a drawing in{}", row.name, phase,
                                            shown ? "" : ", the touch screen's first stroke");
        const auto timed = [&](Stroke stroke) {
          if (falls_behind) stroke.start = offset + (shown ? warm_up.End() + 2 : 0);
          return stroke;
        };
        const std::vector<double> timed_drawings = falls_behind ? row.drawings : std::vector{1 / 60.0};
        for (const StageGesture& gesture : StageGestures()) {
          const float reference =
              play([&](CameraStage& stage) { return stage.Glide(timed(gesture.stroke), timed_drawings); });
          const float moved =
              play([&](CameraStage& stage) { return stage.Glide(untimed(gesture.stroke), row.drawings); });
          EXPECT_NEAR(moved / reference, 1, tolerance) << gesture.name << ", " << way;
          if (row.recorded && !falls_behind && !shown) {
            Stroke stroke = gesture.stroke;
            stroke.start = offset;
            const float timed_here = play([&](CameraStage& stage) { return stage.Glide(stroke, row.drawings); });
            EXPECT_NEAR(timed_here / reference, 1, 0.05) << gesture.name << " with times, " << way;
          }
        }
        const auto [timed_pan, timed_size] = play([&](CameraStage& stage) {
          return stage.Pinched(timed(pinch), Mirrored(timed(pinch), middle), timed_drawings);
        });
        const auto [pan, size] = play([&](CameraStage& stage) {
          return stage.Pinched(untimed(pinch), Mirrored(untimed(pinch), middle), row.drawings);
        });
        EXPECT_NEAR((4 - size) / (4 - timed_size), 1, tolerance) << "a pinch, " << way;
        EXPECT_LE(std::abs(pan), std::abs(timed_pan) + 1e-4f) << "a pinch, " << way;
      }
    }
  }
}

TEST_F(MapCameraStage, APinchZoomsAlikeAtAnyFrameRate) {
  const float pinched = Pinch(60);
  // Spreading the fingers zooms in by their pixels of a 1080-high screen over one frame of 60 a second.
  EXPECT_NEAR(pinched, 4 - 60 * 1080 / 720.f / 60, 1e-3f);
  for (const int rate : {30, 20, 12}) EXPECT_NEAR(Pinch(rate), pinched, 1e-3f) << rate << " frames a second";
}

// Below 10 drawings a second the game runs six frames a drawing and falls behind real time, and its frames stand for
// longer slices; a fling still goes as far as on a machine that keeps up, since its glide starts from a step of one
// frame of 60 a second.
TEST_F(MapCameraStage, AFlingOnAMachineTooSlowToKeepUpGoesAsFar) {
  const float kept_up = Glide(kFling, 1 / 60.0, 1);
  for (const bool timed : {true, false}) {
    for (const double drawings_a_second : {8.0, 6.0, 5.0, 4.0}) {
      Stroke stroke = kFling;
      stroke.timed = timed;
      EXPECT_NEAR(Glide(stroke, 1 / drawings_a_second, 6) / kept_up, 1, timed ? 0.1 : 1 / 3.0)
          << drawings_a_second << " drawings a second" << (timed ? "" : " without times");
    }
  }
}

// A frame of another length than the game's own, as a time scale would make, changes neither.
TEST_F(MapCameraStage, AFingersMovementIsWeighedByOneFrameOf60ASecond) {
  input::MouseDown(input::MouseButton::kLeft, kFrom);
  RunFrame(1 / 20.f);
  input::MouseMove(kFrom + Vec2(30, 0));
  RunFrame(1 / 20.f);
  EXPECT_NEAR(zoom->object().Position().x - kHome.x, -30 * 1080 / 720.f * 0.4f / 60, 1e-4f);
}

// A drag hides the crop popup; under the open newspaper or the spotlight neither a drag nor a pinch moves the map.
TEST_F(MapCameraStage, TheNewspaperAndTheSpotlightHoldTheMapStill) {
  zoom->FoodPopUp->SetActive(true);
  EXPECT_LT(Glide(kSlowDrag, 1 / 60.0, 1), 0);
  EXPECT_FALSE(zoom->FoodPopUp->ActiveSelf());
  zoom->NewspaperCloseBut->SetActive(true);
  EXPECT_EQ(Glide(kSlowDrag, 1 / 60.0, 1), 0);
  EXPECT_EQ(Pinch(60), 4);
  zoom->NewspaperCloseBut->SetActive(false);
  // Its hole is wider than the screen, so every touch passes through to the map.
  MaskControl hole(ShapeType::Square);
  hole.Size = {4000, 4000};
  TutorialFocusController::Instance->GuideScale(hole, hole.Size, true, {0, 0}, std::nullopt, 0.1f);
  EXPECT_EQ(Glide(kSlowDrag, 1 / 60.0, 1), 0);
  EXPECT_EQ(Pinch(60), 4);
}

// A drag that breaks off a flight ends it, or the crop screen would stop keeping its popup in view for good.
TEST_F(MapCameraStage, AFlightBrokenOffByADragIsOver) {
  zoom->TargetZoom(2, kHome + Vec3(5, 0, 0));
  RunFor(0.2f);
  ASSERT_TRUE(zoom->ZoomAnimationing);
  input::MouseDown(input::MouseButton::kLeft, kFrom);
  RunFrame();
  input::MouseMove(kFrom + Vec2(30, 0));
  RunFor(2);
  EXPECT_FALSE(zoom->IsFlying());
  EXPECT_FALSE(zoom->ZoomAnimationing);
  input::MouseUp(input::MouseButton::kLeft, kFrom + Vec2(30, 0));
}

// A flight does not stop the one before it: where both drive the camera the later wins, and the earlier still ends.
// Sent home from close in and then, before the size has passed 2.5, to a target, the camera ends at the target
// zoomed out to 5, for the flight to a target never zooms out itself.
TEST_F(MapCameraStage, ANewFlightLetsTheRunningOneFinish) {
  zoom->test_offset = {0, 0, -1};
  zoom->object().SetPosition(kHome + Vec3(3, 0, 0));
  zoom->theCamera->orthographic_size = 2;
  zoom->TargetBack(true);
  RunFrame();
  ASSERT_LT(zoom->theCamera->orthographic_size, 2.5f);
  zoom->TargetZoom(2.5f, kHome + Vec3(0, 4, 0));
  RunFor(1);
  EXPECT_NEAR(glm::distance(zoom->object().Position(), kHome + Vec3(0, 4, -1)), 0, 1e-4f);
  EXPECT_FLOAT_EQ(zoom->theCamera->orthographic_size, 5);
  EXPECT_TRUE(zoom->ZoomBack);
  EXPECT_FALSE(zoom->ZoomAnimationing);
}

// Zooming in draws the camera toward the point under the fingers across the view, never along it: after the map has
// been zoomed in and out again and again, a press on a crop still reaches the ground within the rays' length.
TEST_F(MapCameraStage, ZoomingInAndOutAgainAndAgainKeepsTheGroundWithinReach) {
  zoom->object().SetPosition(kHome);
  zoom->theCamera->orthographic_size = 4.5f;
  static constexpr Vec2 kMiddle(640, 360);
  const auto pinch = [](float from, float to) {
    input::FingerDown(1, kMiddle - Vec2(from, 0));
    input::FingerDown(2, kMiddle + Vec2(from, 0));
    RunFrame();
    for (int move = 1; move <= 20; ++move) {
      const float apart = from + (to - from) * static_cast<float>(move) / 20;
      input::FingerMove(1, kMiddle - Vec2(apart, 0));
      input::FingerMove(2, kMiddle + Vec2(apart, 0));
      RunFrame();
    }
    input::FingerUp(1, kMiddle - Vec2(to, 0));
    input::FingerUp(2, kMiddle + Vec2(to, 0));
    RunFor(0.5f);
  };
  // Each time by about two, between the limits.
  for (int round = 0; round < 8; ++round) {
    pinch(200, 240);
    ASSERT_NEAR(zoom->theCamera->orthographic_size, 2.5f, 0.01f) << round;
    EXPECT_TRUE(Physics::Raycast(zoom->theCamera->ScreenPointToRay(kMiddle), map::kRayLength)) << round;
    pinch(240, 200);
  }
}

// The duck's slow zoom goes to its own point, which is a place for the camera and takes no target's offset.
TEST_F(MapCameraStage, TheSlowZoomGoesStraightToItsPoint) {
  zoom->test_offset = {0, 0, -1};
  zoom->test2 = kHome + Vec3(-3, 2, 0);
  zoom->ZoomIn();
  RunFor(3.1f);
  EXPECT_NEAR(glm::distance(zoom->object().Position(), zoom->test2), 0, 1e-4f);
  EXPECT_FLOAT_EQ(zoom->theCamera->orthographic_size, 2);
}

}  // namespace
}  // namespace marl
