/*
 * Starts the tweens that scale, fade, colour and move panels, and ties the scaling ones to the
 * panel's UILockControl. Both UIOpenCloseScale overloads go through ScaleWithLock, which may lock
 * at the start and sets the final lock state when the tween completes. Only the overload with a
 * curve also switches the panel active or inactive and uses up the button left by SkipControl.
 */
#include "ui/kit/ui_animation_control.h"

#include "engine/canvas/canvas_tweens.h"
#include "ui/kit/ui_lock_control.h"

namespace marl::UIAnimationControl {
namespace {

// One slot for all panels: a second SkipControl replaces the first, and the next curve-driven
// scaling to complete empties it, whichever panel that is.
Ref<Object> skipped;

Task<> SetActiveAfter(Owner owner, Ref<Object> element, float seconds, bool active) {
  co_await Seconds(seconds);
  element->SetActive(active);
}

Tween ScaleWithLock(Object& element, Vec3 scale, float duration, bool usable, Action action, bool leave_lock,
                    bool uses_skip) {
  const Ref<UILockControl> lock = leave_lock ? nullptr : element.Get<UILockControl>();
  // Locking happens at once so that a closing panel takes no more taps; unlocking waits for the
  // end of the tween.
  if (lock && !usable) lock->ButtonlockControl(false);
  return TweenScale(element, scale, duration).OnComplete([=] {
    // The action runs before the slot is read, so a SkipControl called inside it still counts for
    // this same completion.
    CallIfSet(action);
    const Ref<Object> except = uses_skip ? std::exchange(skipped, nullptr) : nullptr;
    if (lock) lock->ButtonlockControl(usable, except);
  });
}

}  // namespace

void UIOpenCloseScale(Object& element, Vec3 scale, float duration, const Curve& curve, bool btnLock, Action action,
                      bool controlLock) {
  if (scale == Vec3(1)) OpenUI(element);
  // Dividing by 1.3 ends the wait before the tween does: a closing of 0.65 s hides the panel after
  // 0.5 s.
  if (scale == Vec3(0)) CloseUI(duration / 1.3f, element);
  ScaleWithLock(element, scale, duration, btnLock, std::move(action), controlLock, true).SetEase(curve);
}

void UIOpenCloseScale(Object& element, Vec3 scale, float duration, Ease ease, bool btnLock, Action action,
                      bool controlLock) {
  ScaleWithLock(element, scale, duration, btnLock, std::move(action), controlLock, false).SetEase(ease);
}

void SkipControl(Ref<Object> button) { skipped = std::move(button); }

void UIFadeInOut(Graphic& image, float alpha, float duration, Action action) {
  TweenAlpha(image, alpha, duration).OnComplete(std::move(action));
}

void UIColorChange(Graphic& image, Color color, float duration, Action action) {
  TweenColor(image, color, duration).OnComplete(std::move(action));
}

void UISizeEffect(Object& element, Vec3 scale, float duration, Ease ease, Action action) {
  TweenScale(element, scale, duration).SetEase(ease).OnComplete(std::move(action));
}

void UIMoveSizeEffect(Object& element, Vec3 local_position, Vec3 scale, float duration, Ease ease, Action action) {
  TweenLocalMove(element, local_position, duration).SetEase(ease);
  // Both tweens last equally long, but only the scaling one carries the action, so it runs once.
  UISizeEffect(element, scale, duration, ease, std::move(action));
}

void OpenUI(Object& element) { SetActiveAfter(element, element, 0.2f, true); }
void CloseUI(float duration, Object& element) { SetActiveAfter(element, element, duration, false); }

}  // namespace marl::UIAnimationControl
