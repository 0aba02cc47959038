#include "engine/input/devices.h"

#include <deque>

#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl::input {
namespace {

constexpr float kPinchStartGap = 2 * kMinPinchFingerGap;
constexpr int kNotchSteps = 4;  // moves of the fingers a notch
constexpr float kMostNotches = 10;
constexpr double kSliceSeconds = 1 / 60.0, kTimeTolerance = 1e-6;
constexpr double kLongestSlice =
    0.1;  // past that the drawing came after a stall, and older input goes to its first frame

// A button or a finger.
struct Source {
  bool is_mouse;
  int64_t number;
  auto operator<=>(const Source&) const = default;
};
constexpr Source kLeftButton{true, 0}, kRightButton{true, 1};

struct RawEvent {
  enum Kind { kDown, kMove, kUp, kWheel } kind;
  Source source;
  Vec2 position;
  double time;
  float notches = 0;
};

// The wheel's notches are played one after another, each as two fingers that go down kPinchStartGap apart, spread by
// kPinchPerNotch in kNotchSteps moves and lift: so a notch zooms alike whether it came alone or with others.
struct WheelPinch {
  std::vector<int> ids;
  Vec2 center{0};
  float waiting = 0, notch = 0;  // the notches not yet begun, and the one being played
  int steps = 0;                 // that it has made
};

struct DeviceState {
  std::deque<RawEvent> queue;
  std::map<Source, std::vector<int>> held;  // the pointers that each stands for
  std::vector<PointerCore::Movement> movements;
  WheelPinch pinch;
  int frames_left = 0;  // of the drawing that ends at `drawing_end`
  double drawing_end = 0, slice = 0, last_drawing_end = 0;
} state;

std::function<double()> event_clock;

Source SourceOf(MouseButton button) { return button == MouseButton::kLeft ? kLeftButton : kRightButton; }
bool IsMouseHeld() { return state.held.contains(kLeftButton) || state.held.contains(kRightButton); }

// Where one of two made-up fingers `gap` apart lies from the point between them, in the window's pixels.
Vec2 HalfGap(float gap) { return Vec2(Screen::FromReferencePixels(gap) / 2, 0); }

// The two made-up fingers are meant for the camera, so they press nothing that happens to lie under them.
std::vector<int> PressPair(Vec2 center, float gap) {
  const PointerHit hit{.target = FullscreenTouchLayer::Target()};
  return PointerCore::Press({{center - HalfGap(gap), hit}, {center + HalfGap(gap), hit}});
}

void MovePair(const std::vector<int>& ids, Vec2 center, float gap) {
  state.movements.push_back({ids[0], center - HalfGap(gap)});
  state.movements.push_back({ids[1], center + HalfGap(gap)});
}

// All the movement between two presses or releases is one event, however often the device reports.
void FlushMovements() { PointerCore::Move(std::exchange(state.movements, {})); }

void EndPinch() { PointerCore::Release(std::exchange(state.pinch, {}).ids); }

// One step a frame: the fingers go down, move, lift, and the next notch begins in the frame after.
void StepPinch() {
  WheelPinch& pinch = state.pinch;
  if (pinch.ids.empty()) {
    if (pinch.waiting == 0) return;
    pinch.notch = std::clamp(pinch.waiting, -1.f, 1.f);
    pinch.waiting -= pinch.notch;
    pinch.steps = 0;
    pinch.ids = PressPair(pinch.center, kPinchStartGap);
  } else if (pinch.steps == kNotchSteps) {
    PointerCore::Release(std::exchange(pinch.ids, {}));
  } else {
    const float done = pinch.notch * static_cast<float>(++pinch.steps) / kNotchSteps;
    MovePair(pinch.ids, pinch.center, kPinchStartGap * std::pow(kPinchPerNotch, done));
    FlushMovements();
  }
}

void Down(const RawEvent& event) {
  if (state.held.contains(event.source) || (event.source.is_mouse && IsMouseHeld())) return;
  EndPinch();
  const PointerHit hit = Touch::HitTest(event.position);
  if (event.source != kRightButton) {
    state.held[event.source] = PointerCore::Press({{event.position, hit, event.source.is_mouse}});
  } else if (!hit.on_interface) {
    state.held[event.source] = PressPair(event.position, kTurnFingerGap);
  }
}

void Move(const RawEvent& event) {
  const Source source = event.source.is_mouse && state.held.contains(kRightButton) ? kRightButton
                        : event.source.is_mouse                                    ? kLeftButton
                                                                                   : event.source;
  const auto found = state.held.find(source);
  if (found == state.held.end()) return;
  if (source == kRightButton) return MovePair(found->second, event.position, kTurnFingerGap);
  state.movements.push_back({found->second[0], event.position});
}

void Up(const RawEvent& event) {
  if (auto held = state.held.extract(event.source)) PointerCore::Release(held.mapped());
}

void Wheel(const RawEvent& event) {
  if (!state.held.empty()) return;
  WheelPinch& pinch = state.pinch;
  if (pinch.ids.empty() && pinch.waiting == 0) {
    if (PointerCore::Scroll(event.position, event.notches)) return;
    pinch.center = event.position;
  }
  pinch.waiting = std::clamp(pinch.waiting + event.notches, -kMostNotches, kMostNotches);
}

void Play(const RawEvent& event) {
  // A release is also a last move, to where it happens.
  if (event.kind == RawEvent::kMove || event.kind == RawEvent::kUp) Move(event);
  if (event.kind != RawEvent::kMove) FlushMovements();
  if (event.kind == RawEvent::kDown) Down(event);
  if (event.kind == RawEvent::kUp) Up(event);
  if (event.kind == RawEvent::kWheel) Wheel(event);
}

void Update() {
  // This frame's slice of the drawing ends so many frames before the drawing's end; the last frame takes the rest.
  const double slice_end = state.frames_left > 1 ? state.drawing_end - (state.frames_left - 1) * state.slice
                                                 : std::numeric_limits<double>::infinity();
  state.frames_left = std::max(state.frames_left - 1, 0);
  // What a press creates or hands over gets the rest of its frame before the pointer goes on.
  bool just_pressed = PointerCore::BeginFrame();
  while (!state.queue.empty() && state.queue.front().time < slice_end - kTimeTolerance &&
         (!just_pressed || state.queue.front().kind == RawEvent::kDown)) {
    const RawEvent event = state.queue.front();
    state.queue.pop_front();
    Play(event);
    just_pressed = event.kind == RawEvent::kDown;
  }
  FlushMovements();
  StepPinch();
  GestureRouter::EndFrame();
}

const FrameHook update_hook(Phase::kInput, Update);
const FrameHook shutdown_hook(Phase::kShutdown, [] { state = {}; });

// A minimised window never hears of the release.
[[maybe_unused]] const int pause_listener = Application::PauseChanged().Add(Owner(), [](bool paused) {
  if (!paused) return;
  state = {};
  Touch::CancelAll();
});

void Queue(RawEvent::Kind kind, Source source, Vec2 position, double time, float notches = 0) {
  if (time == kUntimed && event_clock) time = event_clock();
  // An event that the window could only stamp when it took it (a pointer that it moved itself, say) happened no later
  // than one that follows it with the time of its own, or it would hold that one back to the end of the drawing.
  for (auto queued = state.queue.rbegin(); queued != state.queue.rend() && queued->time > time; ++queued) {
    queued->time = time;
  }
  state.queue.push_back({kind, source, position, time, notches});
}

}  // namespace

