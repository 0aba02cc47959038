#include <gmock/gmock.h>

#include <numeric>

#include "engine/base/text.h"
#include "engine/input/device_tracks.h"
#include "engine/input/devices.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/input/window_times.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/drawings.h"

namespace marl {
namespace {

constexpr auto kLeft = input::MouseButton::kLeft;
constexpr Vec2 kOnBox{640, 360}, kOnNothing{100, 100};

// The places above are chosen for this size, whatever an earlier test in the same process left.
struct ScreenOf1280x720 {
  ScreenOf1280x720() { Screen::SetSize(1280, 720); }
};

// A box in the middle of the screen, whose collider is on a child, and scene-wide camera gestures.
class InputTest : public testing::Test, ScreenOf1280x720 {
 protected:
  InputTest() {
    layer = camera.Add<CameraTouchLayer>();
    camera.Add<FullscreenTouchLayer>();
    box.AddChild("Shape").Add<BoxCollider>(Vec3(2));
    Listen(pan->began, "pan");
    pan->moved.Add(camera, [this](Vec2 delta) { panned += delta; });
  }
  ~InputTest() override { Application::Shutdown(); }

  void Listen(Event<>& event, std::string note) {
    event.Add(camera, [this, note] { notes.push_back(note); });
  }
  std::string TakeNotes() { return Join(std::exchange(notes, {}), " "); }

  static void Press(Vec2 at, float seconds = 0.05f) {
    input::MouseDown(kLeft, at);
    RunFor(seconds);
  }
  static void Move(Vec2 to) {
    input::MouseMove(to);
    RunFrame();
  }
  static void Release(Vec2 at) {
    input::MouseUp(kLeft, at);
    RunFrame();
  }
  static void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  static void Drag(Vec2 from, Vec2 by) {
    Press(from);
    for (int i = 1; i <= 10; ++i) Move(from + by * (i / 10.f));
    Release(from + by);
  }

