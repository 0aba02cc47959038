#include "engine/input/devices.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl::input {
namespace {

constexpr int kNotchSteps = 4;  // moves of the fingers a notch
constexpr float kMostNotches = 10;
constexpr double kSliceSeconds = 1 / 60.0, kTimeTolerance = 1e-6;
// Past that a drawing came after a stall, and the older input goes to its first frame.
constexpr double kLongestSlice = 0.1;
// The longest that a held pointer is played late to know where it goes next. A report gap longer than twice that is
// the pointer resting, not its rate.
constexpr double kMostLag = 0.05, kLongestReportGap = 2 * kMostLag;
// A report gap this share of a slice past a whole number of slices is still that number: times in whole milliseconds
// make a steady pointer's gaps a hair longer or shorter than its slices.
constexpr double kSliceRounding = 1e-3;
// Of its last report gaps, as many as must be known before an untimed pointer's pace is trusted.
constexpr int kGapsThatShowThePace = 2;

// A button or a finger.
struct Source {
  bool is_mouse;
  int64_t number;
  auto operator<=>(const Source&) const = default;
};
constexpr Source kLeftButton{true, 0}, kRightButton{true, 1};

struct RawEvent {
  enum Kind { kDown, kMove, kUp, kWheel, kAction, kPause } kind;
  Source source;
  Vec2 position{0};
  double time = kUntimed;
  float notches = 0;
  Action action;  // a key or Back
  bool paused = false;
};

// Where a device has reported (the mouse has one place for both buttons), as far as the frames have played it, and
// how often it reports while held. A device is forgotten once it is let go and nothing more of it is queued.
struct Track {
  Vec2 position{0}, pressed_at{0};
  double time = kUntimed;
  double last_report = kUntimed;  // of the newest press or move queued
  std::array<double, 3> gaps{};   // between the last of them since the press; 0 where none is known yet
  size_t next_gap = 0;
  // Of its reports without a time since its press (the press too): how many, over how long a time of drawings. They
  // came at that pace. A rest on the press before its first move is no part of it.
  bool set_off = false;  // it has moved since its press
  // The drawing of its press, or the one in which it set off after a rest, is all there is to go by.
  bool only_first_drawing = false;
  int64_t paced_reports = 0;
  double paced_span = 0;
  double still_span = 0;  // the drawings since its last report: a pause between reports, or a rest when long

  // The longest of the last few gaps, so that the frames do not overtake the next report; a slice when none is known.
  // Reports that came without a time were given theirs by guess, so until a few show the pace, the longest lag holds.
  double Gap(bool untimed_held) const {
    if (untimed_held && std::ranges::count_if(gaps, [](double gap) { return gap > 0; }) < kGapsThatShowThePace)
      return kMostLag;
    return std::max(kSliceSeconds, *std::ranges::max_element(gaps));
  }

  // The reports of the first drawing came after the press (or the rest), which came anywhere in it: while that
  // drawing is all there is to go by, they are reckoned to have spanned all of it but half a gap.
  double Pace() const {
    return (paced_span + Pause()) / (static_cast<double>(paced_reports) - (only_first_drawing ? 0.5 : 0));
  }

  // After a drawing of `span` in which it made `moves` moves, and its press when `pressed`. A device silent since its
  // press for longer than the longest lag when it sets off may have rested on the press: it is reckoned to have set
  // off in this drawing.
  void Reckon(int64_t moves, bool pressed, double span, double silent_for) {
    if (pressed || (moves > 0 && !set_off && silent_for > kMostLag)) {
      set_off = false;
      paced_reports = 1;  // its press, or where it rested
      paced_span = still_span = 0;
    }
    if (moves == 0 && !pressed) {
      still_span += span;
      return;
    }
    only_first_drawing = !set_off && paced_span == 0;
    set_off = moves > 0;
    paced_span += span + Pause();
    paced_reports += moves;
    still_span = 0;
  }

