// Input as the window hands it over at a lower frame rate.
#pragma once

#include <functional>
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

// At `rate` drawings a second, which divides 60, so that the game keeps up.
inline void PlayDrawings(int rate, double seconds, const std::vector<TimedInput>& input) {
  PlayDrawings(1.0 / rate, 60 / rate, seconds, input);
}

}  // namespace marl