  Object& camera = Camera::CreateMain({0, 0, -10}, Vec3(0))->object();
  Object& box = Object::Create("Box");
  Ref<CameraTouchLayer> layer;
  Ref<DragGesture> pan = camera.Add<DragGesture>();
  Ref<TwoFingerGesture> two_fingers = camera.Add<TwoFingerGesture>();
  Vec2 panned{0};
  std::vector<std::string> notes;
};

TEST_F(InputTest, HitsGoInterfaceThenCollidersThenFallback) {
  EXPECT_EQ(Touch::HitTest(kOnBox).target->name, "Shape");
  EXPECT_EQ(Touch::HitTest(kOnNothing).target, &camera);
  layer->mask = LayerBit(3);
  EXPECT_EQ(Touch::HitTest(kOnBox).target, &camera);
  layer->mask = kAllLayers;
  box.Add<Untouchable>();
  EXPECT_EQ(Touch::HitTest(kOnBox).target, &camera);

  struct Panel : InterfaceLayer {
    Ref<Object> HitTest(Vec2, LayerMask) override { return object; }
    void OnWheel(Object&, float notches) override { scrolled += notches; }
    Object& object = Object::Create("Panel");
    float scrolled = 0;
  } panel;
  InterfaceLayer* const canvas = InterfaceLayer::Install(&panel);
  Drag(kOnBox, {100, 0});
  input::MouseWheel(kOnBox, 2);
  RunFrame();
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(panel.scrolled, 2);
  EXPECT_EQ(Touch::Count(), 0);
  InterfaceLayer::Install(canvas);
}

TEST_F(InputTest, AClickWithinOneFrameTapsAfterThePointerHasLeftThePressedCount) {
  box.Add<TapGesture>()->tapped.Add(box, [&] { notes.push_back(fmt::format("tap{}", Touch::PressedCount())); });
  Touch::Released().Add(box, [&](const Pointers&) { notes.push_back(fmt::format("up{}", Touch::Count())); });
  input::MouseDown(kLeft, kOnBox);
  input::MouseUp(kLeft, kOnBox + Vec2(3));
  RunFrame();
  EXPECT_EQ(Touch::PressedCount(), 1);
  RunFrame();
  EXPECT_EQ(TakeNotes(), "tap0 up1");
  EXPECT_EQ(Touch::Count(), 0);
}

TEST_F(InputTest, ASingleTapWaitsForTheDoubleTapToFail) {
  const auto single = box.Add<TapGesture>();
  single->require_to_fail = box.Add<TapGesture>(2);
  Listen(single->tapped, "single");
  Listen(single->require_to_fail->tapped, "double");

  Tap(kOnBox);
  RunFor(0.2f);
  EXPECT_EQ(TakeNotes(), "");
  RunFor(0.2f);
  EXPECT_EQ(TakeNotes(), "single");

  for (int i = 0; i < 3; ++i) Tap(kOnBox);
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "double single");
}

TEST_F(InputTest, TapLongPressAndDragExcludeOneAnother) {
  const auto hold = box.Add<LongPressGesture>();
  Listen(hold->failed, "failed");
  Listen(hold->long_pressed, "held");
  Listen(box.Add<TapGesture>()->tapped, "tap");
  Listen(box.Add<DragGesture>()->began, "drag");
  Listen(box.Add<ReleaseGesture>()->released, "release");

  Tap(kOnBox);
  EXPECT_EQ(TakeNotes(), "failed tap release");
  Drag(kOnBox, {200, 0});
  EXPECT_EQ(TakeNotes(), "failed drag release");
  Press(kOnBox, 0.6f);
  Move(kOnBox + Vec2(80));
  Release(kOnBox);
  EXPECT_EQ(TakeNotes(), "held release");
}

TEST_F(InputTest, ADragThatCancelsItselfGoesOnAsTheCamerasPan) {
  const auto drag = box.Add<DragGesture>();
  drag->began.Add(box, [drag] { drag->Cancel(); });
  drag->moved.Add(box, [](Vec2) { ADD_FAILURE(); });
  Drag(kOnBox, {50, 0});
  EXPECT_EQ(TakeNotes(), "pan");
  EXPECT_EQ(panned, Vec2(50, 0));
}

// A slow drawing is made up for with undrawn frames, and each of them plays the input of its own slice of time, as a
// machine that drew every frame would have: a drag lifted with its last move, a tap and a double tap, from a mouse that
// reports every 20 ms, play alike at any frame rate.
TEST_F(InputTest, EachFrameOfADrawingPlaysTheInputOfItsOwnTime) {
  const auto single = box.Add<TapGesture>();
  single->require_to_fail = box.Add<TapGesture>(2);
  Listen(single->tapped, "single");
  Listen(single->require_to_fail->tapped, "double");
  std::vector<std::string> steps;  // the pan's, by frame
  pan->moved.Add(camera, [&](Vec2 delta) { steps.push_back(fmt::format("{}:{}", Time::FrameCount(), delta.x)); });

  std::vector<TimedInput> events{{0.01, [](double t) { input::MouseDown(kLeft, kOnNothing, t); }}};
  for (int move = 1; move <= 25; ++move) {
    const Vec2 to = kOnNothing + Vec2(6.f * move, 0);
    events.push_back({0.01 + 0.02 * move, [to](double t) { input::MouseMove(to, t); }});
  }
  events.push_back({0.51, [](double t) { input::MouseUp(kLeft, kOnNothing + Vec2(150, 0), t); }});
  for (const double at : {1.0, 2.0, 2.15}) {
    events.push_back({at, [](double t) { input::MouseDown(kLeft, kOnBox, t); }});
    events.push_back({at + 0.03, [](double t) { input::MouseUp(kLeft, kOnBox, t); }});
  }

  const auto play_at = [&](int rate) {
    const int64_t first_frame = Time::FrameCount();
    PlayDrawings(rate, 3, events);
    for (std::string& step : steps) {
      const size_t colon = step.find(':');
      step = fmt::format("{}{}", std::stoll(step.substr(0, colon)) - first_frame, step.substr(colon));
    }
    EXPECT_EQ(std::exchange(panned, Vec2(0)), Vec2(150, 0)) << rate << " frames a second";
    return std::pair(std::exchange(steps, {}), TakeNotes());
  };
  const auto [steps_at_60, notes_at_60] = play_at(60);
  EXPECT_EQ(notes_at_60, "pan single double");
  for (const int rate : {30, 20, 12}) {
    const auto [steps_at_rate, notes_at_rate] = play_at(rate);
    EXPECT_EQ(steps_at_rate, steps_at_60) << rate << " frames a second";
    EXPECT_EQ(notes_at_rate, notes_at_60) << rate << " frames a second";
  }
}

// Further behind, the game falls behind real time: a drawing's frames share out the time since the last drawing, so
// each still gets its part of a gesture, in order, and a release still comes after the moves before it. After a stall,
// what is older than the frames can stand for goes to the first.
TEST_F(InputTest, ADrawingTooLateForItsFramesSharesItsTimeOutAmongThem) {
  const auto fling = [&](double drawn_at) {
    std::vector<float> steps;
    const int listener = pan->moved.Add(camera, [&](Vec2 delta) { steps.push_back(delta.x); });
    input::PlayInto(0, 0);
    input::MouseDown(kLeft, kOnNothing, 0);
    input::PlayInto(1, 0.02);
    RunFrame();
    for (int move = 1; move <= 5; ++move) input::MouseMove(kOnNothing + Vec2(20.f * move, 0), 0.02 * move);
    input::MouseUp(kLeft, kOnNothing + Vec2(100, 0), 0.1);
    for (double end = drawn_at; Touch::Count() > 0 && end < drawn_at + 1; end += drawn_at - 0.02) {
      input::PlayInto(6, end);
      for (int frame = 0; frame < 6; ++frame) RunFrame();
    }
    pan->moved.Remove(listener);
    EXPECT_EQ(Touch::Count(), 0) << drawn_at;
    EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.f), 100, 1e-3) << drawn_at;
    return steps;
  };
  // Slices of 15 ms (two of them each covering the ends of the fling): the movement is shared out among the frames,
  // and it ends with a step of one frame of 60 a second, 16.7 pixels, from which a glide would go on.
  const std::vector<float> steps = fling(0.11);
  EXPECT_GT(steps.size(), 4U);
  EXPECT_NEAR(steps.back(), 100 / 6.f, 0.01);
  // After a stall of two seconds, a frame stands for 100 ms at most: the first plays all that is older.
  EXPECT_GE(fling(2).front(), 60);
}

