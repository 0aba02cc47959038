// The window system's times of the fingers. Under X a touch comes as an XInput2 message (a generic event whose data is
// an XIDeviceEvent, its `detail` the touch, which SDL takes as the finger id). SDL turns the message into a finger
// event and then hands the message itself to the event watches, and frees its data before the queue gives out its
// copy. So a watch pairs each finger event with the message that follows it, when that is of the same finger and kind,
// and keeps the server's milliseconds until the finger event is polled.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <tuple>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/XInput2.h>
#endif

namespace marl::input {

class FingerMessages {
 public:
  static constexpr size_t kMostKept = 1024;  // finger events timed and not yet polled; the oldest go untimed past it

  static bool IsFinger(uint32_t type) {
    return type == SDL_FINGERDOWN || type == SDL_FINGERMOTION || type == SDL_FINGERUP;
  }

  // Each event as SDL pushes it, in the watch; `xinput` is the major opcode of the XInput extension on the display
  // of the message. SDL may push other events between a finger event and its message (its gestures, the mouse that it
  // makes up), but never a second message: any message ends the wait, so a finger event that SDL dropped, or that
  // came of no message, leaves no time to a later one.
  void Watch(const SDL_Event& event, int xinput) {
    if (IsFinger(event.type)) {
      awaiting_ = event.tfinger;
      return;
    }
    if (event.type != SDL_SYSWMEVENT || !awaiting_) return;
    const SDL_TouchFingerEvent finger = *std::exchange(awaiting_, std::nullopt);
    if (const std::optional<uint32_t> milliseconds = ServerMilliseconds(*event.syswm.msg, finger, xinput)) {
      timed_.push_back({finger, *milliseconds});
      if (timed_.size() > kMostKept) timed_.pop_front();
    }
  }

  // The server's milliseconds of a finger event as it is polled, once. The queue gives out the events in the order
  // in which they were pushed, so the times kept before its own belong to events that it dropped: they go too.
  std::optional<uint32_t> Take(const SDL_TouchFingerEvent& finger) {
    for (auto kept = timed_.begin(); kept != timed_.end(); ++kept) {
      if (!Same(kept->finger, finger)) continue;
      const uint32_t milliseconds = kept->milliseconds;
      timed_.erase(timed_.begin(), kept + 1);
      return milliseconds;
    }
    return std::nullopt;
  }

 private:
  struct Timed {
    SDL_TouchFingerEvent finger;
    uint32_t milliseconds;
  };

  static auto Key(const SDL_TouchFingerEvent& finger) {
    return std::tie(finger.type, finger.timestamp, finger.touchId, finger.fingerId, finger.x, finger.y, finger.dx,
                    finger.dy, finger.pressure, finger.windowID);
  }
  static bool Same(const SDL_TouchFingerEvent& a, const SDL_TouchFingerEvent& b) { return Key(a) == Key(b); }

  // The time of `message` if it is the XInput2 touch that `finger` came of.
  static std::optional<uint32_t> ServerMilliseconds(const SDL_SysWMmsg& message, const SDL_TouchFingerEvent& finger,
                                                    int xinput) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != GenericEvent) return std::nullopt;
    const XGenericEventCookie& cookie = message.msg.x11.event.xcookie;
    if (cookie.extension != xinput || cookie.data == nullptr) return std::nullopt;
    const int kind = finger.type == SDL_FINGERDOWN ? XI_TouchBegin
                     : finger.type == SDL_FINGERUP ? XI_TouchEnd
                                                   : XI_TouchUpdate;
    if (cookie.evtype != kind) return std::nullopt;
    const auto& touch = *static_cast<const XIDeviceEvent*>(cookie.data);
    if (touch.detail != finger.fingerId) return std::nullopt;
    return static_cast<uint32_t>(touch.time);
#else
    static_cast<void>(message), static_cast<void>(finger), static_cast<void>(xinput);
    return std::nullopt;
#endif
  }

  std::optional<SDL_TouchFingerEvent> awaiting_;
  std::deque<Timed> timed_;
};

}  // namespace marl::input
