#include "engine/input/devices.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/input/device_tracks.h"
#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl::input {
namespace {

constexpr int kNotchSteps = 4;  // moves of the fingers a notch
constexpr float kMostNotches = 10;
constexpr double kSliceSeconds = 1 / 60.0, kTimeTolerance = 1e-6;
// Past that a drawing came after a stall, and the older input goes to its first frame.
constexpr double kLongestSlice = 0.1;
// The longest that a held pointer is played late to know where it goes next.
constexpr double kMostLag = 0.05;
// A report gap this share of a slice past a whole number of slices is still that number: times in whole milliseconds
// make a steady pointer's gaps a hair longer or shorter than its slices.
constexpr double kSliceRounding = 1e-3;
// Of a device's reports, as many as its pace is reckoned from: enough to even out the jitter of a few, few enough to
// follow a device that changes its rate.
constexpr double kReportsThatShowThePace = 60;

// A device silent for longer than twice the longest lag is resting, not reporting at its rate: with times, the gap
// between two reports; without, the whole drawings in which it made none.
constexpr double kLongestReportGap = 2 * kMostLag;
bool IsRest(double silence) { return silence > kLongestReportGap; }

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

// How often a device reports while it moves, from the whole drawings inside its strokes that bore no times: the time
// they spanned (with the drawings without a report between them, short of a rest) and the reports made in them.
struct Cadence {
  double span = 0, reports = 0;

  void Add(double drawings, int64_t count) {
    span += drawings;
    reports += static_cast<double>(count);
    if (reports > kReportsThatShowThePace) {
      span *= kReportsThatShowThePace / reports;
      reports = kReportsThatShowThePace;
    }
  }
  bool IsKnown() const { return reports > 0; }
  double Period() const { return span / reports; }
};

// Where a device has reported (the mouse has one place for both buttons), as far as the frames have played it, and
// how often it reports while held. A device is forgotten once it is neither held nor has reports queued.
struct Track {
  Vec2 position{0}, pressed_at{0};
  double time = kUntimed;
  double last_report = kUntimed;  // of the newest press or move queued
  std::array<double, 3> gaps{};   // between the last of them since the press; 0 where none is known yet
  size_t next_gap = 0;
  // Of its reports without a time, drawing by drawing since its press.
  bool set_off = false;  // it has moved since its press
  double silence = 0;    // the whole drawings since its last report
  Cadence stroke;        // what the drawings inside this stroke showed of its pace
  Cadence last_drawing;  // what its last drawing with reports showed, until the next shows that it moved on through it