// The window stamps a pointer that it moved itself only when it hands the move over, later than the press and the
// moves that it reports after it with their own times; it holds none of them back.
TEST_F(InputTest, AMoveStampedLateHoldsBackNoneOfTheEventsAfterIt) {
  std::vector<float> steps;
  pan->moved.Add(camera, [&](Vec2 delta) { steps.push_back(delta.x); });
  input::PlayInto(0, 0);
  input::MouseMove(kOnNothing, 0.05);
  input::MouseDown(kLeft, kOnNothing, 0);
  input::MouseMove(kOnNothing + Vec2(20, 0), 0.02);
  input::MouseMove(kOnNothing + Vec2(40, 0), 0.04);
  input::MouseUp(kLeft, kOnNothing + Vec2(40, 0), 0.045);
  input::PlayInto(3, 0.05);
  for (int frame = 0; frame < 3; ++frame) RunFrame();
  input::PlayInto(3, 0.1);
  for (int frame = 0; frame < 3; ++frame) RunFrame();
  EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.f), 40, 1e-3);
  EXPECT_EQ(Touch::Count(), 0);
}

// Keys, Back and a minimise take their turn with the pointer's events, in the order of their times, however slowly
// the window draws: a tap reported before Escape is a tap before Back, typing after a click on a field reaches it,
// and a minimise comes after the moves reported before it.
TEST_F(InputTest, KeysBackAndAMinimiseKeepTheirOrderAgainstThePointer) {
  // The first tap opens a field for typing, as a text box does.
  bool typing_opened = false;
  box.Add<TapGesture>()->tapped.Add(camera, [&] {
    notes.push_back("tap");
    if (!std::exchange(typing_opened, true)) Keyboard::StartTyping(box, {});
  });
  Listen(Keyboard::Back(), "back");
  Listen(Keyboard::TypingCancelled(), "cancel");
  Keyboard::TextEntered().Add(camera, [&](const std::string& text) { notes.push_back(text); });
  PlayDrawings(12, 0.5,
               {{0.02, [](double t) { input::MouseDown(kLeft, kOnBox, t); }},
                {0.04, [](double t) { input::MouseUp(kLeft, kOnBox, t); }},
                {0.06, [](double t) { input::TypeText("oink", t); }},
                {0.07, [](double t) { input::PressBack(t); }}});
  EXPECT_EQ(TakeNotes(), "tap oink cancel");
  Keyboard::StopTyping();
  PlayDrawings(12, 0.5,
               {{0.01, [](double t) { input::MouseDown(kLeft, kOnBox, t); }},
                {0.03, [](double t) { input::MouseUp(kLeft, kOnBox, t); }},
                {0.05, [](double t) { input::PressBack(t); }}});
  EXPECT_EQ(TakeNotes(), "tap back");

  std::vector<float> moved;
  pan->moved.Add(camera, [&](Vec2 delta) { moved.push_back(delta.x); });
  Touch::Cancelled().Add(camera, [&](const Pointers&) { notes.push_back("cancelled"); });
  PlayDrawings(20, 0.3,
               {{0.01, [](double t) { input::MouseDown(kLeft, kOnNothing, t); }},
                {0.02, [](double t) { input::MouseMove(kOnNothing + Vec2(30, 0), t); }},
                {0.04, [](double t) { input::MouseMove(kOnNothing + Vec2(60, 0), t); }},
                {0.06, [](double t) { input::ReportPause(true, t); }}});
  EXPECT_TRUE(Application::IsPaused());
  input::ReportPause(false);
  EXPECT_NEAR(std::accumulate(moved.begin(), moved.end(), 0.f), 60, 1e-3);
  EXPECT_EQ(TakeNotes(), "pan cancelled");
}

