/*
 * Turns presses on the map button into a trip to the map or an open bar of jumps. A press clears
 * opened_by_this_press_, a hold or drag sets it through LongPressEvent, and the click at release
 * looks at it to choose. JumpTo closes the bar and hands over to ChangeScene.
 * ChangeSceneController must wake before ButtonEvent, which finds the map button through its
 * Instance.
 */
#include "ui/scenes/navigation_buttons.h"

#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/scene_names.h"
#include "ui/popups/common_animation.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {

void ChangeSceneController::Awake() {
  Instance = this;
  CommonButtonChangeScene->SetActive(false);
  Scenes::ActiveChanged().Add(this, &ChangeSceneController::OnSceneChanged);
}

// While the hunt tutorial is unfinished, a scene outside the first group changes nothing, so a
// button hidden since Awake stays hidden.
void ChangeSceneController::OnSceneChanged(const std::string& scene) {
  // The movie shows the overlay too, but a way to the map from there would pass over the start and its content.
  if (scene == scene_name::kMap || scene == scene_name::kHuntPlay || scene_name::IsStartUp(scene)) {
    CommonButtonChangeScene->SetActive(false);
  } else if (TutorialManager::IsEndTutorial(tutorial::kHuntEnd)) {
    CommonButtonChangeScene->SetActive(true);
  }
}

void ButtonEvent::Awake() {
  Instance = this;
  Object& map_button = ChangeSceneController::Instance->CommonButtonChangeScene->Child(0);
  const auto pointer = map_button.Add<PointerTrigger>();
  pointer->On(PointerEvent::kDown).Add(this, [this](const UiPointer&) {
    opened_by_this_press_ = false;
    PlaySound("click");
  });
  pointer->On(PointerEvent::kBeginDrag).Add(this, &ButtonEvent::LongPressEvent);
  pointer->On(PointerEvent::kDrag).Add(this, [](const UiPointer&) {});
  // A click also comes at the end of a hold: after 0.5 s the bar is open and the click is dropped,
  // after 0.2 s without a drag it leads to the map.
  map_button.Get<Button>()->on_click.Add(this, [this] {
    if (!opened_by_this_press_) ClickEvent();
  });
  DownEvent->On(PointerEvent::kDown).Add(this, [this](const UiPointer&) { HideInfo(Bar->time); });
  for (const Jump& jump : jumps) {
    // The scene is captured as a copy, so the handler does not lean on the loop's reference.
    jump.button->on_click.Add(this, [this, scene = jump.scene] {
      PlaySound("click");
      JumpTo(scene);
    });
  }
}

void ButtonEvent::Update() {
  // Counted in the input's own time from the press, so that a hold lasts as long on a slow machine.
  const Ref<Button> map_button = ChangeSceneController::Instance->CommonButtonChangeScene->Child(0).Get<Button>();
  if (map_button->PressedSeconds() >= LongMax_time) LongPressEvent();  // 0 while it is not pressed
}

void ButtonEvent::JumpTo(const std::string& scene) {
  HideInfo(0);
  ChangeScene::instance->Change(scene);
}

void ButtonEvent::LongPressEvent() {
  // Update calls this on each frame of a long hold, and a drag may call it too; the exchange lets
  // the first call through and stops the rest until the next press.
  if (std::exchange(opened_by_this_press_, true)) return;
  UpdateSceneInteractable();
  PlaySound("pageturn1");
  KillTweens(Bar->UiRect);
  Bar->InteractiveForPos(Bar->time, true, true);
  DownEvent->object().SetActive(true);
  CommonAnimation::Instance().PopUp(HideButInterface, true, true, {}, false, 0);
}

void ButtonEvent::HideInfo(float time) {
  if (!Bar->open) return;
  KillTweens(Bar->UiRect);
  Bar->InteractiveForPos(time, true, false);
  DownEvent->object().SetActive(false);
  const auto show_sliding_away = [panel = HideButInterface] { panel->SetLocalScale(1); };
  CommonAnimation::Instance().PopDown(HideButInterface, true, show_sliding_away, ParentHideButInterface, 0, true);
}

void ButtonEvent::UpdateSceneInteractable() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  for (const auto& [scene, button] : jumps) {
    // Worked out afresh at each opening. In the farm scene with the square open and the auction
    // locked, farm and auction are disabled and the other four work.
    const bool locked =
        (scene == scene_name::kSquare && !other.IsSquare()) || (scene == scene_name::kAuction && !other.IsAuction());
    button->SetInteractable(!locked && scene != Scenes::ActiveName());
  }
}

void DownButtonEvent::Update() {
  const auto control = Get<Selectable>();
  if (std::exchange(pressed_, control->IsPressed() && control->IsInteractable()) == pressed_) return;
  if (DownEvent) {
    for (Object* content : object().Children()) {
      // Moves each child relative to where it stands: by default -12 on press and +12 on release,
      // which brings it back to its place.
      content->SetLocalPosition(content->LocalPosition() + kUp * (pressed_ ? DownOffset : -DownOffset));
    }
  }
  if (ScaleEvent) CommonAnimation::ScaleExpand(object(), pressed_ ? ScaleValue : 1, CostTime);
  if (pressed_) OnPress();
}

}  // namespace marl
