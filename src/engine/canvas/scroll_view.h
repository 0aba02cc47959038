// A window onto a larger content: dragged with inertia and elastic ends, or moved by the wheel.
#pragma once

#include "engine/canvas/controls.h"

namespace marl {

// The object's own rectangle is the window; give it a Mask. `content` is a child of it.
class ScrollView : public Copyable<ScrollView, PointerReceiver> {
 public:
  Ref<Object> content;
  bool horizontal = false, vertical = true;
  bool elastic = true, inertia = true;

  // x: 0 at the left end, 1 at the right. y: 1 at the top, 0 at the bottom. Beyond them while
  // overscrolled. A content that fits its window reports x 0 and y 1.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  void ScrollIntoView(Object& element);
  Event<Vec2> on_scrolled;  // With the normalised position, in frames in which the content has moved.

  bool IsDragging() const { return dragging_; }
  Vec2 Velocity() const { return velocity_; }
  void StopMovement();
  Vec2 VisibleShare() const;  // Of the content, on each axis; at most 1.

  bool Wants(PointerEvent event, const UiPointer& pointer) const override;
  void Receive(PointerEvent event, const UiPointer& pointer) override;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void OnCopied(const CopyMap& map) override { map.Relink(content); }

  // The offset is how far the window lies right of, and below, the content's top left corner.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  void Drag(const UiPointer& pointer);
  void Coast(float seconds);

  bool dragging_ = false;
  Vec2 velocity_{0};
  Vec2 wheel_left_{0};  // What the wheel has asked for and is still gliding.
  Vec2 dragged_{0};     // In this frame.
  std::optional<Vec2> last_position_;
};

// A thumb that shows, and drags, a scroll view's position. Its object's rectangle is the track.
class ScrollBar : public Copyable<ScrollBar, Graphic> {
 public:
  Ref<ScrollView> view;
  Color track_color = kClear, thumb_color = kWhite;
  float thickness = 12;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  void Awake() override;
  void OnCopied(const CopyMap& map) override { map.Relink(view); }
  int ScrollAxis() const { return view->vertical ? 1 : 0; }
  float ThumbLength(const Rect& track) const;
};

}  // namespace marl