// A held pointer is played late by its report gap and no more: after a stall of two seconds the frames catch up at
// once. A key between two moves does not split a frame's movement, which stays one step. A restore that comes before
// its minimise was played takes the pause back, and the pointers are still cancelled.
TEST_F(InputTest, AHeldPointerIsNeverLaterThanItsLagAndAFramesMovementIsOneStep) {
  int64_t last_frame = -1, steps_in_one_frame = 0;
  pan->moved.Add(camera, [&](Vec2) {
    steps_in_one_frame += last_frame == Time::FrameCount();
    last_frame = Time::FrameCount();
  });
  std::vector<TimedInput> drag{{0, [](double t) { input::MouseDown(kLeft, kOnNothing, t); }}};
  for (int move = 1; move <= 150; ++move) {
    const Vec2 to = kOnNothing + Vec2(2.f * static_cast<float>(move), 0);
    drag.push_back({move / 60.0, [to](double t) { input::MouseMove(to, t); }});
    drag.push_back({(move + 0.5) / 60.0, [](double t) { input::PressKey(EditKey::kLeft, false, t); }});
  }
  PlayDrawings(20, 1, drag);
  EXPECT_EQ(steps_in_one_frame, 0);
  input::MouseMove(kOnNothing + Vec2(300, 0), 2.9);
  input::PlayInto(6, 3);  // two seconds late
  for (int frame = 0; frame < 6; ++frame) RunFrame();
  EXPECT_GE(Touch::Now(), 3 - 0.05 - 1e-6);
  EXPECT_EQ(Touch::PrimaryPosition(), kOnNothing + Vec2(300, 0));

  Listen(pan->ended, "let go");
  input::ReportPause(true, 3.01);
  input::ReportPause(false);
  input::PlayInto(6, 3.1);
  for (int frame = 0; frame < 6; ++frame) RunFrame();
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_EQ(Touch::Count(), 0);
  EXPECT_EQ(TakeNotes(), "pan let go");
}

