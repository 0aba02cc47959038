/*
 * Builds tweens that read a property of an element when asked and write it back at each step.
 * Plain fields go through one helper that ties the tween to the component, while positions and
 * sizes go through the element's rect.
 */
#include "engine/canvas/canvas_tweens.h"

namespace marl {
namespace {

// `field` belongs to `component`, which may be destroyed before its object.
template <class T>
Tween TweenField(Component& component, T& field, T to, float seconds) {
  // The field must lie inside the component, because the check on `alive` is what keeps the setter
  // from writing to freed memory. The component is also made the tween's owner.
  return TweenProperty<T>(
             component.object(), [&field] { return field; }, to, seconds,
             [&field, alive = Ref(component)](T value) {
               if (alive) field = value;
             })
      .SetOwner(component);
}

}  // namespace

Tween TweenAnchoredPosition(Object& element, Vec2 to, float seconds) {
  return TweenProperty<Vec2>(
      element, [&element] { return RectOf(element).AnchoredPosition(); }, to, seconds,
      [&element](Vec2 value) { RectOf(element).SetAnchoredPosition(value); });
}

Tween TweenAnchoredPosition(Object& element, Axis axis, float to, float seconds) {
  const int index = axis == Axis::kX ? 0 : 1;
  return TweenProperty<float>(
      element, [&element, index] { return RectOf(element).AnchoredPosition()[index]; }, to, seconds,
      [&element, index](float value) {
        // The position is read afresh at each step and one coordinate replaced, so tweens on x and
        // y can run together without undoing each other.
        Vec2 position = RectOf(element).AnchoredPosition();
        position[index] = value;
        RectOf(element).SetAnchoredPosition(position);
      });
}

Tween TweenSizeDelta(Object& element, Vec2 to, float seconds) {
  return TweenProperty<Vec2>(
      element, [&element] { return RectOf(element).SizeDelta(); }, to, seconds,
      [&element](Vec2 value) { RectOf(element).SetSizeDelta(value); });
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) { return TweenField(graphic, graphic.color, to, seconds); }
Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  // Touches only the alpha, so the other channels stay free to change meanwhile.
  return TweenField(graphic, graphic.color.a, to, seconds);
}
Tween TweenAlpha(FadeGroup& group, float to, float seconds) { return TweenField(group, group.alpha, to, seconds); }
Tween TweenFill(Image& image, float to, float seconds) { return TweenField(image, image.fill_amount, to, seconds); }
Tween TweenFill(Box& box, float to, float seconds) { return TweenField(box, box.fill_amount, to, seconds); }

}  // namespace marl
