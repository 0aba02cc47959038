// How many frames of 1/60 s each drawing runs. The game's per-frame rules are tuned to 60 frames a second, so a slow
// drawing is made up for with undrawn frames; further behind than a few, the game falls behind real time. The window's
// main loop, the play driver's uneven drawings and the tests all count them here.
#pragma once

#include <algorithm>
#include <cmath>

namespace marl {

class FrameSchedule {
 public:
  static constexpr double kStep = 1 / 60.0;
  static constexpr int kMostFramesADrawing = 6;

  // When the next frame is due, in seconds of the steady clock. The main loop wakes a little before it.
  double Next() const { return next_; }

  // For a drawing that begins at `now`: the frames that stand for the slices of 1/60 s gone by since the last.
  int FramesAt(double now) {
    if (!started_) {
      next_ = now;
      started_ = true;
    }
    // A hair short of a whole step counts as one, so that drawings that keep time with the steps are not split
    // unevenly by rounding.
    const double behind = std::max(std::floor((now - next_) / kStep + kRounding), 0.0);
    next_ += kStep * (behind + 1);
    return static_cast<int>(std::min<double>(behind, kMostFramesADrawing - 1)) + 1;
  }

 private:
  static constexpr double kRounding = 1e-6;

  double next_ = 0;
  bool started_ = false;
};

}  // namespace marl