// A pointer that rests between two strokes stands where it last reported, also when the drawing that ends the rest
// already holds the report after it: it sets off again no more than its lag before that report.
TEST_F(InputTest, APointerAtRestStandsWhereItLastReported) {
  std::vector<std::pair<double, double>> moved_at;  // the frames' spans of time
  pan->moved.Add(camera, [&](Vec2) { moved_at.emplace_back(Touch::FrameStart(), Touch::Now()); });
  std::vector<TimedInput> strokes{{0, [](double t) { input::MouseDown(kLeft, kOnNothing, t); }}};
  for (const double start : {0.0, 0.5}) {
    for (int move = 1; move <= 10; ++move) {
      const Vec2 to = kOnNothing + Vec2(4.f * static_cast<float>(move) + (start > 0 ? 40.f : 0.f), 0);
      strokes.push_back({start + 0.02 * move, [to](double t) { input::MouseMove(to, t); }});
    }
  }
  strokes.push_back({0.8, [](double t) { input::MouseUp(kLeft, kOnNothing + Vec2(80, 0), t); }});
  for (const auto& [drawing_seconds, frames] : {std::pair(1 / 12.0, 5), std::pair(0.2, 6)}) {
    PlayDrawings(drawing_seconds, frames, 1, strokes);
    EXPECT_EQ(std::exchange(panned, Vec2(0)), Vec2(80, 0));
    // The lag of a pointer that reports every 20 ms is that and a slice, in whole slices: three of 1/60 s, the most.
    constexpr double kLag = 0.05;
    for (const auto& [from, to] : std::exchange(moved_at, {}))
      EXPECT_FALSE(from > 0.2 - 1e-6 && to < 0.5 + 0.02 - kLag - 1e-6)
          << from << " to " << to << " at " << 1 / drawing_seconds << " a second";
  }
}

// Two taps of one device without times in one drawing of a slow machine, as from a mouse without the window system's
// times or a touch screen that numbers its fingers alike, are both played in that drawing's frames, in their order.
TEST_F(InputTest, TwoUntimedTapsInOneDrawingArePlayedInItsFrames) {
  const auto single = box.Add<TapGesture>();
  single->require_to_fail = box.Add<TapGesture>(2);
  Listen(single->require_to_fail->tapped, "double");
  std::vector<double> pressed_at;
  Touch::Pressed().Add(camera, [&](const Pointers&) { pressed_at.push_back(Touch::Now()); });
  const auto click = [](double at) {
    return std::vector<TimedInput>{{at, [](double) { input::MouseDown(kLeft, kOnBox); }},
                                   {at + 0.03, [](double) { input::MouseUp(kLeft, kOnBox); }}};
  };
  std::vector<TimedInput> taps = click(0.03);
  std::ranges::copy(click(0.11), std::back_inserter(taps));
  PlayDrawings(0.2, 6, 1, taps);  // 5 drawings a second
  EXPECT_EQ(TakeNotes(), "double");
  ASSERT_EQ(pressed_at.size(), 2U);
  EXPECT_LT(pressed_at[0], pressed_at[1]);
  EXPECT_LE(pressed_at[1], 0.2 + 1e-6);
}

// A touch screen numbers every touch anew. Thousands of touches, with times and without, several to a drawing, leave
// tracked only the fingers still held.
// Nor is a finger kept that never tells of its release: a minimise cancels the touches, and whatever each reports
// after the restore, it is forgotten as soon as that is played.
TEST_F(InputTest, AFingerThatNeverReportsItsReleaseIsForgotten) {
  for (int64_t finger = 1; finger <= 200; ++finger) {
    input::FingerDown(finger, kOnNothing + Vec2(static_cast<float>(finger), 0));
    RunFrame();
  }
  input::ReportPause(true);
  RunFrame();
  input::ReportPause(false);
  RunFrame();
  EXPECT_EQ(Touch::PressedCount(), 0);
  for (int64_t finger = 1; finger <= 200; ++finger) input::FingerMove(finger, kOnNothing + Vec2(0, 100));
  RunFrame();
  EXPECT_EQ(input::TrackedDevices(), 0);
}

TEST_F(InputTest, AFingerLetGoIsForgotten) {
  input::FingerDown(1, kOnNothing);
  input::FingerDown(2, kOnNothing + Vec2(400, 0));
  RunFrame();
  std::vector<TimedInput> touches;
  // One a frame at most: a press gets the rest of its frame.
  for (int touch = 0; touch < 3000; ++touch) {
    const int64_t finger = 100 + touch;
    const auto at = [timed = touch % 2 == 0](double time) { return timed ? time : input::kUntimed; };
    const Vec2 place = kOnNothing + Vec2(200, 300);
    touches.push_back({0.025 * touch, [=](double t) { input::FingerDown(finger, place, at(t)); }});
    touches.push_back({0.025 * touch + 0.01, [=](double t) { input::FingerUp(finger, place, at(t)); }});
  }
  PlayDrawings(20, 76, touches);
  ASSERT_TRUE(input::IsIdle());
  EXPECT_EQ(Touch::PressedCount(), 2);
  EXPECT_LE(input::TrackedDevices(), Touch::PressedCount());
  input::FingerUp(1, kOnNothing);
  input::FingerUp(2, kOnNothing + Vec2(400, 0));
  RunFrame();
  EXPECT_EQ(input::TrackedDevices(), 0);
}

