// The times of the window's events. SDL stamps an event when it takes it from the window system, so all the events of
// a slow drawing would bear the same time. SDL hands over the window system's message, when asked, just before the
// events that it becomes; its time goes to those of them that are of its kind. A finger's message comes after its
// event, and only to an event watch (see finger_messages.h). An event that the window system did not time (a pointer
// that the window moved itself, a mouse moving with no button held, which SDL takes from XInput2, any other video
// driver) bears none, and the devices space it out over its drawing. The server's times go on the steady clock through
// one WindowClock, the same for the mouse, the keys and the fingers.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <optional>

#include "engine/input/devices.h"
#include "engine/input/finger_messages.h"
#include "engine/input/window_times.h"

namespace marl::input {

class EventTimes {
 public:
  // The major opcode of the XInput extension on the display of a message (0 where it has none).
  using XInputOf = int (*)(const SDL_SysWMmsg& message);

  explicit EventTimes(XInputOf xinput_of) : xinput_of_(xinput_of) {}

  // Before the events of a pump are polled: `seconds` of the steady clock and SDL's `ticks`, read together. Without
  // `enabled` every event is untimed.
  void BeginPump(bool enabled, double seconds, uint32_t ticks) {
    enabled_ = enabled;
    pump_seconds_ = seconds;
    pump_ticks_ = ticks;
    noted_ = {};
  }

  // Each event as SDL pushes it, from an event watch. Only the fingers and the window system's messages are looked
  // at, so that it may be called from any thread for the others.
  void Watch(const SDL_Event& event) {
    if (FingerMessages::IsFinger(event.type)) return fingers_.Watch(event, 0);
    if (event.type == SDL_SYSWMEVENT) fingers_.Watch(event, xinput_of_(*event.syswm.msg));
  }

  // A polled message. One of any other kind forgets the time noted last, so that an event that SDL drops does not
  // hand its time to the one after it.
  void Note(const SDL_SysWMmsg& message) {
    noted_ = {};
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == MotionNotify) noted_ = {Kind::kMotion, static_cast<uint32_t>(event.xmotion.time)};
    if (event.type == ButtonPress || event.type == ButtonRelease)
      noted_ = {Kind::kButton, static_cast<uint32_t>(event.xbutton.time)};
    if (event.type == KeyPress) noted_ = {Kind::kKey, static_cast<uint32_t>(event.xkey.time)};
#else
    static_cast<void>(message);
#endif
  }

  // A polled event's time on the steady clock, or kUntimed. Every finger event is asked for, so that the times that
  // the watch kept are taken in turn.
  double TimeOf(const SDL_Event& event) {
    if (FingerMessages::IsFinger(event.type)) {
      const std::optional<uint32_t> milliseconds = fingers_.Take(event.tfinger);
      return enabled_ && milliseconds ? SteadySecondsOf(*milliseconds, ArrivalOf(event), clock_) : kUntimed;
    }
    if (!enabled_ || noted_.kind == Kind::kNone || noted_.kind != KindOf(event.type)) return kUntimed;
    return SteadySecondsOf(noted_.milliseconds, ArrivalOf(event), clock_);
  }

 private:
  enum class Kind { kNone, kMotion, kButton, kKey };
  struct Noted {
    Kind kind = Kind::kNone;
    uint32_t milliseconds = 0;
  };

  double ArrivalOf(const SDL_Event& event) const {
    return pump_seconds_ - static_cast<int32_t>(pump_ticks_ - event.common.timestamp) / 1000.0;
  }

  static Kind KindOf(uint32_t type) {
    switch (type) {
      case SDL_MOUSEMOTION: return Kind::kMotion;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL: return Kind::kButton;
      case SDL_KEYDOWN:
      case SDL_TEXTINPUT:
      case SDL_TEXTEDITING: return Kind::kKey;
      default: return Kind::kNone;
    }
  }

  XInputOf xinput_of_;
  bool enabled_ = true;
  double pump_seconds_ = 0;
  uint32_t pump_ticks_ = 0;
  Noted noted_;
  WindowClock clock_;
  FingerMessages fingers_;
};

}  // namespace marl::input
