/*
 * Finds a panel's buttons and switches their taps and interactability together, and shifts marked
 * labels while a button is held. UpdateBtnNum must run again when buttons are added, since locking
 * works on the list it gathered.
 */
#include "ui/kit/ui_lock_control.h"

#include "ui/sound/button_sound_control.h"

namespace marl {

void UILockControl::ButtonlockControl(bool state, const Ref<Object>& except) {
  // A call that returns here leaves `usable_` as it was, so a state asked for before any buttons
  // were found is not remembered.
  if (IsControl || IsSkip || buttons_.empty()) return;
  usable_ = state;
  for (const Ref<Button>& button : buttons_) {
    // A button may have been destroyed since the list was gathered.
    if (!button) continue;
    Object& element = button->object();
    const Ref<Graphic> picture = element.Get<Graphic>();
    if (picture && except != &element && element.name != "Btn_AdFoodPrompt") picture->takes_taps = state;
    if (element.name != "Btn_ADBornTime") button->SetInteractable(state);
  }
}

void UILockControl::UpdateBtnNum() {
  buttons_ = FindNamedButtons(object());
  for (const Ref<Button>& button : buttons_) {
    if (button->object().FindDescendant("Effect_Move")) button->object().GetOrAdd<ButtonEffect>();
  }
  DelayFrames(1, [this] {
    // Read a frame later, so an unlocking that comes in between is kept.
    if (!usable_) ButtonlockControl(false);
  });
}

void ButtonEffect::Start() {
  button_ = Get<Button>();
  for (Object* label : object().SelfAndDescendants()) {
    if (label->name == "Effect_Move") labels_.emplace_back(label, RectOf(*label).AnchoredPosition());
  }
}

void ButtonEffect::Update() {
  const float drop = button_->IsPressed() && button_->IsInteractable() ? TextMoveDown : 0;
  for (const auto& [label, rest] : labels_) {
    // Set from the resting place rather than the current one, so the shift does not add up over
    // frames.
    if (label) RectOf(label).SetAnchoredPosition(rest - Vec2(0, drop));
  }
}

}  // namespace marl
