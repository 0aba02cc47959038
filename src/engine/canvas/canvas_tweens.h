// Tweens of interface elements. Each targets the element's object, so KillTweens(object) ends it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphic.h"

namespace marl {

Tween TweenAnchoredPosition(Object& element, Vec2 to, float seconds);
Tween TweenAnchoredPosition(Object& element, Axis axis, float to, float seconds);
Tween TweenSizeDelta(Object& element, Vec2 to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(FadeGroup& group, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
Tween TweenFill(Box& box, float to, float seconds);

}  // namespace marl