// Long presses and double taps count the input's own time, so on a machine that falls behind real time (six frames
// standing for a drawing of a fifth of a second) a hold lasts as long as it did.
TEST_F(InputTest, HoldsAndPausesLastAsLongOnAMachineThatFallsBehind) {
  const auto hold = box.Add<LongPressGesture>(0.5f);
  Listen(hold->long_pressed, "held");
  Listen(hold->failed, "let go");
  for (const double seconds : {0.4, 0.6}) {
    PlayDrawings(0.2, 6, 1.2,
                 {{0.01, [](double t) { input::MouseDown(kLeft, kOnBox, t); }},
                  {0.01 + seconds, [](double t) { input::MouseUp(kLeft, kOnBox, t); }}});
  }
  EXPECT_EQ(TakeNotes(), "let go held");
}

TEST_F(InputTest, ARunningTouchIsHandedToANewObject) {
  const auto press = box.Add<PressGesture>();
  Listen(press->cancelled, "cancelled");
  press->pressed.Add(box, [&] {
    Object& food = Object::Create("Food");
    Listen(food.Add<DragGesture>()->began, "drag");
    Touch::HandOver(press->ActivePointers().front().id, food);
  });
  Touch::Released().Add(box, [&](const Pointers& up) { notes.push_back(up[0].press.target->name); });
  Drag(kOnBox, {100, 0});
  EXPECT_EQ(TakeNotes(), "cancelled drag Food");
}

TEST_F(InputTest, AnObjectMayDieInsideItsOwnGesture) {
  box.Add<DragGesture>()->began.Add(camera, [&] { DestroyImmediate(box); });
  Listen(box.Add<ReleaseGesture>()->released, "release");
  Drag(kOnBox, {100, 0});
  EXPECT_EQ(TakeNotes(), "pan");
}

TEST_F(InputTest, OnlyAFastEndingFlicks) {
  Vec2 flick{0};
  box.Add<FlickGesture>()->flicked.Add(box, [&](Vec2 movement) { flick = movement; });
  Drag(kOnBox, {-30, 0});
  EXPECT_EQ(flick, Vec2(0));
  Drag(kOnBox, {-200, 0});
  EXPECT_LT(flick.x, -30);
}

TEST_F(InputTest, TheMouseStandsInForTwoFingers) {
  TwoFingerChange total;
  two_fingers->transformed.Add(camera, [&](const TwoFingerChange& change) {
    total.scale *= change.scale;
    total.delta += change.delta;
  });
  Listen(box.Add<PressGesture>()->pressed, "press");

  // Further than the fingers can spread in one go.
  input::MouseWheel(kOnBox, 8);
  RunFor(1.5f);
  EXPECT_NEAR(total.scale, std::pow(input::kPinchPerNotch, 8), 1e-3);
  EXPECT_TRUE(input::IsIdle());

  input::MouseDown(input::MouseButton::kRight, kOnBox);
  input::MouseUp(input::MouseButton::kRight, kOnBox + Vec2(40, 20));
  RunFor(0.1f);
  EXPECT_NEAR(glm::distance(total.delta, Vec2(40, 20)), 0, 0.01);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(Touch::Count(), 0);

  two_fingers->follows_held_mouse = true;
  Move(kOnBox);
  Drag(kOnNothing, {60, 0});
  EXPECT_NEAR(glm::distance(total.delta, Vec2(100, 20)), 0, 0.01);
}

