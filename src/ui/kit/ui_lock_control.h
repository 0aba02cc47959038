// Locks the "Btn_" buttons of a panel while it animates, so that a half-open panel cannot be tapped.
#pragma once

#include "engine/canvas/controls.h"

namespace marl {

// The reasons for which a control may be locked (Selectable::SetLock).
inline constexpr unsigned kPanelLock = 1, kOtherButtonHeldLock = 2;

class UILockControl : public Component {
 public:
  bool IsControl = false, IsSkip = false;  // either turns locking off

  // `state` false greys the buttons and lets taps pass through their pictures; true makes them usable again. The
  // pictures of "Btn_AdFoodPrompt" and of `except` keep their taps as they were, and "Btn_ADBornTime" stays as
  // interactable as its screen left it.
  void ButtonlockControl(bool state, const Ref<Object>& except = nullptr);
  // After the panel's content has changed: finds its buttons again and locks them, unless it is open already.
  void UpdateBtnNum();

 private:
  void Start() override { UpdateBtnNum(); }

  std::vector<Ref<Button>> buttons_;
  bool usable_ = false;
};

// Moves the "Effect_Move" labels of its button down while the button is pressed.
class ButtonEffect : public Component {
 public:
  float TextMoveDown = 4;

 private:
  void Start() override;
  void Update() override;

  Ref<Button> button_;
  std::vector<std::pair<Ref<Object>, Vec2>> labels_;  // with their resting places
};

}  // namespace marl
