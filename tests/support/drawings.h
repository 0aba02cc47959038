// Input as the window hands it over at a lower frame rate.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/devices.h"
#include "engine/scene/frame.h"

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

// Text typed at `time`, as the window hands it over when the drawing after it begins: one that takes no text then
// makes none of it.
inline TimedInput Typed(double time, std::string text) {
  return {time, [text = std::move(text)](double t) {
            if (Keyboard::TakesText()) input::TypeText(text, t);
          }};
}

// A finger's (or the held mouse's) way as its device reports it: down at time 0 at `from`, then moved along `by` at an
// even speed over `seconds`, held still for `hold` seconds and lifted. The device reports every `report_seconds` on a
// clock of its own, whose last report comes where the movement ends: so the first move may follow the press sooner.
// Without times of their own the reports come as a touch screen's do, bearing none.
struct Stroke {
  int64_t finger = 1;  // each device reports at its own rate
  Vec2 from{0}, by{0};
  double seconds = 0, report_seconds = 1 / 60.0, hold = 0;
  bool timed = true;

  std::vector<TimedInput> Reports() const {
    const auto at = [timed = timed](double time) { return timed ? time : input::kUntimed; };
    const Vec2 start = from, end = from + by;
    const int64_t finger = this->finger;
    std::vector<TimedInput> reports{{0, [=](double time) { input::FingerDown(finger, start, at(time)); }}};
    const double first = seconds - std::floor(seconds / report_seconds - 1e-9) * report_seconds;
    for (int move = 0;; ++move) {
      const double time = std::min(first + move * report_seconds, seconds);
      const Vec2 to = start + by * static_cast<float>(time / seconds);
      reports.push_back({time, [=](double t) { input::FingerMove(finger, to, at(t)); }});
      if (time >= seconds - 1e-9) break;
    }
    reports.push_back({seconds + hold, [=](double t) { input::FingerUp(finger, end, at(t)); }});
    return reports;
  }
};

// At `rate` drawings a second, which divides 60, so that the game keeps up.
inline void PlayDrawings(int rate, double seconds, const std::vector<TimedInput>& input) {
  PlayDrawings(1.0 / rate, 60 / rate, seconds, input);
}

}  // namespace marl
