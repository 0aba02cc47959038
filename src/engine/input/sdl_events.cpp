#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/clock.h"
#include "engine/input/devices.h"
#include "engine/input/finger_messages.h"
#include "engine/input/window_times.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"

namespace marl::input {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> kPlainKeys[] = {
    {SDLK_LEFT, EditKey::kLeft},    {SDLK_RIGHT, EditKey::kRight},         {SDLK_HOME, EditKey::kHome},
    {SDLK_END, EditKey::kEnd},      {SDLK_BACKSPACE, EditKey::kBackspace}, {SDLK_DELETE, EditKey::kDelete},
    {SDLK_RETURN, EditKey::kEnter}, {SDLK_KP_ENTER, EditKey::kEnter}};
constexpr std::pair<SDL_Keycode, EditKey> kControlKeys[] = {
    {SDLK_a, EditKey::kSelectAll}, {SDLK_c, EditKey::kCopy}, {SDLK_x, EditKey::kCut}, {SDLK_v, EditKey::kPaste}};

Vec2 FromTopLeft(int x, int y) { return Vec2(x, Screen::Height() - 1 - y); }

// SDL stamps an event when it takes it from the window system, so all the events of a slow drawing would bear the
// same time. SDL hands over the window system's message, when asked, just before the events that it becomes; its time
// goes to those of them that are of its kind. A finger's message comes after its event, and only to an event watch
// (see finger_messages.h). An event that the window system did not time (a pointer that the window moved itself, any
// other video driver) bears none, and the devices space it out over its drawing.
class EventTimes {
 public:
  enum class Kind { kNone, kMotion, kButton, kKey };

  void BeginPump(bool enabled) {
    enabled_ = enabled;
    pump_seconds_ = Clock::SteadySeconds();
    pump_ticks_ = SDL_GetTicks();
    noted_ = {};
  }

  // A message of any other kind forgets the time noted last, so that an event that SDL drops does not hand its time
  // to the one after it.
  void Note(const SDL_SysWMmsg& message) {
    noted_ = {};
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == MotionNotify) noted_ = {Kind::kMotion, static_cast<uint32_t>(event.xmotion.time)};
    if (event.type == ButtonPress || event.type == ButtonRelease)
      noted_ = {Kind::kButton, static_cast<uint32_t>(event.xbutton.time)};
    if (event.type == KeyPress) noted_ = {Kind::kKey, static_cast<uint32_t>(event.xkey.time)};
#endif
  }

  // SDL calls the watch on the thread that pushes the event; the window system's messages and the fingers are pushed
  // by the event pump, on this one.
  static int WatchFingers(void* times, SDL_Event* event) {
    static_cast<EventTimes*>(times)->WatchFinger(*event);
    return 1;
  }

  double TimeOf(const SDL_Event& event) {
    if (FingerMessages::IsFinger(event.type)) {
      const std::optional<uint32_t> milliseconds = fingers_.Take(event.tfinger);
      return enabled_ && milliseconds ? SteadySecondsOf(*milliseconds, ArrivalOf(event), clock_) : kUntimed;
    }
    if (!enabled_ || noted_.kind == Kind::kNone || noted_.kind != KindOf(event.type)) return kUntimed;
    return SteadySecondsOf(noted_.milliseconds, ArrivalOf(event), clock_);
  }

 private:
  struct Noted {
    Kind kind = Kind::kNone;
    uint32_t milliseconds = 0;
  };

  double ArrivalOf(const SDL_Event& event) const {
    return pump_seconds_ - static_cast<int32_t>(pump_ticks_ - event.common.timestamp) / 1000.0;
  }

  void WatchFinger(const SDL_Event& event) {
    if (!FingerMessages::IsFinger(event.type) && event.type != SDL_SYSWMEVENT) return;
    fingers_.Watch(event, XInputOf(event));
  }

  // The major opcode of the XInput extension on the display of a message, asked once for each display.
  int XInputOf(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& message = event.syswm.msg->msg.x11.event;
    if (message.type != GenericEvent || message.xcookie.display == xinput_display_) return xinput_;
    int first_event = 0, first_error = 0;
    xinput_display_ = message.xcookie.display;
    if (!XQueryExtension(xinput_display_, "XInputExtension", &xinput_, &first_event, &first_error)) xinput_ = 0;
    return xinput_;
#else
    static_cast<void>(event);
    return 0;
#endif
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

  bool enabled_ = true;
  double pump_seconds_ = 0;
  uint32_t pump_ticks_ = 0;
  Noted noted_;
  WindowClock clock_;
  FingerMessages fingers_;
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* xinput_display_ = nullptr;
  int xinput_ = 0;
#endif
} times;

void OnKey(const SDL_KeyboardEvent& event, double time) {
  const SDL_Keycode code = event.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat) PressBack(time);
  for (const auto& [bound, key] : kPlainKeys) {
    if (code == bound) PressKey(key, event.keysym.mod & KMOD_SHIFT, time);
  }
  for (const auto& [bound, key] : kControlKeys) {
    if (code == bound && (event.keysym.mod & KMOD_CTRL)) PressKey(key, false, time);
  }
}

void OnButton(const SDL_MouseButtonEvent& event, double time) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
  (event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp)(button, FromTopLeft(event.x, event.y), time);
}

void OnFinger(const SDL_TouchFingerEvent& event, double time) {
  // A touchpad reports fingers too, but they point at nothing on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto report = event.type == SDL_FINGERDOWN ? FingerDown : event.type == SDL_FINGERUP ? FingerUp : FingerMove;
  report(event.fingerId, Vec2(event.x, 1 - event.y) * Screen::Size(), time);
}

void OnWindow(const SDL_WindowEvent& event, double time) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) ReportPause(true, time);
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
      event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    ReportPause(false, time);
  }
}

// Mouse events that SDL makes up from touches are left out: the fingers arrive by themselves.
void Translate(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) return times.Note(*event.syswm.msg);
  const double time = times.TimeOf(event);
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return OnWindow(event.window, time);
    case SDL_KEYDOWN: return OnKey(event.key, time);
    case SDL_TEXTINPUT: return TypeText(event.text.text, time);
    case SDL_TEXTEDITING: return ComposeText(event.edit.text, time);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) OnButton(event.button, time);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MouseMove(FromTopLeft(event.motion.x, event.motion.y), time);
      return;
    case SDL_MOUSEWHEEL:
      return MouseWheel(FromTopLeft(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY, time);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger, time);
    default: return;
  }
}

}  // namespace

void PumpSdlEvents(bool window_times) {
  // SDL forgets its watches when its video restarts; one is kept, however often this is called.
  SDL_DelEventWatch(EventTimes::WatchFingers, &times);
  SDL_AddEventWatch(EventTimes::WatchFingers, &times);
  times.BeginPump(window_times);
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  if (Window::IsOpen()) Screen::SetSize(Window::PixelSize().x, Window::PixelSize().y);
}

}  // namespace marl::input
