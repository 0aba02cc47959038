// A place to type: caret, selection, clipboard and input methods.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/input/keyboard.h"

namespace marl {

class InputField : public Selectable {
 public:
  InputField();

  // `label` fills its parent, the masked window onto the text; the placeholder shows while nothing is typed.
  Ref<Text> label, placeholder;
  enum class Content { kAny, kDigits, kInteger, kDecimal, kAlphanumeric };
  Content content = Content::kAny;
  int character_limit = 0;  // In UTF-16 units; 0: none.
  bool multiline = false;
  // Shows dots, and cannot be copied. A character just typed stays readable for a moment, against slips.
  bool secret = false;

  std::string GetText() const { return EncodeUtf8(text_); }
  void SetText(const std::string& text);  // Taken as it stands; raises on_changed if it differs.
  Event<const std::string&> on_changed;
  // Enter, Escape (which restores the text), a touch elsewhere, or the field being hidden.
  Event<const std::string&> on_end_edit;

  void Focus();
  void Unfocus();
  bool IsFocused() const;

  bool Wants(PointerEvent event, const UiPointer& pointer) const override;
  void Receive(PointerEvent event, const UiPointer& pointer) override;

 private:
  class Marks;

  void Awake() override;
  void OnEnable() override { Keyboard::ShowField(this, true); }
  void LateUpdate() override { Show(); }
  void OnDisable() override;
  void OnTapped(const UiPointer& pointer) override;

  void Listen(bool listen);
  void OnKey(EditKey key, bool shift);
  void Insert(const std::string& typed);  // In place of the selection.
  bool Accepts(char32_t character) const;
  void MoveCaret(int to, bool select);
  int CaretAt(Vec2 screen_point) const;
  Text::Span Selection() const { return {std::min(caret_, anchor_), std::max(caret_, anchor_)}; }
  std::u32string ShownText() const;
  void Show();

  std::u32string text_, composing_;
  std::string text_at_focus_;
  int caret_ = 0, anchor_ = 0;
  double caret_moved_at_ = 0;
  bool just_typed_ = false;  // the character before the caret
};

}  // namespace marl
