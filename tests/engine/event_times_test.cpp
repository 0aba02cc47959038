// Apart from the other input tests, and after the test framework: the X headers define names such as None and Bool.
#include <gmock/gmock.h>

#include "engine/input/event_times.h"
#include "engine/input/finger_messages.h"

#include <fmt/format.h>

#include <list>
#include <string>
#include <vector>

namespace marl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

constexpr int kXInput = 131, kOtherExtension = 140;

// What SDL pushes, in turn: a finger or mouse event, a window system's message (an XInput2 one, a touch, or a core
// one), or any other event.
struct Pushed {
  enum { kFinger, kMouse, kTouch, kCore, kOther } what;
  uint32_t type = 0;   // of an event: SDL_FINGERDOWN, ...; of a touch: XI_TouchBegin, ...; of a core one: ButtonPress
  int64_t finger = 1;  // the finger id, or the touch's `detail`
  uint32_t stamp = 0;  // an event's SDL time, or a message's server time
  int extension = kXInput;
  bool data = true;     // a touch whose data SDL could not fetch has none
  bool watched = true;  // false: pushed before the watch was added
};

Pushed Finger(uint32_t type, int64_t finger, uint32_t stamp) { return {Pushed::kFinger, type, finger, stamp}; }
Pushed Touch(uint32_t type, int64_t finger, uint32_t time) { return {Pushed::kTouch, type, finger, time}; }
Pushed Mouse(uint32_t type, uint32_t stamp) { return {Pushed::kMouse, type, 0, stamp}; }
Pushed Core(int type, uint32_t time) { return {Pushed::kCore, static_cast<uint32_t>(type), 0, time}; }

SDL_Event FingerEvent(const Pushed& pushed) {
  SDL_Event event{};
  event.tfinger = {pushed.type, pushed.stamp, 3, pushed.finger, 0.25f, 0.5f, 0, 0, 1, 1};
  return event;
}

// Made-up messages, as SDL holds them while it calls the watches.
class Messages {
 public:
  SDL_Event Of(const Pushed& pushed) {
    XIDeviceEvent& touch = touches_.emplace_back();
    touch = {};
    touch.type = GenericEvent;
    touch.extension = pushed.extension;
    touch.evtype = static_cast<int>(pushed.type);
    touch.time = pushed.stamp;
    touch.detail = static_cast<int>(pushed.finger);
    SDL_SysWMmsg& message = messages_.emplace_back();
    message = {};
    message.subsystem = SDL_SYSWM_X11;
    if (pushed.what == Pushed::kCore && pushed.type == MotionNotify) {
      message.msg.x11.event.xmotion = {};
      message.msg.x11.event.xmotion.type = MotionNotify;
      message.msg.x11.event.xmotion.time = pushed.stamp;
    } else if (pushed.what == Pushed::kCore) {
      message.msg.x11.event.xbutton = {};
      message.msg.x11.event.xbutton.type = static_cast<int>(pushed.type);
      message.msg.x11.event.xbutton.time = pushed.stamp;
    } else {
      XGenericEventCookie& cookie = message.msg.x11.event.xcookie;
      cookie.type = GenericEvent;
      cookie.extension = pushed.extension;
      cookie.evtype = touch.evtype;
      cookie.data = pushed.data ? &touch : nullptr;
    }
    SDL_Event event{};
    event.syswm = {SDL_SYSWMEVENT, pushed.stamp, &message};
    return event;
  }

 private:
  std::list<XIDeviceEvent> touches_;
  std::list<SDL_SysWMmsg> messages_;
};

SDL_Event EventOf(const Pushed& pushed, Messages& messages) {
  SDL_Event event{};
  if (pushed.what == Pushed::kFinger) event = FingerEvent(pushed);
  if (pushed.what == Pushed::kTouch || pushed.what == Pushed::kCore) event = messages.Of(pushed);
  if (pushed.what == Pushed::kMouse) event.common = {pushed.type, pushed.stamp};
  if (pushed.what == Pushed::kOther) event.type = SDL_MULTIGESTURE;
  return event;
}

