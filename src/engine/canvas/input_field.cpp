/*
 * Keeps typed text as code points and turns keyboard, pointer and input-method events into edits
 * of it. Focus subscribes the field to the Keyboard and Touch events and Unfocus drops them again,
 * so just the focused field hears them. Edits go through Insert, which erases the selection,
 * filters and adds characters, then calls Show to rebuild the label and slide it under its window.
 * caret_ and anchor_ index text_ and span the selection between them; text still being composed
 * stays apart in composing_ and is spliced in at the caret for display alone.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/input/touch.h"

namespace marl {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kSecretShownSeconds = 1;
constexpr Color kSelectionColor = Rgb(0x58b7e0, 0.35f);
constexpr size_t kLongestText = 4000;  // Keeps a careless paste from stalling the game.

// Shared by all fields: Focus makes the former holder let go before it writes itself here.
Ref<InputField> focused;

}  // namespace

// The caret, the selection, and the line under text that the input method has not finished.
class InputField::Marks : public Graphic {
 public:
  explicit Marks(InputField& field) : field_(field) {}

  // The label counts the composing text as typed, so with the caret at 3 and two unfinished
  // characters the underline spans 3 to 5 and the caret stands at 5.
  void Paint(Painter& painter, const Rect&) override {
    if (!field_ || !field_->IsFocused()) return;
    const Text& text = *field_->label;
    const int end = field_->caret_ + static_cast<int>(field_->composing_.size());
    for (const Rect& rect : text.SpanRects(field_->Selection())) painter.DrawShape(rect, {.fill = kSelectionColor});
    for (const Rect& rect : text.SpanRects({field_->caret_, end}))
      painter.DrawShape({rect.x, rect.y, rect.width, kCaretWidth}, {.fill = text.color});
    // Lit for the first 0.6 of each second since the last move, so the caret stays visible while
    // it is being moved.
    if (std::fmod(Time::Unscaled() - field_->caret_moved_at_, 1.0) < 0.6)
      painter.DrawShape(Inset(text.CaretRect(end), {0, 0, -kCaretWidth, 0}), {kCaretWidth, text.color});
  }

 private:
  Ref<InputField> field_;
};

InputField::InputField() {
  pressed_scale = 1;
  pressed_tint = kWhite;
}

void InputField::Awake() { Show(); }

// The caret moves before Show, which splices composing_ in at caret_ and would throw if that index
// lay beyond a shorter new text. Setting an equal text leaves the caret alone.
void InputField::SetText(const std::string& text) {
  const bool changed = text != GetText();
  text_ = DecodeUtf8(text);
  if (changed) MoveCaret(static_cast<int>(text_.size()), false);
  Show();
  if (changed) on_changed(GetText());
}

bool InputField::IsFocused() const { return focused == this; }

void InputField::Focus() {
  if (IsFocused() || !label) return;
  // This has to come first: the other field's Unfocus clears `focused` and stops typing, which
  // would undo the steps below.
  if (focused) focused->Unfocus();
  focused = this;
  text_at_focus_ = GetText();
  // Typing replaces what is there, as it does in a form.
  MoveCaret(0, false);
  // The anchor is at 0 by now, so a single-line "abc" ends up selected from 0 to 3, while a
  // multiline field just gets its caret at the end.
  MoveCaret(static_cast<int>(text_.size()), !multiline);
  if (!label->object().GetInChildren<Marks>())
    AddElement(label->object(), "Marks", Placement::Stretch().Pivot(RectOf(label).Pivot())).Add<Marks>(*this);
  Keyboard::StartTyping(this, ScreenRect(object()).value_or(Rect{}));
  Listen(true);
}

// Clearing `focused` first lets Show draw the resting state and makes a nested call return at
// once, so on_end_edit is raised once per focus. Unfinished composing text is dropped, not
// inserted.
void InputField::Unfocus() {
  if (!IsFocused()) return;
  focused = nullptr;
  composing_.clear();
  Keyboard::StopTyping();
  Listen(false);
  Show();
  on_end_edit(GetText());
}

void InputField::Listen(bool listen) {
  // Removing before adding keeps a repeated Listen(true) from handling each event twice.
  const auto set = [&](auto& event, auto listener) {
    event.RemoveAll(this);
    if (listen) event.Add(Owner(this), listener);
  };
  set(Keyboard::TextEntered(), [this](const std::string& typed) { Insert(typed); });
  set(Keyboard::KeyPressed(), [this](EditKey key, bool shift) { OnKey(key, shift); });
  set(Keyboard::Composing(), [this](const std::string& unfinished) {
    // Composing replaces the selection. Insert also clears composing_, so the new text is stored
    // after it; LateUpdate then shows it.
    if (!unfinished.empty()) Insert("");
    composing_ = DecodeUtf8(unfinished);
  });
  set(Keyboard::TypingCancelled(), [this] {
    // Restored before Unfocus, so that on_end_edit reports the old text.
    SetText(text_at_focus_);
    Unfocus();
  });
  set(Touch::Pressed(), [this](const Pointers& pointers) {
    const Ref<Object>& target = pointers.front().press.target;
    if (!target || !target->IsWithin(object())) Unfocus();
  });
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
  Keyboard::ShowField(this, false);
}

// Drags are claimed for selecting text once the field has the focus; before that Selectable
// decides.
bool InputField::Wants(PointerEvent event, const UiPointer& pointer) const {
  return Selectable::Wants(event, pointer) || (event == PointerEvent::kDrag && IsFocused());
}

// A press puts both ends of the selection at the touched place and a drag moves the caret alone.
// The press that leads to focus is skipped here, so the selection made by Focus survives it.
void InputField::Receive(PointerEvent event, const UiPointer& pointer) {
  if (IsFocused() && (event == PointerEvent::kDown || event == PointerEvent::kDrag))
    MoveCaret(CaretAt(pointer.position), event == PointerEvent::kDrag);
  Selectable::Receive(event, pointer);
}

void InputField::OnTapped(const UiPointer&) { Focus(); }

int InputField::CaretAt(Vec2 screen_point) const {
  const auto point = ScreenToLocal(label->object(), screen_point);
  return point ? label->CaretNear(*point) : caret_;
}

// Clamping lets callers step past either end. It also clears just_typed_, so Insert must set that
// flag after the call.
void InputField::MoveCaret(int to, bool select) {
  caret_ = std::clamp(to, 0, static_cast<int>(text_.size()));
  if (!select) anchor_ = caret_;
  caret_moved_at_ = Time::Unscaled();
  just_typed_ = false;
}

void InputField::OnKey(EditKey key, bool shift) {
  if (!composing_.empty()) return;  // The keys are the input method's.
  const auto [begin, end] = Selection();
  // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of one step from the caret.
  const bool collapses = begin != end && !shift;
  const int length = static_cast<int>(text_.size());
  switch (key) {
    case EditKey::kLeft: return MoveCaret(collapses ? begin : caret_ - 1, shift);
    case EditKey::kRight: return MoveCaret(collapses ? end : caret_ + 1, shift);
    case EditKey::kHome: return MoveCaret(0, shift);
    case EditKey::kEnd: return MoveCaret(length, shift);
    case EditKey::kSelectAll: anchor_ = 0; return MoveCaret(length, true);
    case EditKey::kBackspace:
    case EditKey::kDelete:
      // With nothing selected, Backspace at 4 selects 3 to 4 for Insert to erase. At 0 the clamp
      // leaves the selection empty and the text as it was.
      if (begin == end) MoveCaret(caret_ + (key == EditKey::kDelete ? 1 : -1), true);
      return Insert("");
    case EditKey::kCopy:
    case EditKey::kCut:
      if (begin != end && !secret) Clipboard::SetText(EncodeUtf8(text_.substr(begin, end - begin)));
      if (key == EditKey::kCut) Insert("");
      return;
    case EditKey::kPaste: return Insert(Clipboard::Text());
    case EditKey::kEnter: return multiline ? Insert("\n") : Unfocus();
  }
}

// Judges a character for the place at caret_ in the present text, so Insert must have erased the
// selection first.
bool InputField::Accepts(char32_t c) const {
  const bool digit = c >= U'0' && c <= U'9';
  const bool signed_number = content == Content::kInteger || content == Content::kDecimal;
  // Nothing may go in front of a leading minus: in "-5" with the caret at 0, both "3" and "-" are
  // refused.
  if (signed_number && caret_ == 0 && text_.starts_with(U'-')) return false;
  switch (content) {
    // What no font can draw is still typed: the name checks count it.
    case Content::kAny: return c == U'\n' ? multiline : c >= U' ' && c != 0x7F;
    case Content::kAlphanumeric: return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    default:
      return digit || (signed_number && c == U'-' && caret_ == 0) ||
             (content == Content::kDecimal && c == U'.' && text_.find(c) == std::u32string::npos);
  }
}

// Comparing with the text from before the erasure means that typing "a" over a selected "a" raises
// no on_changed.
void InputField::Insert(const std::string& typed) {
  const std::u32string before = text_;
  const auto [begin, end] = Selection();
  text_.erase(begin, end - begin);
  MoveCaret(begin, false);
  composing_.clear();
  int units = Utf16Length(GetText());
  for (const char32_t c : DecodeUtf8(content == Content::kAny ? typed : FoldWidth(typed))) {
    if (!Accepts(c)) continue;
    units += c > 0xFFFF ? 2 : 1;
    // With a limit of 5 and 4 units present, a character above 0xFFFF makes 6 and ends the loop,
    // so nothing after it gets in either. Characters refused by Accepts cost no units.
    if ((character_limit > 0 && units > character_limit) || text_.size() >= kLongestText) break;
    text_.insert(caret_, 1, c);
    MoveCaret(caret_ + 1, false);
    just_typed_ = true;
  }
  Show();
  if (text_ != before) on_changed(GetText());
}

// One dot stands for each code point, so caret indices fit the label too. just_typed_ implies a
// caret of at least 1, which keeps the index below in range.
std::u32string InputField::ShownText() const {
  if (!secret) return text_;
  std::u32string dots(text_.size(), U'●');
  if (just_typed_ && IsFocused() && Time::Unscaled() - caret_moved_at_ < kSecretShownSeconds) {
    dots[caret_ - 1] = text_[caret_ - 1];
  }
  return dots;
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text_.empty() && composing_.empty());
  if (!label) return;
  label->rich = label->best_fit = false;
  label->wrap = multiline;
  label->SetText(EncodeUtf8(ShownText().insert(caret_, composing_)));

  // The label slides within its window to keep the caret in sight.
  RectTransform& rect = RectOf(label);
  const Rect window = rect.LocalRect();
  const Rect caret =
      Inset(label->CaretRect(IsFocused() ? caret_ + static_cast<int>(composing_.size()) : 0), {0, 0, -kCaretWidth, 0});
  // Starting from the present slide moves the text only when the caret would leave the window. For
  // a window from 0 to 100 and a caret from 130 to 134, a slide of 0 becomes -34.
  const Vec2 slide = IsFocused() && label->Overflows() ? rect.AnchoredPosition() : Vec2(0);
  rect.SetAnchoredPosition(glm::min(glm::max(slide, window.Min() - caret.Min()), window.Max() - caret.Max()));
}

}  // namespace marl
