// The back key, typing and the clipboard.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/event.h"

namespace marl {

enum class EditKey { kLeft, kRight, kHome, kEnd, kBackspace, kDelete, kEnter, kSelectAll, kCopy, kCut, kPaste };

struct Keyboard {
  // Escape. While text is being typed it raises TypingCancelled instead.
  static Event<>& Back();
  static bool BackPressed();  // in this frame

  // The four events below are raised only between these two. The input method's window appears beside `field`,
  // which is in pixels, y from the bottom. Typing also ends with its owner.
  static void StartTyping(Owner owner, Rect field);
  static void StopTyping();
  static bool IsTyping();

  // A field that a tap may open, while it is shown. The window takes text while a field is shown or typing, so that
  // what is typed straight after the tap, before the game has played it, reaches the field; what is typed while none
  // is typing goes nowhere. While none is shown, the window takes no text, and an input method that is composing
  // cannot swallow Escape. A field stops being shown with its owner too.
  static void ShowField(Owner field, bool shown);
  // Whether the window hands over typed text now: text typed while it does not is lost.
  static bool TakesText();

  static Event<const std::string&>& TextEntered();
  static Event<const std::string&>& Composing();  // the input method's unfinished text; empty when there is none
  static Event<EditKey, bool>& KeyPressed();      // and whether Shift is held
  static Event<>& TypingCancelled();
};

// The desktop's clipboard; without a window, a private one.
struct Clipboard {
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace marl
