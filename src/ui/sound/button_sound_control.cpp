/*
 * Gives named buttons their click sounds and lets one registered button at a time take a press. A
 * press locks the others in GetTouchBtn, and FreeAfterRelease unlocks them once the fingers are
 * up. The list, the held button and the running wait are shared by the whole program, so a press
 * on one screen also locks the registered buttons of another.
 */
#include "ui/sound/button_sound_control.h"

#include "engine/base/text.h"
#include "engine/input/touch.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "ui/kit/ui_lock_control.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Relay = PigSystem_AddUIEventTriggerManager;

constexpr float kReleaseSeconds = 0.1f;

std::vector<Ref<Button>> registered;
Ref<Button> held;
bool locked = false;

// It watches the fingers rather than the button, which may be hidden or destroyed before it is let go.
Task<> FreeAfterRelease() {
  co_await Until([] { return Touch::PressedCount() == 0; });
  co_await Seconds(kReleaseSeconds);
  Relay::Freed();
}

TaskHandle release;

}  // namespace

void Relay::AddEventTrigger(Button& button) {
  // Destroyed buttons leave the list here; the search then keeps a button added twice from getting
  // two handlers.
  std::erase_if(registered, [](const Ref<Button>& entry) { return !entry; });
  if (std::ranges::find(registered, Ref<Button>(button)) != registered.end()) return;
  registered.emplace_back(button);
  button.object().GetOrAdd<PointerTrigger>()->On(PointerEvent::kDown).Add(button, [&button](const UiPointer&) {
    if (button.IsInteractable()) GetTouchBtn(button);
  });
}

void Relay::GetTouchBtn(Button& button) {
  // A second finger landing during the wait is ignored, so the first button stays the held one.
  if (locked && release.IsRunning()) return;
  locked = true;
  held = button;
  for (const Ref<Button>& other : registered) {
    if (other) other->SetLock(kOtherButtonHeldLock, other != held);
  }
  release = FreeAfterRelease();
}

void Relay::GetUphBtn(Button& button) {
  if (held == &button && !release.IsRunning()) release = FreeAfterRelease();
}

void Relay::Freed() {
  locked = false;
  release.Stop();
  for (const Ref<Button>& button : registered) {
    if (button) button->SetLock(kOtherButtonHeldLock, false);
  }
}

void Relay::Clear() {
  // Unlocking comes first because it walks the list: emptied before, the list would leave the
  // buttons locked.
  Freed();
  registered.clear();
}

std::vector<Ref<Button>> FindNamedButtons(Object& screen) {
  auto buttons = screen.GetAllInChildren<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) { return !Contains(button->object().name, "Btn_"); });
  return buttons;
}

void ButtonSoundControl::Start() {
  for (const Ref<Button>& button : FindNamedButtons(object())) {
    const std::string& name = button->object().name;
    const char* sound = name == "Btn_Close" || name == "Btn_No" || name == "Btn_Return" ? "cancel" : "click";
    button->on_click.Add(this, [sound] {
      // Tested at the click, not at Start, so the same button can be silent in the loading scene
      // and sound elsewhere.
      if (Scenes::ActiveName() != scene_name::kLoading) PlaySound(sound);
    });
    AddEventTrigger(*button);
  }
}

}  // namespace marl