  // The longest of the last few gaps, so that the frames do not overtake the next report; a slice when none is known.
  double Gap() const { return std::max(kSliceSeconds, *std::ranges::max_element(gaps)); }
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
  std::map<bool, Cadence> cadences;         // of the mouse and of the touch screen, as their last strokes showed
  std::vector<PointerCore::Movement> movements;
  WheelPinch pinch;
  int frames_left = 0;  // of the drawing that ends at `drawing_end`
  double drawing_end = 0, slice = kSliceSeconds, last_drawing_end = 0;
  double drawing = 0;                 // how long the drawing that ends at `drawing_end` took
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

// How late a held device is played: by its report gap and a slice more, in whole slices, so that a steady pointer's
// reports fall on the frames' times where the drawings keep time, and a release that comes a report after the last
// move is known before the frames reach that move's last slice (see FrameTime); at most kMostLag.
double LagOf(Source device) {
  // Without times a report is only known to within its drawing: the next may come as late as a drawing after it.
  const double gap = std::max(state.tracks[device].Gap(), state.untimed_held.contains(device) ? state.drawing : 0);
  return std::min(std::ceil((gap + state.slice) / state.slice - kSliceRounding) * state.slice, kMostLag);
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

// A device that is neither held nor has reports queued starts afresh at its next report; what it showed of its pace is
// kept for its kind (Cadence). A touch screen numbers every touch anew, so a device that was kept would be kept for
// good.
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
  if (event.kind == RawEvent::kWheel) return Wheel(event);
  if (event.kind == RawEvent::kMove) return ForgetIfEnded(DeviceOf(event.source));
  // A press or a release sees the held pointers where they were at its time; a release is also a last move. Nothing
  // else splits a frame's movement, which is one step.
  MoveHeldTo(event.time);
  FlushMovements();
  if (event.kind == RawEvent::kDown) Down(event);
  if (event.kind == RawEvent::kUp) Up(event);
  if (IsPointerReport(event)) ForgetIfEnded(DeviceOf(event.source));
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
      event.kind == RawEvent::kMove && gap > kTimeTolerance && !IsRest(gap)) {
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
// A device reports at its own rate while it moves: its reports that came without a time in a drawing follow one
// another at that pace. Those of a device that has reported since its last rest go on from its last report; the others
// (a press, or a setting off after a rest) end at the drawing's end. Where they do not fit in the drawing at that pace,
// they share it out evenly, as taps do, two or more to a drawing; a release where the pointer already stands comes with
// its last report. Its pace is what the drawings inside its strokes showed: each drawing after the one in which it set
// off, once the next shows that it moved on through it, with the drawings before it in which it made no report unless
// they add up to a rest. A stroke starts from what the device's kind (the mouse, the touch screen) has shown, and a
// kind never seen is taken to report once a frame of 60 a second. Any other event without a time is spread evenly over
// its drawing.

// Of one device's reports without a time in a drawing.
struct UntimedReports {
  int64_t count = 0;
  int64_t moves = 0;  // since its last press in the drawing (all, without one)
  int64_t presses = 0;
  bool pressed = false, released = false;
  // Once reckoned: how far apart they follow one another, and as far apart as they can be to fit in the drawing.
  double pace = 0, fit = 0;
  bool goes_on = false;  // from its last report in the drawing before
  int64_t placed = 0;
  double last = 0;  // the time of the last placed
};

void TimeTheUntimed(double start, double end) {
  const double span = end - start;
  std::map<Source, UntimedReports> devices;
  std::map<Source, Vec2> places;  // where each device last reported, as far as the queue goes
  std::vector<bool> still;        // for each pointer's report without a time, in the queue's order: a release in place
  int64_t others = 0;
  for (const RawEvent& event : state.queue) {
    if (event.time == kUntimed && !IsPointerReport(event)) ++others;
    if (!IsPointerReport(event)) continue;
    const Source device = DeviceOf(event.source);
    const auto [place, first] = places.try_emplace(device, event.position);
    if (const auto track = state.tracks.find(device); first && track != state.tracks.end()) {
      place->second = track->second.position;
    }
    const bool in_place = event.position == std::exchange(place->second, event.position) && event.kind == RawEvent::kUp;
    if (event.time != kUntimed) continue;
    still.push_back(in_place);
    UntimedReports& reports = devices[device];
    reports.released |= event.kind == RawEvent::kUp;
    if (in_place) continue;
    ++reports.count;
    if (event.kind == RawEvent::kDown) {
      reports.pressed = true;
      ++reports.presses;
      reports.moves = 0;
    }
    reports.moves += event.kind == RawEvent::kMove;
  }

  for (auto& [device, reports] : devices) {
    Track& track = state.tracks[device];
    Cadence& kind = state.cadences[device.is_mouse];
    const bool held = state.untimed_held.contains(device) && !reports.pressed;
    const bool moved_on = held && track.set_off && !IsRest(track.silence);
    // The drawing in which a movement stops shows less of it than its length: a drawing counts once the next moves on.
    const Cadence drawing = std::exchange(track.last_drawing, {});
    if (moved_on && reports.moves > 0) track.stroke.Add(drawing.span, static_cast<int64_t>(drawing.reports));
    if (moved_on && !reports.released) track.last_drawing.Add(span + track.silence, reports.count);
    reports.goes_on = moved_on && std::isfinite(track.last_report);
    reports.last = track.last_report;
    track.set_off = reports.pressed ? reports.moves > 0 : track.set_off || reports.moves > 0;
    track.silence = 0;
    if (reports.released && track.stroke.IsKnown()) kind = track.stroke;
    if (reports.pressed) track.stroke = kind;
    const Cadence& pace = track.stroke.IsKnown() ? track.stroke : kind;
    const double even = span / static_cast<double>(std::max<int64_t>(reports.count, 1));
    reports.pace = pace.IsKnown() ? pace.Period() : kSliceSeconds;
    // Taps, more than one to a drawing, follow the hand, not the device's rate: they share the drawing out.
    if (reports.presses > 1) reports.pace = even;
    reports.fit = std::min(reports.pace, even);
  }
  for (const Source device : state.untimed_held) {
    if (!devices.contains(device)) state.tracks[device].silence += span;
  }

  int64_t others_placed = 0;
  auto in_place = still.begin();
  for (RawEvent& event : state.queue) {
    if (event.time != kUntimed) continue;
    if (!IsPointerReport(event)) {
      event.time = start + span * static_cast<double>(++others_placed) / static_cast<double>(others);
      continue;
    }
    const Source device = DeviceOf(event.source);
    UntimedReports& reports = devices.at(device);
    if (*in_place++) {
      // A release where the pointer already stands came with its last report, as far as anyone can tell.
      event.time = std::max(reports.last, start);
    } else {
      const double latest = end - static_cast<double>(reports.count - ++reports.placed) * reports.fit;
      const bool follows = reports.goes_on || reports.placed > 1;
      event.time = reports.last = follows ? std::clamp(reports.last + reports.pace, start, latest) : latest;
    }
    if (event.kind == RawEvent::kDown) state.untimed_held.insert(device);
    if (event.kind == RawEvent::kUp) state.untimed_held.erase(device);
    NoteReportTime(event);
  }
  KeepInOrder();
}

void PlayInto(int frames, double end) {
  const double since = std::max(end - std::exchange(state.last_drawing_end, end), 0.0);
  // A machine too slow to keep up falls behind real time: its frames share out the whole time since the last drawing.
  state.slice = frames > 0 ? std::clamp(since / frames, kSliceSeconds, kLongestSlice) : kSliceSeconds;
  state.frames_left = frames;
  state.drawing_end = end;
  state.drawing = since;
  // Only a clock that starts again (in tests) goes back; so does the input's time then.
  state.now = std::min(state.now, end);
  TimeTheUntimed(end - since, end);
}

bool IsIdle() { return state.queue.empty() && state.pinch.waiting == 0 && state.pinch.ids.empty(); }

int TrackedDevices() { return static_cast<int>(state.tracks.size()); }

void ForgetPaces() {
  state.cadences.clear();
  for (auto& [device, track] : state.tracks) track.stroke = {};
}

}  // namespace marl::input

namespace marl {
double Touch::Now() { return input::state.now; }
double Touch::FrameStart() { return input::state.frame_start; }
}  // namespace marl
