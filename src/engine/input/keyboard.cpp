#include "engine/input/keyboard.h"

#include <SDL.h>

#include <vector>

#include "engine/input/devices.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"

namespace marl {
namespace {

struct KeyboardState {
  std::optional<Owner> typist;
  std::vector<Owner> shown_fields;
  bool back_pressed = false, takes_text = false;
  std::string clipboard;
} state;

// While the window takes text, an input method sees every key first, and one that is composing swallows Escape. The
// window starts out taking text.
void TakeTextIfAFieldMayType() {
  std::erase_if(state.shown_fields, [](const Owner& field) { return !field.IsAlive(); });
  state.takes_text = Keyboard::IsTyping() || !state.shown_fields.empty();
  if (!Window::IsOpen() || static_cast<bool>(SDL_IsTextInputActive()) == state.takes_text) return;
  state.takes_text ? SDL_StartTextInput() : SDL_StopTextInput();
}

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
  // A typist that is gone leaves the input method nothing to finish.
  if (state.typist && !Keyboard::IsTyping()) return Keyboard::StopTyping();
  TakeTextIfAFieldMayType();
}

// The window already takes text while the field is shown, and goes on with what the input method has begun.
void Keyboard::StartTyping(Owner owner, Rect field) {
  state.typist = std::move(owner);
  if (Window::IsOpen()) {
    const glm::ivec2 corner(field.x, Screen::Height() - field.Max().y), size(field.Size());
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
  }
  TakeTextIfAFieldMayType();
}

// Stopping drops what the input method had not finished, so that it does not end up in the next field.
void Keyboard::StopTyping() {
  state.typist.reset();
  if (Window::IsOpen() && SDL_IsTextInputActive()) SDL_StopTextInput();
  TakeTextIfAFieldMayType();
}

void Keyboard::ShowField(Owner field, bool shown) {
  std::erase(state.shown_fields, field);
  if (shown) state.shown_fields.push_back(std::move(field));
  TakeTextIfAFieldMayType();
}

bool Keyboard::TakesText() { return state.takes_text; }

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
