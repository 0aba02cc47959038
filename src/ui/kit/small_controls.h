// Small behaviours that several screens share.
#pragma once

#include "engine/animation/ease.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

// Colours a toggle's caption by its state.
class ToggleTextChange : public Component {
 public:
  Ref<Toggle> mToggle;
  Ref<Text> DescriptionText;
  Color OffColor = kWhite;

  void ToggleTextChangeColor();

 private:
  void Awake() override { mToggle->on_changed.Add(this, &ToggleTextChange::ToggleTextChangeColor); }
};

// A button that is switched on and off by its taps. The button itself shows that it is pressed.
class ButtonChangeSpriteControl : public Component {
 public:
  bool IsOn = false;
  std::function<void(bool on)> show_state;  // set by the layout
  Event<> flipped;                          // after a tap has changed IsOn

  void InitButState() { show_state(IsOn); }
  void OnClick();

 private:
  void Awake() override { Get<Button>()->on_click.Add(this, &ButtonChangeSpriteControl::OnClick); }
  void OnEnable() override { InitButState(); }
};

// Folds or slides its bar open and closed.
class CollapseExpandUI : public Component {
 public:
  enum Request { kFlip = -1, kClose = 0, kOpen = 1 };

  bool open = false;
  float time = 0.6f, OriWidth = 0;
  float OriPosX = 0, GoalPosX = 0;  // closed and open local x
  Ease CollapseEase = Ease::kOutSine, ExpandEase = Ease::kOutSine;
  Ref<Object> UiRect;

  void Interactive(float duration, bool useDuration, int request);
  // Without `control` it flips.
  void InteractiveForPos(float duration, bool control, bool value);
};

}  // namespace marl
