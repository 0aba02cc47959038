#include <SDL.h>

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

void OnButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
  (event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp)(button, FromTopLeft(event.x, event.y));
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they point at nothing on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto report = event.type == SDL_FINGERDOWN ? FingerDown : event.type == SDL_FINGERUP ? FingerUp : FingerMove;
  report(event.fingerId, Vec2(event.x, 1 - event.y) * Screen::Size());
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
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_TEXTINPUT: return TypeText(event.text.text);
    case SDL_TEXTEDITING: return ComposeText(event.edit.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) OnButton(event.button);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MouseMove(FromTopLeft(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEWHEEL: return MouseWheel(FromTopLeft(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    default: return;
  }
}

}  // namespace

void PumpSdlEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  if (Window::IsOpen()) Screen::SetSize(Window::PixelSize().x, Window::PixelSize().y);
}

}  // namespace marl::input
