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
