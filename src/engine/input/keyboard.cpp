#include "engine/input/keyboard.h"

#include <SDL.h>

#include "engine/input/devices.h"
#include "engine/input/pointer_core.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"

namespace marl {
namespace {

struct KeyboardState {
  std::optional<Owner> typist;
  bool back_pressed = false;
  std::string clipboard;
} state;

void QueueForTypist(Action raise, double time) {
  input::detail::QueueInputAction(
      [raise = std::move(raise)] {
        if (Keyboard::IsTyping()) raise();
      },
      time);
}

const FrameHook shutdown_hook(Phase::kShutdown, [] { state = {}; });

}  // namespace

Event<>& Keyboard::Back() {
  static auto* event = new Event<>;
  return *event;
}

Event<const std::string&>& Keyboard::TextEntered() {
  static auto* event = new Event<const std::string&>;
  return *event;
}

Event<const std::string&>& Keyboard::Composing() {
  static auto* event = new Event<const std::string&>;
  return *event;
}

Event<EditKey, bool>& Keyboard::KeyPressed() {
  static auto* event = new Event<EditKey, bool>;
  return *event;
}

Event<>& Keyboard::TypingCancelled() {
  static auto* event = new Event<>;
  return *event;
}

bool Keyboard::BackPressed() { return state.back_pressed; }
bool Keyboard::IsTyping() { return state.typist && state.typist->IsAlive(); }

void input::detail::BeginKeyboardFrame() {
  state.back_pressed = false;
  // The window starts out taking text, which would let an input method swallow Escape.
  if (!Keyboard::IsTyping()) Keyboard::StopTyping();
}

void Keyboard::StartTyping(Owner owner, Rect field) {
  state.typist = std::move(owner);
  if (!Window::IsOpen()) return;
  const glm::ivec2 corner(field.x, Screen::Height() - field.Max().y), size(field.Size());
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void Keyboard::StopTyping() {
  state.typist.reset();
  if (Window::IsOpen() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

std::string Clipboard::Text() {
  if (!Window::IsOpen()) return state.clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  state.clipboard = text;
  if (Window::IsOpen()) SDL_SetClipboardText(text.c_str());
}

void input::TypeText(std::string text, double time) {
  QueueForTypist([text = std::move(text)] { Keyboard::TextEntered()(text); }, time);
}

void input::ComposeText(std::string text, double time) {
  QueueForTypist([text = std::move(text)] { Keyboard::Composing()(text); }, time);
}

void input::PressKey(EditKey key, bool shift, double time) {
  QueueForTypist([key, shift] { Keyboard::KeyPressed()(key, shift); }, time);
}

void input::PressBack(double time) {
  input::detail::QueueInputAction(
      [] {
        if (Keyboard::IsTyping()) return Keyboard::TypingCancelled()();
        state.back_pressed = true;
        Keyboard::Back()();
      },
      time);
}

}  // namespace marl
