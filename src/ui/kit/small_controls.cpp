/*
 * Holds the state changes behind a few shared controls: a caption's colour, a tapped switch and a
 * folding or sliding bar.
 */
#include "ui/kit/small_controls.h"

#include "datastore/common.h"
#include "ui/popups/common_animation.h"

namespace marl {

void ToggleTextChange::ToggleTextChangeColor() {
  DescriptionText->color = mToggle->IsOn() ? Common::TEXT_COLOR : OffColor;
}

void ButtonChangeSpriteControl::OnClick() {
  // IsOn changes first, so that both the picture and the listeners of `flipped` see the new state.
  IsOn = !IsOn;
  InitButState();
  flipped();
}

void CollapseExpandUI::Interactive(float duration, bool useDuration, int request) {
  if (request == kFlip) open = !open;
  if (request == kClose || request == kOpen) open = request == kOpen;
  CommonAnimation::Expand(open ? OriWidth : 0, *UiRect, useDuration ? duration : time,
                          open ? CollapseEase : ExpandEase);
}

void CollapseExpandUI::InteractiveForPos(float duration, bool control, bool value) {
  // With `control`, a bar already in the wanted state stays put; otherwise the two states differ,
  // so the flip below lands on `value`.
  if (control && open == value) return;
  open = !open;
  TweenLocalMove(*UiRect, Axis::kX, open ? GoalPosX : OriPosX, duration).SetEase(CollapseEase);
}

}  // namespace marl
