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

// Runs `seconds` of drawings at `rate` a second, which divides 60: each drawing hands over the input reported since
// the last, with its times, and runs the frames that stand for it.
inline void PlayDrawings(int rate, double seconds, const std::vector<TimedInput>& input) {
  size_t next = 0;
  for (int drawing = 1; drawing <= seconds * rate; ++drawing) {
    const double end = static_cast<double>(drawing) / rate;
    for (; next < input.size() && input[next].time < end; ++next) input[next].give(input[next].time);
    input::PlayInto(60 / rate, end);
    for (int frame = 0; frame < 60 / rate; ++frame) RunFrame();
  }
}

}  // namespace marl