 private:
  // Drawings without a report between two count too, unless they were long enough to be a rest.
  double Pause() const { return still_span <= kLongestReportGap ? still_span : 0; }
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
  std::map<Source, Track> tracks;           // by device: the mouse is its left button
  std::set<Source> untimed_held;            // devices whose press came without a time, until their release does
  std::vector<PointerCore::Movement> movements;
  WheelPinch pinch;
  int frames_left = 0;  // of the drawing that ends at `drawing_end`
  double drawing_end = 0, slice = kSliceSeconds, last_drawing_end = 0;
  double now = 0;                     // the input's time of this frame: what it has played up to
  double frame_start = 0;             // and of the frame before
  std::optional<double> aligned_end;  // a release's last movement, which the next frame plays up to
  bool held_still = true;             // no held pointer has moved yet from where it came down
} state;

std::function<double()> event_clock;

Source SourceOf(MouseButton button) { return button == MouseButton::kLeft ? kLeftButton : kRightButton; }
Source DeviceOf(Source source) { return source.is_mouse ? kLeftButton : source; }
bool IsMouseHeld() { return state.held.contains(kLeftButton) || state.held.contains(kRightButton); }
bool IsHeld(Source device) { return device.is_mouse ? IsMouseHeld() : state.held.contains(device); }
bool IsPointerReport(const RawEvent& event) { return event.kind <= RawEvent::kUp; }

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

// All the movement between two presses or releases is one event.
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

// ---- Where held pointers are

// The next report of a device that the frames have not played yet.
const RawEvent* NextReport(Source device) {
  for (const RawEvent& event : state.queue) {
    if (IsPointerReport(event) && DeviceOf(event.source) == device) return &event;
  }
  return nullptr;
}

// How late a held device is played: by its report gap, in whole slices, so that a steady pointer's reports fall on the
// frames' times where the drawings keep time; at most kMostLag.
double LagOf(Source device) {
  const double gap = state.tracks[device].Gap(state.untimed_held.contains(device));
  return std::min(std::ceil(gap / state.slice - kSliceRounding) * state.slice, kMostLag);
}

// On the straight line between its report before `time` and the one after; where it last reported when none is after.
// A pointer silent for longer than its lag was resting there, and sets off only that long before its next report.
Vec2 PositionAt(Source device, double time) {
  const Track& track = state.tracks[device];
  const RawEvent* next = NextReport(device);
  if (!next || !std::isfinite(track.time) || next->time <= track.time) return track.position;
  const double from = std::max(track.time, next->time - LagOf(device));
  const double share = std::clamp((time - from) / (next->time - from), 0.0, 1.0);
  return track.position + (next->position - track.position) * static_cast<float>(share);
}

// Moves every held pointer to where it was at `time`.
void MoveHeldTo(double time) {
  if (state.held.empty()) state.held_still = true;
  for (const auto& [source, ids] : state.held) {
    const Vec2 position = PositionAt(DeviceOf(source), time);
    if (position != state.tracks[DeviceOf(source)].pressed_at) state.held_still = false;
    if (source == kRightButton) {
      MovePair(ids, position, kTurnFingerGap);
    } else {
      state.movements.push_back({ids[0], position});
    }
  }
}

// ---- Playing an event

void CancelPointers();

// A device that is let go, with nothing more of it queued, starts afresh at its next report. A touch screen numbers
// every touch anew, so a device that was kept would be kept for good.
void ForgetIfEnded(Source device) {
  if (IsHeld(device) || NextReport(device)) return;
  state.tracks.erase(device);
  state.untimed_held.erase(device);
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

void Up(const RawEvent& event) {
  if (auto held = state.held.extract(event.source)) PointerCore::Release(held.mapped());
}

void Wheel(const RawEvent& event) {
  if (event.kind != RawEvent::kWheel || !state.held.empty()) return;
  WheelPinch& pinch = state.pinch;
  if (pinch.ids.empty() && pinch.waiting == 0) {
    if (PointerCore::Scroll(event.position, event.notches)) return;
    pinch.center = event.position;
  }
  pinch.waiting = std::clamp(pinch.waiting + event.notches, -kMostNotches, kMostNotches);
}

void Play(const RawEvent& event) {
  if (IsPointerReport(event)) {
    Track& track = state.tracks[DeviceOf(event.source)];
    track.position = event.position;
    track.time = event.time;
    if (event.kind == RawEvent::kDown) track.pressed_at = event.position;
  }
  if (event.kind == RawEvent::kAction) return event.action();
  if (event.kind == RawEvent::kMove || event.kind == RawEvent::kWheel) return Wheel(event);
  // A press or a release sees the held pointers where they were at its time; a release is also a last move. Nothing
  // else splits a frame's movement, which is one step.
  MoveHeldTo(event.time);
  FlushMovements();
  if (event.kind == RawEvent::kDown) Down(event);
  if (event.kind == RawEvent::kUp) {
    Up(event);
    ForgetIfEnded(DeviceOf(event.source));
  }
  if (event.kind == RawEvent::kPause) event.paused ? Application::SetPaused(true) : CancelPointers();
}

// ---- The frame's time

// How late held pointers are played: as late as the latest of them (LagOf), nothing while none is held. It changes by
// a part of a slice a frame (see FrameTime), so that a pointer never stops in the middle of its movement, nor jumps.
double Lag() {
  double lag = 0;
  for (const auto& [source, ids] : state.held) lag = std::max(lag, LagOf(DeviceOf(source)));
  return lag;
}

// The movement of a held pointer whose release is queued ends at the first of the reports, before the release, that
// stand where the release does.
std::optional<double> EndOfLastMovement() {
  for (const auto& [source, ids] : state.held) {
    const Source device = DeviceOf(source);
    Vec2 place = state.tracks[device].position;
    double reached = state.tracks[device].time;
    for (const RawEvent& event : state.queue) {
      if (!IsPointerReport(event) || DeviceOf(event.source) != device) continue;
      if (event.position != place) {
        place = event.position;
        reached = event.time;
      }
      if (event.kind == RawEvent::kUp && event.source == source) return reached;
    }
  }
  return std::nullopt;
}

// Up to what time this frame plays. A glide goes on from the last step of a pointer's movement, so when a release is
// queued, the frames are timed for the movement to end with a step of one frame of 60 a second, however long the
// slices are on a machine that falls behind.
double FrameTime(double slice_end) {
  const double previous = state.now, lag = Lag();
  // Without a pointer held the frames play all that has happened. With one, they fall behind by half a slice a frame
  // (at once while it has not moved yet), and catch up by a quarter.
  double time = slice_end - lag;
  if (lag > 0) {
    // After a stall it catches up at once, so that it is never later than the lag.
    time = std::clamp(time, state.held_still ? previous : previous + state.slice / 2,
                      std::max(previous + state.slice * 5 / 4, slice_end - kMostLag));
  }
  time = std::clamp(time, previous, slice_end);
  if (const auto end = std::exchange(state.aligned_end, std::nullopt); end && *end > previous) return *end;
  if (const auto end = EndOfLastMovement();
      end && previous < *end - kSliceSeconds - kTimeTolerance && time >= *end - kSliceSeconds - kTimeTolerance) {
    state.aligned_end = *end;
    return *end - kSliceSeconds;
  }
  return time;
}

void Update() {
  detail::BeginKeyboardFrame();
  // This frame's slice of the drawing ends so many slices before the drawing's end. With no drawing announced (in
  // tests) a frame plays all that is queued, and the input's time goes on with the game's.
  const bool announced = state.frames_left > 0;
  state.frame_start = state.now;
  if (announced) {
    state.now = FrameTime(state.drawing_end - --state.frames_left * state.slice);
  } else {
    state.now += Time::UnscaledDelta();
  }
  const double until = announced ? state.now : std::numeric_limits<double>::infinity();
  // What a press creates or hands over gets the rest of its frame before the pointer goes on.
  bool just_pressed = PointerCore::BeginFrame();
  while (!state.queue.empty() && !Application::IsPaused() && state.queue.front().time <= until + kTimeTolerance &&
         (!just_pressed || state.queue.front().kind == RawEvent::kDown)) {
    const RawEvent event = std::move(state.queue.front());
    state.queue.pop_front();
    Play(event);
    just_pressed = event.kind == RawEvent::kDown;
  }
  if (!just_pressed) MoveHeldTo(until);
  FlushMovements();
  StepPinch();
  GestureRouter::EndFrame();
}

const FrameHook update_hook(Phase::kInput, Update);
const FrameHook shutdown_hook(Phase::kShutdown, [] { state = {}; });

// A minimised window never hears of the release: its pointers are cancelled, and what was queued after the minimise
// plays on after the restore.
void CancelPointers() {
  const auto held = std::exchange(state.held, {});
  for (const auto& [source, ids] : held) ForgetIfEnded(DeviceOf(source));
  state.movements.clear();
  state.pinch = {};
  state.aligned_end.reset();
  Touch::CancelAll();
}

[[maybe_unused]] const int pause_listener = Application::PauseChanged().Add(Owner(), [](bool paused) {
  if (paused) CancelPointers();
});

// ---- Queueing

// A press and the moves after it give the device's report gap, unless it was resting in between.
void NoteReportTime(const RawEvent& event) {
  if ((event.kind != RawEvent::kMove && event.kind != RawEvent::kDown) || !std::isfinite(event.time)) return;
  Track& track = state.tracks[DeviceOf(event.source)];
  if (event.kind == RawEvent::kDown) track.gaps = {};
  if (const double gap = event.time - track.last_report;
      event.kind == RawEvent::kMove && gap > kTimeTolerance && gap <= kLongestReportGap) {
    track.gaps[track.next_gap++ % track.gaps.size()] = gap;
  }
  track.last_report = event.time;
}

// An event that the window could only stamp when it took it (a pointer that it moved itself, say) happened no later
// than one that follows it with the time of its own, or it would hold that one back.
void KeepInOrder() {
  for (auto later = state.queue.rbegin(); later != state.queue.rend(); ++later) {
    const auto earlier = std::next(later);
    if (earlier != state.queue.rend() && earlier->time > later->time) earlier->time = later->time;
  }
}

void Queue(RawEvent event) {
  if (event.time == kUntimed && event_clock) event.time = event_clock();
  state.queue.push_back(std::move(event));
  if (std::isfinite(state.queue.back().time)) {
    KeepInOrder();
    NoteReportTime(state.queue.back());
  }
}

void Queue(RawEvent::Kind kind, Source source, Vec2 position, double time, float notches = 0) {
  Queue({.kind = kind, .source = source, .position = position, .time = time, .notches = notches});
}

}  // namespace

void detail::QueueInputAction(Action action, double time) {
  Queue({.kind = RawEvent::kAction, .source = kLeftButton, .time = time, .action = std::move(action)});
}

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

void ReportPause(bool paused, double time) {
  if (paused) return Queue({.kind = RawEvent::kPause, .source = kLeftButton, .time = time, .paused = true});
  // A paused game plays no more input, so a restore is not queued: it takes back a minimise still queued, which then
  // only cancels the pointers, as the window never tells of their release.
  for (RawEvent& event : state.queue) {
    if (event.kind == RawEvent::kPause) event.paused = false;
  }
  Application::SetPaused(false);
}

// ---- Times for the events that came without one
//
// The events of a drawing that came without a time happened, as far as anyone knows, evenly over the drawing. A
// device's reports come at its own pace, though, which the drawings in which it moved show: each follows the one before
// at that pace, as long as the rest still fit in the drawing, and one that sets it off (its press, or its first move
// after a rest) comes as late as the rest let it. So a gesture that ends early in a drawing keeps its speed to the end.
// One step counts the reports of each device and reckons its pace, the next places them.

// What the count finds of one device's reports without a time in a drawing.
struct UntimedReports {
  int64_t count = 0;         // that move it: not a release where it last reported
  int64_t moves = 0;         // of them since its last press in the drawing (all, without one), not counting the press
  bool pressed = false;      // in the drawing
  bool had_set_off = false;  // before the drawing
  double pace = 0;           // of its reports before a press in the drawing
};

struct UntimedCount {
  std::map<Source, UntimedReports> devices;
  std::vector<bool> moving;  // for each pointer's report without a time, in the queue's order: whether it moves it
  int64_t others = 0;        // events without a time that are no pointer's report
};

UntimedCount CountUntimed(double start, double end) {
  const double span = end - start;
  UntimedCount count;
  std::map<Source, Vec2> places;  // where each device last reported, as far as the queue goes
  for (const RawEvent& event : state.queue) {
    if (!IsPointerReport(event)) {
      count.others += event.time == kUntimed;
      continue;
    }
    const Source device = DeviceOf(event.source);
    const auto [place, first] = places.try_emplace(device);
    if (const auto track = state.tracks.find(device); first && track != state.tracks.end()) {
      place->second = track->second.position;
    }
    if (event.time == kUntimed) {
      UntimedReports& reports = count.devices[device];
      if (event.kind == RawEvent::kDown) {
        reports.pressed = true;
        reports.moves = 0;
      }
      const bool moves = event.kind != RawEvent::kUp || event.position != place->second;
      count.moving.push_back(moves);
      reports.count += moves;
      reports.moves += moves && event.kind != RawEvent::kDown;
    }
    place->second = event.position;
  }
  for (auto& [device, reports] : count.devices) {
    Track& track = state.tracks[device];
    reports.had_set_off = track.set_off;
    reports.pace = track.set_off ? track.Pace() : span / static_cast<double>(std::max<int64_t>(reports.count, 1));
    track.Reckon(reports.moves, reports.pressed, span, end - track.last_report);
  }
  // A drawing in which a held device did not report counts too, once it moves again.
  for (const Source device : state.untimed_held) {
    if (!count.devices.contains(device)) state.tracks[device].Reckon(0, false, span, 0);
  }
  return count;
}

void PlaceUntimed(const UntimedCount& count, double start, double end) {
  const double span = end - start;
  struct Placing {
    int64_t placed = 0;
    double last = 0, pace = 0;
    bool setting_off = false;  // the next report that moves it sets it off
  };
  std::map<Source, Placing> devices;
  auto moving = count.moving.begin();
  int64_t others_placed = 0;
  for (RawEvent& event : state.queue) {
    if (event.time != kUntimed) continue;
    if (!IsPointerReport(event)) {
      event.time = start + span * static_cast<double>(++others_placed) / static_cast<double>(count.others);
      continue;
    }
    const Source device = DeviceOf(event.source);
    const UntimedReports& reports = count.devices.at(device);
    const auto [placing, first] = devices.try_emplace(device);
    if (first) {
      const double last_report = state.tracks[device].last_report;
      placing->second = {.last = std::isfinite(last_report) ? last_report : start,
                         .pace = reports.pace,
                         .setting_off = !reports.had_set_off};
    }
    Placing& at = placing->second;
    if (event.kind == RawEvent::kDown) {
      at.pace = span / static_cast<double>(reports.count);
      at.setting_off = true;
    }
    if (*moving++) {
      const double latest =
          end - span * static_cast<double>(reports.count - ++at.placed) / static_cast<double>(reports.count);
      at.last = std::exchange(at.setting_off, false) ? latest : std::clamp(at.last + at.pace, start, latest);
    }
    event.time = at.last;
    if (event.kind == RawEvent::kDown) state.untimed_held.insert(device);
    if (event.kind == RawEvent::kUp) state.untimed_held.erase(device);
    NoteReportTime(event);
  }
  KeepInOrder();
}

// The events of the drawing from `start` to `end` that came without a time take times over it.
void TimeTheUntimed(double start, double end) { PlaceUntimed(CountUntimed(start, end), start, end); }

void PlayInto(int frames, double end) {
  const double since = std::max(end - std::exchange(state.last_drawing_end, end), 0.0);
  // A machine too slow to keep up falls behind real time: its frames share out the whole time since the last drawing.
  state.slice = frames > 0 ? std::clamp(since / frames, kSliceSeconds, kLongestSlice) : kSliceSeconds;
  state.frames_left = frames;
  state.drawing_end = end;
  // Only a clock that starts again (in tests) goes back; so does the input's time then.
  state.now = std::min(state.now, end);
  TimeTheUntimed(end - since, end);
}

bool IsIdle() { return state.queue.empty() && state.pinch.waiting == 0 && state.pinch.ids.empty(); }

int TrackedDevices() { return static_cast<int>(state.tracks.size()); }

}  // namespace marl::input

namespace marl {
double Touch::Now() { return input::state.now; }
double Touch::FrameStart() { return input::state.frame_start; }
}  // namespace marl