// The watch sees `pushed`; then the queue gives out the finger events `polled` (their places in `pushed`).
std::vector<std::string> TimesOf(const std::vector<Pushed>& pushed, const std::vector<size_t>& polled) {
  input::FingerMessages fingers;
  Messages messages;
  for (const Pushed& each : pushed) {
    if (each.watched) fingers.Watch(EventOf(each, messages), kXInput);
  }
  std::vector<std::string> times;
  for (const size_t place : polled) {
    const std::optional<uint32_t> time = fingers.Take(FingerEvent(pushed.at(place)).tfinger);
    times.push_back(time ? std::to_string(*time) : "-");
  }
  return times;
}

// Each finger event takes the time of the touch that follows it, and only of that one.
TEST(FingerMessages, TakeTheTimeOfTheTouchThatFollowsThem) {
  const Pushed kGesture{Pushed::kOther}, kCoreMotion = Core(MotionNotify, 9000);
  Pushed other_extension = Touch(XI_TouchBegin, 1, 5000), no_data = other_extension;
  Pushed unwatched = Finger(SDL_FINGERDOWN, 4, 10);
  other_extension.extension = kOtherExtension;
  no_data.data = false;
  unwatched.watched = false;
  const struct {
    const char* name;
    std::vector<Pushed> pushed;
    std::vector<size_t> polled;
    std::vector<std::string> times;
  } kCases[] = {
      {"a press, a move and a release",
       {Finger(SDL_FINGERDOWN, 1, 10), Touch(XI_TouchBegin, 1, 5000), Finger(SDL_FINGERMOTION, 1, 11),
        Touch(XI_TouchUpdate, 1, 5008), Finger(SDL_FINGERUP, 1, 12), Touch(XI_TouchEnd, 1, 5016)},
       {0, 2, 4},
       {"5000", "5008", "5016"}},
      {"a gesture between the finger and its touch",
       {Finger(SDL_FINGERMOTION, 2, 10), kGesture, Touch(XI_TouchUpdate, 2, 5000)},
       {0},
       {"5000"}},
      {"another finger, kind or extension, or no data",
       {Finger(SDL_FINGERDOWN, 1, 10), Touch(XI_TouchBegin, 2, 5000), Finger(SDL_FINGERMOTION, 1, 11),
        Touch(XI_TouchEnd, 1, 5008), Finger(SDL_FINGERDOWN, 1, 12), other_extension, Finger(SDL_FINGERDOWN, 1, 13),
        no_data},
       {0, 2, 4, 6},
       {"-", "-", "-", "-"}},
      // SDL sends a release of its own before a press of a finger that it holds down already.
      {"two finger events before one touch",
       {Finger(SDL_FINGERUP, 1, 10), Finger(SDL_FINGERDOWN, 1, 10), Touch(XI_TouchBegin, 1, 5000)},
       {0, 1},
       {"-", "5000"}},
      // A move that SDL dropped (to where the finger is already) leaves its touch without an event.
      {"a touch whose event was dropped, then an event of no touch",
       {Finger(SDL_FINGERDOWN, 1, 10), Touch(XI_TouchBegin, 1, 5000), Touch(XI_TouchUpdate, 1, 5008),
        Finger(SDL_FINGERMOTION, 1, 11), kCoreMotion, Touch(XI_TouchUpdate, 1, 5016)},
       {0, 3},
       {"5000", "-"}},
      // The queue was full for the second move; a copy of it polled later finds its time gone.
      {"a finger event that the queue dropped",
       {Finger(SDL_FINGERDOWN, 1, 10), Touch(XI_TouchBegin, 1, 5000), Finger(SDL_FINGERMOTION, 1, 11),
        Touch(XI_TouchUpdate, 1, 5008), Finger(SDL_FINGERMOTION, 1, 12), Touch(XI_TouchUpdate, 1, 5016)},
       {0, 4, 2},
       {"5000", "5016", "-"}},
      // Nothing of its own, and nothing taken from the next one.
      {"a finger event never watched",
       {unwatched, Finger(SDL_FINGERMOTION, 1, 11), Touch(XI_TouchUpdate, 1, 5008)},
       {0, 1},
       {"-", "5008"}},
  };
  for (const auto& c : kCases) {
    EXPECT_THAT(TimesOf(c.pushed, c.polled), testing::ElementsAreArray(c.times)) << c.name;
  }
}

// Times of finger events that are never polled are not kept without end: the oldest go untimed.
TEST(FingerMessages, KeepBoundedTimes) {
  std::vector<Pushed> pushed;
  for (uint32_t i = 0; i <= input::FingerMessages::kMostKept; ++i) {
    pushed.push_back(Finger(SDL_FINGERMOTION, 1, i));
    pushed.push_back(Touch(XI_TouchUpdate, 1, 5000 + i));
  }
  EXPECT_THAT(TimesOf(pushed, {0, 2}), testing::ElementsAre("-", "5001"));
}