// The slop, the flick and the made-up fingers count pixels of a screen 1080 high, so they feel alike in every window.
TEST_F(InputTest, GesturesCountPixelsOfAScreen1080High) {
  Vec2 flick{0};
  box.Add<FlickGesture>()->flicked.Add(box, [&](Vec2 movement) { flick = movement; });
  std::vector<float> gaps;  // between the two fingers, in pixels of a screen 1080 high
  const auto note_gap = [&](const Pointers&) {
    if (Touch::Count() == 2)
      gaps.push_back(Screen::ToReferencePixels(glm::distance(Touch::All()[0].position, Touch::All()[1].position)));
  };
  Touch::Pressed().Add(camera, note_gap);
  Touch::Updated().Add(camera, note_gap);
  const auto quick_move = [](Vec2 from, float reference) {
    Press(from);
    Move(from + Vec2(Screen::FromReferencePixels(reference), 0));
    Release(from + Vec2(Screen::FromReferencePixels(reference), 0));
  };

  for (const auto& [width, height, real_gap] : {std::tuple{1280, 720, 400 * 720 / 1080.f}, {1920, 1080, 400.f}}) {
    SCOPED_TRACE(height);
    Screen::SetSize(width, height);
    const Vec2 middle = Screen::Size() / 2.f;
    quick_move(kOnNothing, 9);
    EXPECT_EQ(TakeNotes(), "");
    quick_move(kOnNothing, 11);
    EXPECT_EQ(TakeNotes(), "pan");

    flick = Vec2(0);
    quick_move(middle, -29);
    EXPECT_EQ(flick, Vec2(0));
    quick_move(middle, -31);
    EXPECT_NEAR(flick.x, -Screen::FromReferencePixels(31), 0.01);
    TakeNotes();

    gaps.clear();
    input::MouseWheel(middle, 1);
    RunFor(1);
    ASSERT_GE(gaps.size(), 2);
    EXPECT_NEAR(Screen::FromReferencePixels(gaps.front()), real_gap, 0.01);
    EXPECT_NEAR(gaps.back(), 400 * input::kPinchPerNotch, 0.01);

    gaps.clear();
    input::MouseDown(input::MouseButton::kRight, middle);
    input::MouseUp(input::MouseButton::kRight, middle);
    RunFor(0.1f);
    ASSERT_FALSE(gaps.empty());
    EXPECT_NEAR(gaps.front(), input::kTurnFingerGap, 0.01);
  }
}

TEST_F(InputTest, MinimisingCancelsTouches) {
  Listen(box.Add<TapGesture>()->tapped, "tap");
  Listen(box.Add<PressGesture>()->cancelled, "cancelled");
  input::FingerDown(7, kOnBox);
  RunFrame();
  input::ReportPause(true);
  RunFrame();
  input::ReportPause(false);
  input::FingerUp(7, kOnBox);
  RunFrame();
  EXPECT_EQ(TakeNotes(), "cancelled");
}

TEST_F(InputTest, EscapeIsBackUnlessSomeoneIsTyping) {
  Listen(Keyboard::Back(), "back");
  Listen(Keyboard::TypingCancelled(), "cancel");
  Keyboard::TextEntered().Add(camera, [&](const std::string& text) { notes.push_back(text); });
  Keyboard::StartTyping(box, {});
  for (const char* text : {"heard", "unheard"}) {
    input::TypeText(text);
    input::PressBack();
    Destroy(FindObject("Box"));
    RunFrame();
  }
  EXPECT_EQ(TakeNotes(), "heard cancel back");
}

// The window system's times put on the steady clock: a server on this machine counts its milliseconds, also across
// the wrap at 32 bits; another's are put on it by the quickest arrival yet seen.
TEST(WindowTimes, ComeOnTheSteadyClock) {
  const struct {
    const char* server;
    std::vector<std::pair<uint32_t, double>> events;  // the server's time and the arrival
    std::vector<double> times;
  } kCases[] = {
      {"local", {{5000, 5.012}, {5016, 5.020}}, {5.0, 5.016}},
      {"local, wrapped", {{4294967290u, 4294967.300}, {10, 4294967.310}}, {4294967.290, 4294967.306}},
      {"another clock", {{1000, 50.030}, {1016, 50.036}, {1100, 50.140}}, {50.030, 50.036, 50.120}},
      {"another clock, wrapped", {{4294967000u, 7.5}, {704, 8.9}}, {7.5, 8.5}},
  };
  for (const auto& c : kCases) {
    input::WindowClock clock;
    std::vector<double> times;
    for (const auto& [server, arrival] : c.events) times.push_back(input::SteadySecondsOf(server, arrival, clock));
    ASSERT_EQ(times.size(), c.times.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 1e-6) << c.server << " #" << i;
  }
}

}  // namespace
}  // namespace marl
