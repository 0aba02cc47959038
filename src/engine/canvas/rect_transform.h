// The rectangle of an interface element, placed relative to its parent's. Y counts upwards.
// The anchored position and the object's local position are two views of one place: set either.
#pragma once

#include "engine/canvas/painter.h"
#include "engine/scene/object.h"

namespace marl {

// Points of a rectangle, as fractions of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Placement {
  Vec2 anchor_min = anchor::kCenter, anchor_max = anchor::kCenter, pivot = anchor::kCenter;
  Vec2 position{0};
  Vec2 size{100};  // Added to the distance between the anchors.

  // The element's own `point` lies `offset` from the same point of its parent.
  static Placement At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
  // Spans a region of the parent, less a margin.
  static Placement Stretch(Insets margin = {}, Vec2 from = Vec2(0), Vec2 to = Vec2(1)) {
    return {from, to, anchor::kCenter, Vec2(margin.left - margin.right, margin.bottom - margin.top) / 2.f,
            -margin.Total()};
  }
  // The same rectangle, scaling and turning about another point.
  Placement Pivot(Vec2 point) const { return {anchor_min, anchor_max, point, position + (point - pivot) * size, size}; }
};

class RectTransform : public Copyable<RectTransform> {
 public:
  void Place(const Placement& placement);
  Placement GetPlacement() const;

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the distance between the anchors: the size itself when they are one point.
  Vec2 SizeDelta() const { return placement_.size; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const;
  void SetSize(Vec2 size);

  // These keep the anchored position and size delta, so the rectangle moves.
  Vec2 AnchorMin() const { return placement_.anchor_min; }
  Vec2 AnchorMax() const { return placement_.anchor_max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return placement_.pivot; }
  void SetPivot(Vec2 pivot);

  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;

  // Catches up with a parent whose size has changed.
  void FollowParent();

 private:
  void OnAttached() override;
  void OnParentChanged() override;
  Vec2 AnchorPoint() const;
  void NoticeMove() const;
  void Change(Vec2 Placement::* field, Vec2 value);
  void Apply(const Placement& placement, const Rect& parent_rect);

  mutable Placement placement_;
  Rect parent_rect_;
  mutable Vec2 local_position_{0};  // What was written; anything else is someone moving the object.
};

// A new last child with a rectangle, on its parent's layer.
Object& AddElement(Object& parent, std::string name, const Placement& placement = Placement::Stretch());
// The object's rectangle; it gets one if it has none.
RectTransform& RectOf(Object& object);
inline RectTransform& RectOf(const Component& component) { return RectOf(component.object()); }
template <class T>
RectTransform& RectOf(const Ref<T>& ref) {
  return RectOf(*ref);
}

}  // namespace marl
