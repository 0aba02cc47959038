#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/clock.h"
#include "engine/input/devices.h"
#include "engine/input/event_times.h"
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

// The major opcode of the XInput extension on the display of a message, asked once for each display.
int XInputOpcodeOf(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  static Display* display = nullptr;
  static int xinput = 0;
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != GenericEvent) return 0;
  if (message.msg.x11.event.xcookie.display == display) return xinput;
  int first_event = 0, first_error = 0;
  display = message.msg.x11.event.xcookie.display;
  if (!XQueryExtension(display, "XInputExtension", &xinput, &first_event, &first_error)) xinput = 0;
  return xinput;
#else
  static_cast<void>(message);
  return 0;
#endif
}

EventTimes times(XInputOpcodeOf);

// SDL calls a watch on the thread that pushes the event; the window system's messages and the fingers are pushed by
// the event pump, on this one.
int WatchEvent(void* /*unused*/, SDL_Event* event) {
  times.Watch(*event);
  return 1;
}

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
  SDL_DelEventWatch(WatchEvent, nullptr);
  SDL_AddEventWatch(WatchEvent, nullptr);
  times.BeginPump(window_times, Clock::SteadySeconds(), SDL_GetTicks());
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  if (Window::IsOpen()) Screen::SetSize(Window::PixelSize().x, Window::PixelSize().y);
}

}  // namespace marl::input
