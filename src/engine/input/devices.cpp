#include "engine/input/devices.h"

#include <deque>

#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl::input {
namespace {

constexpr float kPinchStartGap = 2 * kMinPinchFingerGap, kPinchMaxGap = 2 * kPinchStartGap;
constexpr float kPinchRate = 16;        // of the turns still to be shown, per second
constexpr float kLeastNotches = 0.02f;  // the rest of a pinch is made in one go
constexpr float kMostNotches = 10;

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
  float notches = 0;
};

struct WheelPinch {
  std::vector<int> ids;
  Vec2 center{0};
  float gap = 0, notches = 0;  // the gap in pixels of a screen 1080 high
};

struct DeviceState {
  std::deque<RawEvent> queue;
  std::map<Source, std::vector<int>> held;  // the pointers that each stands for
  std::map<Source, Vec2> reached;           // where each held source was last moved to
  int frames_left = 0;                      // that the queue stands for
  std::vector<PointerCore::Movement> movements;
  WheelPinch pinch;
} state;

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

void StepPinch() {
  WheelPinch& pinch = state.pinch;
  if (pinch.notches == 0) return EndPinch();
  if (pinch.ids.empty()) {
    pinch.gap = kPinchStartGap;
    pinch.ids = PressPair(pinch.center, pinch.gap);
    return;
  }
  const float share = std::min(kPinchRate * Time::UnscaledDelta(), 0.4f);
  const float notches = std::abs(pinch.notches) < kLeastNotches ? pinch.notches : pinch.notches * share;
  const float gap = pinch.gap * std::pow(kPinchPerNotch, notches);
  // Out of room, the fingers lift and start again, as real ones would.
  if (gap < kMinPinchFingerGap || gap > kPinchMaxGap) return PointerCore::Release(std::exchange(pinch.ids, {}));
  pinch.notches -= notches;
  pinch.gap = gap;
  MovePair(pinch.ids, pinch.center, gap);
  FlushMovements();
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
  if (state.held.contains(event.source)) state.reached[event.source] = event.position;
}

void Move(const RawEvent& event) {
  const Source source = event.source.is_mouse && state.held.contains(kRightButton) ? kRightButton
                        : event.source.is_mouse                                    ? kLeftButton
                                                                                   : event.source;
  const auto found = state.held.find(source);
  if (found == state.held.end()) return;
  state.reached[source] = event.position;
  if (source == kRightButton) return MovePair(found->second, event.position, kTurnFingerGap);
  state.movements.push_back({found->second[0], event.position});
}

void Up(const RawEvent& event) {
  state.reached.erase(event.source);
  if (auto held = state.held.extract(event.source)) PointerCore::Release(held.mapped());
}

// Only movement is left in the queue, and `frames` frames stand for it: each source goes its share of the way to
// where it was last reported, and the rest waits for the next frame.
bool ShareOutMovement(int frames) {
  const auto is_move = [](const RawEvent& event) { return event.kind == RawEvent::kMove; };
  if (frames <= 1 || !std::ranges::all_of(state.queue, is_move)) return false;
  std::map<Source, Vec2> last;
  for (const RawEvent& event : state.queue) last[event.source] = event.position;
  std::deque<RawEvent> rest;
  for (const auto& [source, position] : last) {
    const Source moved = source.is_mouse && state.held.contains(kRightButton) ? kRightButton : source;
    const auto from = state.reached.find(moved);
    if (from == state.reached.end()) continue;
    Move({RawEvent::kMove, source, from->second + (position - from->second) / static_cast<float>(frames)});
    rest.push_back({RawEvent::kMove, source, position});
  }
  state.queue = std::move(rest);
  return true;
}

void Wheel(const RawEvent& event) {
  if (!state.held.empty()) return;
  WheelPinch& pinch = state.pinch;
  if (pinch.ids.empty()) {
    if (PointerCore::Scroll(event.position, event.notches)) return;
    pinch.center = event.position;
  }
  pinch.notches = std::clamp(pinch.notches + event.notches, -kMostNotches, kMostNotches);
}

void Update() {
  // What a press creates or hands over gets the rest of its frame before the pointer goes on.
  const int frames = std::exchange(state.frames_left, std::max(state.frames_left - 1, 0));
  bool just_pressed = PointerCore::BeginFrame();
  while (!state.queue.empty() && (!just_pressed || state.queue.front().kind == RawEvent::kDown)) {
    if (ShareOutMovement(frames)) break;
    const RawEvent event = state.queue.front();
    state.queue.pop_front();
    if (event.kind == RawEvent::kMove || event.kind == RawEvent::kUp) Move(event);
    if (event.kind != RawEvent::kMove) FlushMovements();
    if (event.kind == RawEvent::kDown) Down(event);
    if (event.kind == RawEvent::kUp) Up(event);
    if (event.kind == RawEvent::kWheel) Wheel(event);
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

}  // namespace

void MouseDown(MouseButton button, Vec2 position) {
  state.queue.push_back({RawEvent::kDown, SourceOf(button), position});
}
void MouseMove(Vec2 position) { state.queue.push_back({RawEvent::kMove, kLeftButton, position}); }
void MouseUp(MouseButton button, Vec2 position) { state.queue.push_back({RawEvent::kUp, SourceOf(button), position}); }
void MouseWheel(Vec2 position, float notches) {
  state.queue.push_back({RawEvent::kWheel, kLeftButton, position, notches});
}

void FingerDown(int64_t finger, Vec2 position) { state.queue.push_back({RawEvent::kDown, {false, finger}, position}); }
void FingerMove(int64_t finger, Vec2 position) { state.queue.push_back({RawEvent::kMove, {false, finger}, position}); }
void FingerUp(int64_t finger, Vec2 position) { state.queue.push_back({RawEvent::kUp, {false, finger}, position}); }

void SpreadOver(int frames) { state.frames_left = frames; }

bool IsIdle() {
  return state.queue.empty() && state.pinch.notches == 0 && state.pinch.ids.empty() && !Keyboard::HasQueuedKeys();
}

}  // namespace marl::input
