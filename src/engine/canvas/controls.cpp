/*
 * Turns pointer events into the pressed, toggled and clicked state of controls, and that state
 * into a look. Receive keeps two flags, held and over, and a control is pressed while both are
 * set; Affect derives scale, tint and greyness from them and from the time since the release. A
 * click goes on to OnTapped, where a toggle flips itself through Set, which also switches off the
 * toggle that its group had on. Link ranges are found in LateUpdate and read back when a click
 * comes.
 */
#include "engine/canvas/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"

namespace marl {
namespace {

constexpr float kReleaseSeconds = 0.22f;

}  // namespace

bool Selectable::IsInteractable() const {
  for (const Object* at = &object(); at; at = at->ParentOrNull()) {
    if (const auto group = at->Get<FadeGroup>(); group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && locks_ == 0;
}

void Selectable::DropFeedback() {
  pressed_scale = 1;
  pressed_tint = disabled_tint = kWhite;
  disabled_greyness = 0;
}

// Rests on the order of PointerEvent: drags and the wheel come after kCancel, so they go on to an
// ancestor that wants them.
bool Selectable::Wants(PointerEvent event, const UiPointer&) const { return event <= PointerEvent::kCancel; }

void Selectable::Receive(PointerEvent event, const UiPointer& pointer) {
  const bool was_pressed = IsPressed();
  if (event == PointerEvent::kEnter || event == PointerEvent::kExit) over_ = event == PointerEvent::kEnter;
  // Decided once, at the press: a control that is enabled under a resting finger does not become
  // pressed.
  if (event == PointerEvent::kDown) held_ = IsInteractable();
  if (event == PointerEvent::kUp || event == PointerEvent::kCancel) held_ = false;
  if (!was_pressed && IsPressed()) pressed_at_ = Touch::FrameStart();
  if (was_pressed && !IsPressed()) released_at_ = Touch::Now();
  if (event == PointerEvent::kClick && IsInteractable()) OnTapped(pointer);
}

double Selectable::PressedSeconds() const { return IsPressed() ? Touch::Now() - pressed_at_ : 0; }

void Selectable::OnDisable() {
  held_ = over_ = false;
  released_at_ = -1;
}

// 1 while pressed; after the release it springs back, a little past rest, in the input's time as the hold is counted.
float Selectable::PressDepth() const {
  if (IsPressed()) return 1;
  const float t = released_at_ < 0 ? 1 : Clamp01(static_cast<float>(Touch::Now() - released_at_) / kReleaseSeconds);
  // At t = 0 this is 1, at 1/3 it crosses 0, at 2/3 it is -1/3, and at 1 it rests at 0. With a
  // pressed_scale of 0.94 the control thus swells to 1.02 on its way back.
  return (1 - t) * std::cos(t * 1.5f * kPi);
}

void Selectable::Affect(CanvasState& state) const {
  const float depth = PressDepth();
  state.scale *= 1 + (pressed_scale - 1) * depth;
  state.tint *= interactable ? Lerp(kWhite, pressed_tint, depth) : disabled_tint;
  if (!interactable) state.greyness = std::max(state.greyness, disabled_greyness);
}

Ref<Toggle> ToggleGroup::Selected() const {
  const auto found = std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found == toggles_.end() ? nullptr : *found;
}

void ToggleGroup::SetAllOff() {
  if (const Ref<Toggle> selected = Selected()) selected->SetOn(false);
}

void ToggleGroup::OnCopied(const CopyMap& map) { map.Relink(toggles_); }

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->toggles_, this);
  group_ = group;
  if (!group_) return;
  // Clears out dead entries along with this toggle's own, so that it ends up in the list once.
  std::erase_if(group_->toggles_, [this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
  group_->toggles_.emplace_back(this);
}

void Toggle::SetLooks(Ref<Object> when_on, Ref<Object> when_off) {
  when_on_ = when_on;
  when_off_ = when_off;
  if (when_on_) when_on_->SetActive(on_);
  if (when_off_) when_off_->SetActive(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  // Selected() has to be asked before on_ changes, or it could find this toggle itself. The
  // previous toggle's handlers may destroy this one or set it back, hence the checks of self and
  // on_ before on_changed.
  const Ref<Toggle> self = this, previous = on && group_ ? group_->Selected() : nullptr;
  on_ = on;
  SetLooks(when_on_, when_off_);
  if (previous) previous->Set(false, notify);
  if (self && notify && on_ == on) on_changed(on);
}

void Toggle::OnTapped(const UiPointer&) {
  if (!on_ || !group_ || group_->allow_switch_off) SetOn(!on_);
}

// A copy whose group lies outside what was copied still has to enter that group's list, so it
// joins by SetGroup; group_ is emptied first, which skips the step of leaving.
void Toggle::OnCopied(const CopyMap& map) {
  map.Relink(group_);
  map.Relink(when_on_);
  map.Relink(when_off_);
  // A group inside the copy relinks its own list.
  if (group_ && !object().IsWithin(group_->object())) SetGroup(std::exchange(group_, nullptr));
}

void TextLinks::LateUpdate() {
  const Ref<Text> text = Get<Text>();
  if (!text || (text->GetText() == marked_text_ && pattern == marked_pattern_)) return;
  marked_text_ = text->GetText();
  marked_pattern_ = pattern;
  text->links.clear();
  if (pattern.empty()) return;

  const std::string plain = text->PlainText();
  // Matches are found in bytes, but links count characters: in "é ab" the link "ab" starts at byte
  // 3 and gets the range 2 to 4.
  const auto characters = [&](std::string_view before) { return static_cast<int>(DecodeUtf8(before).size()); };
  for (std::string_view link = FindLink(plain, pattern).match; !link.empty();
       link = FindLink(plain, pattern, link.data() + link.size() - plain.data()).match) {
    const size_t start = link.data() - plain.data();
    text->links.push_back({characters({plain.data(), start}), characters({plain.data(), start + link.size()})});
  }
}

void TextLinks::Receive(PointerEvent, const UiPointer& pointer) {
  const Ref<Text> text = Get<Text>();
  const std::optional<Vec2> point = ScreenToLocal(object(), pointer.position);
  if (const auto link = text && point ? text->LinkAt(*point) : std::nullopt)
    on_click(EncodeUtf8(DecodeUtf8(text->PlainText()).substr(link->begin, link->end - link->begin)));
}

}  // namespace marl
