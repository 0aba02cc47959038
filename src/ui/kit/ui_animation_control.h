// Opening, closing, fading and moving of the panels that a scene keeps for itself.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphic.h"

namespace marl::UIAnimationControl {

// Scales a panel. With a curve, a target of 1 activates the panel 0.2 s later and a target of 0 deactivates it shortly
// before the end. Unless `controlLock`, its UILockControl is set to `btnLock` at the end (and at once when false).
void UIOpenCloseScale(Object& element, Vec3 scale, float duration, const Curve& curve, bool btnLock, Action action = {},
                      bool controlLock = false);
void UIOpenCloseScale(Object& element, Vec3 scale, float duration, Ease ease, bool btnLock, Action action = {},
                      bool controlLock = false);
// The end of the next opening or closing leaves this button's lock alone.
void SkipControl(Ref<Object> button);

void UIFadeInOut(Graphic& image, float alpha, float duration, Action action = {});
void UIColorChange(Graphic& image, Color color, float duration, Action action = {});
void UISizeEffect(Object& element, Vec3 scale, float duration, Ease ease, Action action = {});
void UIMoveSizeEffect(Object& element, Vec3 local_position, Vec3 scale, float duration, Ease ease, Action action = {});

void OpenUI(Object& element);
void CloseUI(float duration, Object& element);

}  // namespace marl::UIAnimationControl
