// The window system's times of its events, put on the steady clock. An X event carries the time at which the server
// saw it, in milliseconds that wrap at 32 bits. A server on this machine counts the milliseconds of the steady clock;
// the times of any other are put on it by the least gap yet seen between an event's arrival and its own time.
#pragma once

#include <cstdint>
#include <limits>

namespace marl::input {

struct WindowClock {
  static constexpr uint32_t kMostLocalAge = 1000;  // milliseconds from an event's time to its arrival on one clock

  int64_t milliseconds = 0;                                 // of the other clock, unwrapped, since its first event
  uint32_t last = 0;                                        // its last time, as it came
  double offset = std::numeric_limits<double>::infinity();  // from it to the steady clock
};

// Of an event that the server saw at `server_milliseconds` and that arrived at `arrival`, in seconds of the steady
// clock. It depends only on its arguments, and `clock` keeps what the next call needs.
inline double SteadySecondsOf(uint32_t server_milliseconds, double arrival, WindowClock& clock) {
  const auto arrival_milliseconds = static_cast<uint32_t>(static_cast<int64_t>(arrival * 1000));
  if (const uint32_t age = arrival_milliseconds - server_milliseconds; age < WindowClock::kMostLocalAge) {
    return arrival - age / 1000.0;
  }
  clock.milliseconds += static_cast<int32_t>(server_milliseconds - clock.last);
  clock.last = server_milliseconds;
  const double seconds = static_cast<double>(clock.milliseconds) / 1000;
  if (seconds + clock.offset > arrival) clock.offset = arrival - seconds;
  return seconds + clock.offset;
}

}  // namespace marl::input
