// Gives the buttons of a screen their sounds, and lets only one of them be pressed at a time.
#pragma once

#include "engine/canvas/controls.h"

namespace marl {

// While one registered button is held, and for a moment after, the others do not answer.
class PigSystem_AddUIEventTriggerManager : public Component {
 public:
  static void AddEventTrigger(Button& button);
  static void GetTouchBtn(Button& button);
  static void GetUphBtn(Button& button);
  static void Freed();
  static void Clear();
};

// When its screen starts, every descendant button whose name contains "Btn_" gets "click", but for "Btn_Close",
// "Btn_No" and "Btn_Return", which get "cancel".
class ButtonSoundControl : public PigSystem_AddUIEventTriggerManager {
 private:
  void Start() override;
};

// The descendants that the naming rule marks as buttons, hidden ones included.
std::vector<Ref<Button>> FindNamedButtons(Object& screen);

}  // namespace marl