// A pump that begins at `seconds` of the steady clock and SDL's `ticks`: the watch sees `pushed`, then each is polled
// in turn, as SDL gives out the messages, with the data of their XInput2 ones freed. The times of the events.
std::vector<std::string> PolledTimes(const std::vector<Pushed>& pushed, double seconds, uint32_t ticks,
                                     bool window_times = true) {
  input::EventTimes times([](const SDL_SysWMmsg& /*unused*/) { return kXInput; });
  Messages messages;
  std::vector<SDL_Event> queue;
  times.BeginPump(window_times, seconds, ticks);
  for (const Pushed& each : pushed) {
    times.Watch(queue.emplace_back(EventOf(each, messages)));
  }
  std::vector<std::string> polled;
  for (const SDL_Event& event : queue) {
    if (event.type != SDL_SYSWMEVENT) {
      const double time = times.TimeOf(event);
      polled.push_back(time == input::kUntimed ? "-" : fmt::format("{:.3f}", time));
      continue;
    }
    SDL_SysWMmsg message = *event.syswm.msg;
    if (message.msg.x11.event.type == GenericEvent) message.msg.x11.event.xcookie.data = nullptr;
    times.Note(message);
  }
  return polled;
}

// A finger's time goes on the steady clock as the mouse's does (see WindowTimes), on the same clock: across the wrap
// of a local server's milliseconds, and, from another server, put on it by the quickest arrival yet, of a finger or
// of the mouse, also when the server's times go back.
TEST(FingerTimes, ComeOnTheSteadyClockAsTheMouses) {
  const struct {
    const char* name;
    std::vector<Pushed> pushed;
    double seconds;  // when the pump began, at SDL's tick 1000
    bool window_times;
    std::vector<std::string> times;
  } kCases[] = {
      {"local",
       {Finger(SDL_FINGERDOWN, 1, 992), Touch(XI_TouchBegin, 1, 5000), Finger(SDL_FINGERUP, 1, 996),
        Touch(XI_TouchEnd, 1, 5008)},
       5.020,
       true,
       {"5.000", "5.008"}},
      {"local, wrapped",
       {Finger(SDL_FINGERDOWN, 1, 990), Touch(XI_TouchBegin, 1, 4294967290u), Finger(SDL_FINGERMOTION, 1, 1000),
        Touch(XI_TouchUpdate, 1, 10)},
       4294967.310,
       true,
       {"4294967.290", "4294967.306"}},
      {"another clock, going back",
       {Core(ButtonPress, 1000), Mouse(SDL_MOUSEBUTTONDOWN, 970), Finger(SDL_FINGERDOWN, 2, 1000),
        Touch(XI_TouchBegin, 2, 1016), Finger(SDL_FINGERMOTION, 2, 1000), Touch(XI_TouchUpdate, 2, 1008)},
       50.060,
       true,
       {"50.030", "50.046", "50.038"}},
      {"without the window's times",
       {Core(ButtonPress, 5000), Mouse(SDL_MOUSEBUTTONDOWN, 992), Finger(SDL_FINGERDOWN, 1, 992),
        Touch(XI_TouchBegin, 1, 5000)},
       5.020,
       false,
       {"-", "-"}},
      // A mouse that moves with no button held comes as an XInput2 message too, after its event.
      {"a mouse's move after a touch takes none of its time, nor of the move before",
       {Core(MotionNotify, 4990), Mouse(SDL_MOUSEMOTION, 990), Finger(SDL_FINGERMOTION, 1, 992),
        Touch(XI_TouchUpdate, 1, 5000), Mouse(SDL_MOUSEMOTION, 994), Touch(XI_Motion, 0, 5002), Core(ButtonPress, 5004),
        Mouse(SDL_MOUSEBUTTONDOWN, 996)},
       5.020,
       true,
       {"4.990", "5.000", "-", "5.004"}},
  };
  for (const auto& c : kCases) {
    EXPECT_THAT(PolledTimes(c.pushed, c.seconds, 1000, c.window_times), testing::ElementsAreArray(c.times)) << c.name;
  }
}

#endif

}  // namespace
}  // namespace marl
