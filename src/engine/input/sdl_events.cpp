#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>

#include "engine/input/devices.h"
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
// same time. An X event carries the time at which the server saw it, in milliseconds that wrap at 32 bits; SDL hands
// it over, when asked, just before the event that it becomes. A server on this machine counts the milliseconds of the
// steady clock; the times of any other are put on it by the least gap yet seen between an event's arrival and its X
// time.
class EventTimes {
 public:
  void BeginPump() {
    pump_seconds_ = SteadySeconds();
    pump_ticks_ = SDL_GetTicks();
  }

  void Note(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == MotionNotify) x_time_ = event.xmotion.time;
    if (event.type == ButtonPress || event.type == ButtonRelease) x_time_ = event.xbutton.time;
#endif
  }

  // Of the event that follows the X event noted last, if any; otherwise when SDL took it.
  double TimeOf(const SDL_Event& event) {
    const double arrival = pump_seconds_ - static_cast<int32_t>(pump_ticks_ - event.common.timestamp) / 1000.0;
    const auto x_time = std::exchange(x_time_, std::nullopt);
    if (!x_time) return arrival;
    const auto arrival_milliseconds = static_cast<uint32_t>(static_cast<int64_t>(arrival * 1000));
    if (const uint32_t age = arrival_milliseconds - *x_time; age < kMostLocalAge) return arrival - age / 1000.0;
    x_milliseconds_ += static_cast<int32_t>(*x_time - std::exchange(last_x_time_, *x_time));
    const double x_seconds = static_cast<double>(x_milliseconds_) / 1000;
    x_to_steady_ = std::min(x_to_steady_, arrival - x_seconds);
    return x_seconds + x_to_steady_;
  }

  void Forget() { x_time_ = std::nullopt; }

 private:
  static constexpr uint32_t kMostLocalAge = 1000;  // milliseconds from the X time to the arrival on one clock

  double pump_seconds_ = 0;
  uint32_t pump_ticks_ = 0;
  std::optional<uint32_t> x_time_;
  uint32_t last_x_time_ = 0;
  int64_t x_milliseconds_ = 0;  // since the first, unwrapped
  double x_to_steady_ = std::numeric_limits<double>::infinity();
} times;

void OnKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat) PressBack();
  for (const auto& [bound, key] : kPlainKeys) {
    if (code == bound) PressKey(key, event.keysym.mod & KMOD_SHIFT);
  }
  for (const auto& [bound, key] : kControlKeys) {
    if (code == bound && (event.keysym.mod & KMOD_CTRL)) PressKey(key);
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

void OnWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
      event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    Application::SetPaused(false);
  }
}

// Mouse events that SDL makes up from touches are left out: the fingers arrive by themselves.
void Translate(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) return times.Note(*event.syswm.msg);
  const double time = times.TimeOf(event);
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_TEXTINPUT: return TypeText(event.text.text);
    case SDL_TEXTEDITING: return ComposeText(event.edit.text);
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

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PumpSdlEvents() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the X times
  times.BeginPump();
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  times.Forget();
  if (Window::IsOpen()) Screen::SetSize(Window::PixelSize().x, Window::PixelSize().y);
}

}  // namespace marl::input
