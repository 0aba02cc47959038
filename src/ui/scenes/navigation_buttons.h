// The overlay's map button: a tap leads to the map; holding or dragging it opens the bar of quick jumps.
#pragma once

#include "engine/canvas/controls.h"
#include "ui/kit/small_controls.h"

namespace marl {

// Decides in which scenes the map button shows.
class ChangeSceneController : public Component {
 public:
  static inline Ref<ChangeSceneController> Instance;

  Ref<Object> CommonButtonChangeScene;

 private:
  void Awake() override;
  void OnSceneChanged(const std::string& scene);
};

class ButtonEvent : public Component {
 public:
  static constexpr float LongMax_time = 0.45f;
  static inline Ref<ButtonEvent> Instance;

  struct Jump {
    std::string scene;
    Ref<Button> button;
  };
  std::vector<Jump> jumps;
  Ref<CollapseExpandUI> Bar;
  Ref<Object> HideButInterface, ParentHideButInterface;  // the panel of the bar, and its home while closed
  Ref<PointerTrigger> DownEvent;                         // behind the open bar; a press on it closes the bar

  void ClickEvent() { JumpTo("MapScene"); }
  void LongPressEvent();
  void HideInfo(float time);
  void ResetBUtton() { HideInfo(0); }
  void UpdateSceneInteractable();

 private:
  void Awake() override;
  void Update() override;
  void JumpTo(const std::string& scene);

  bool opened_by_this_press_ = false;
};

// Press feedback for a control that has none of its own: its contents sink, and it may swell.
class DownButtonEvent : public Component {
 public:
  float DownOffset = -12, ScaleValue = 1.1f, CostTime = 0.1f;
  bool DownEvent = true, ScaleEvent = false;
  Event<> OnPress;

 private:
  void Update() override;

  bool pressed_ = false;
};

void BuildNavigation(Object& parent);

}  // namespace marl
