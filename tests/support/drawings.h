// Input as the window hands it over at a lower frame rate.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/devices.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_schedule.h"

namespace marl {

// What a device reports at a time, in seconds from the start of PlayDrawings: it is given that time.
struct TimedInput {
  double time;
  std::function<void(double time)> give;
};

// Runs `seconds` of drawings, one every `drawing_seconds`, each of `frames` frames: each hands over the input reported
// since the last, with its times, and runs the frames that stand for it. A drawing longer than its frames is a machine
// too slow to keep up, which falls behind real time.
inline void PlayDrawings(double drawing_seconds, int frames, double seconds, const std::vector<TimedInput>& input) {
  size_t next = 0;
  input::PlayInto(0, 0);  // the drawing before the first ends at 0
  for (int drawing = 1; drawing * drawing_seconds <= seconds + 1e-9; ++drawing) {
    const double end = drawing * drawing_seconds;
    for (; next < input.size() && input[next].time < end; ++next) input[next].give(input[next].time);
    input::PlayInto(frames, end);
    for (int frame = 0; frame < frames; ++frame) RunFrame();
  }
}

// Runs drawings of the `lengths` given, in seconds, in turn and from the first again, for `seconds`: each hands over
// the input reported since the last, with its times, and runs as many frames as the window's main loop would give it.
inline void PlayDrawings(const std::vector<double>& lengths, double seconds, const std::vector<TimedInput>& input) {
  FrameSchedule schedule;
  schedule.FramesAt(0);
  input::PlayInto(0, 0);  // the drawing before the first ends at 0
  size_t next = 0;
  double end = 0;
  for (size_t drawing = 0; end < seconds; ++drawing) {
    end += lengths[drawing % lengths.size()];
    // A report on the drawing's very end comes with the next, whichever way the sums of its lengths round.
    for (; next < input.size() && input[next].time < end - 1e-9; ++next) input[next].give(input[next].time);
    const int frames = schedule.FramesAt(end);
    input::PlayInto(frames, end);
    for (int frame = 0; frame < frames; ++frame) RunFrame();
  }
}

// Text typed at `time`, as the window hands it over when the drawing after it begins: one that takes no text then
// makes none of it.
inline TimedInput Typed(double time, std::string text) {
  return {time, [text = std::move(text)](double t) {
            if (Keyboard::TakesText()) input::TypeText(text, t);
          }};
}

// A finger's (or the held mouse's) way as its device reports it: down at `start` at `from`, held still there for
// `rest` seconds, then moved along `by` at an even speed over `seconds`, held still for `hold` seconds and lifted. The
// device reports every `report_seconds` on a clock of its own, whose last report comes where the movement ends: so the
// first move may follow the rest sooner. Without times of their own the reports come as a touch screen's do, bearing
// none.
struct Stroke {
  int64_t finger = 1;  // each device reports at its own rate
  Vec2 from{0}, by{0};
  double seconds = 0, report_seconds = 1 / 60.0, hold = 0;
  double start = 0, rest = 0;
  bool timed = true;

  double End() const { return start + rest + seconds + hold; }

  std::vector<TimedInput> Reports() const {
    const auto at = [timed = timed](double time) { return timed ? time : input::kUntimed; };
    const Vec2 begin = from, end = from + by;
    const int64_t finger = this->finger;
    std::vector<TimedInput> reports{{start, [=](double time) { input::FingerDown(finger, begin, at(time)); }}};
    const double first = seconds - std::floor(seconds / report_seconds - 1e-9) * report_seconds;
    for (int move = 0;; ++move) {
      const double time = std::min(first + move * report_seconds, seconds);
      const Vec2 to = begin + by * static_cast<float>(time / seconds);
      reports.push_back({start + rest + time, [=](double t) { input::FingerMove(finger, to, at(t)); }});
      if (time >= seconds - 1e-9) break;
    }
    reports.push_back({End(), [=](double t) { input::FingerUp(finger, end, at(t)); }});
    return reports;
  }
};

// A stroke as one device reports it, at one rate of drawings, each of `frames` frames.
struct StrokePlay {
  Stroke stroke;
  double drawing_seconds;
  int frames;

  std::string Name() const {
    return fmt::format("reported {:g} times a second{}, at {:g} frames a second{}{}", 1 / stroke.report_seconds,
                       stroke.timed ? "" : " without times", 1 / drawing_seconds,
                       stroke.start > 0 ? fmt::format(", set off {:.0f} ms into a drawing", stroke.start * 1000) : "",
                       stroke.rest > 0 ? fmt::format(" after a rest of {:g} s", stroke.rest) : "");
  }
};

// The ways of playing a stroke that must all move a view alike: reported 60, 50, 20 and 125 times a second, with times
// of its own and without, at 60, 30, 20 and 12 drawings a second. Each rate of reports comes from a finger of its own.
inline std::vector<StrokePlay> EveryWayOf(const Stroke& stroke) {
  std::vector<StrokePlay> ways;
  for (const double reports_a_second : {60.0, 50.0, 20.0, 125.0}) {
    for (const bool timed : {true, false}) {
      for (const int rate : {60, 30, 20, 12}) {
        Stroke way = stroke;
        way.finger = static_cast<int64_t>(reports_a_second);
        way.report_seconds = 1 / reports_a_second;
        way.timed = timed;
        ways.push_back({way, 1.0 / rate, 60 / rate});
      }
    }
  }
  return ways;
}

// An untimed stroke set off at a quarter, half and three quarters of a drawing as well as on its edge, on its press and
// after a rest of 0.1 s there, at 30, 20, 15, 12 and 7 drawings a second; below 10 the game falls behind real time.
inline std::vector<StrokePlay> EveryPhaseOf(const Stroke& stroke) {
  std::vector<StrokePlay> ways;
  for (const double rest : {0.0, 0.1}) {
    for (const auto& [drawings_a_second, frames] : {std::pair(30, 2), {20, 3}, {15, 4}, {12, 5}, {7, 6}}) {
      for (const double phase : {0.0, 0.25, 0.5, 0.75}) {
        Stroke way = stroke;
        way.timed = false;
        way.rest = rest;
        way.start = phase / drawings_a_second;
        ways.push_back({way, 1.0 / drawings_a_second, frames});
      }
    }
  }
  return ways;
}

// At `rate` drawings a second, which divides 60, so that the game keeps up.
inline void PlayDrawings(int rate, double seconds, const std::vector<TimedInput>& input) {
  PlayDrawings(1.0 / rate, 60 / rate, seconds, input);
}

}  // namespace marl