void SetEventClock(std::function<double()> now) { event_clock = std::move(now); }

void MouseDown(MouseButton button, Vec2 position, double time) {
  Queue(RawEvent::kDown, SourceOf(button), position, time);
}
void MouseMove(Vec2 position, double time) { Queue(RawEvent::kMove, kLeftButton, position, time); }
void MouseUp(MouseButton button, Vec2 position, double time) { Queue(RawEvent::kUp, SourceOf(button), position, time); }
void MouseWheel(Vec2 position, float notches, double time) {
  Queue(RawEvent::kWheel, kLeftButton, position, time, notches);
}

void FingerDown(int64_t finger, Vec2 position, double time) { Queue(RawEvent::kDown, {false, finger}, position, time); }
void FingerMove(int64_t finger, Vec2 position, double time) { Queue(RawEvent::kMove, {false, finger}, position, time); }
void FingerUp(int64_t finger, Vec2 position, double time) { Queue(RawEvent::kUp, {false, finger}, position, time); }

void PlayInto(int frames, double end) {
  state.frames_left = frames;
  state.drawing_end = end;
  // A machine too slow to keep up falls behind real time: its frames share out the whole time since the last drawing.
  const double since = end - std::exchange(state.last_drawing_end, end);
  state.slice = frames > 0 ? std::clamp(since / frames, kSliceSeconds, kLongestSlice) : kSliceSeconds;
}

bool IsIdle() {
  return state.queue.empty() && state.pinch.waiting == 0 && state.pinch.ids.empty() && !Keyboard::HasQueuedKeys();
}

}  // namespace marl::input
