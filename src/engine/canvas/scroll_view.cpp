/*
 * Scrolls by changing the anchored position of the content, always through SetOffset. Drag events
 * move it at once, while wheel events only add to a distance still to glide. Once a frame
 * LateUpdate either measures the speed of a drag or lets Coast apply inertia, spring and wheel,
 * and then reports a changed position. The scroll bar keeps no position of its own: it reads and
 * sets the view's normalised one.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"

namespace marl {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSpringRate = 14;         // A second.
constexpr float kOverscrollGive = 0.55f;  // How much of a drag past the end the content follows.
constexpr float kRestSpeed = 12;
constexpr float kWheelStep = 160;
constexpr float kWheelRate = 22;
constexpr float kShortestThumb = 60;

// The top left corner of a rectangle, with y turned to count downwards.
Vec2 TopLeft(const Rect& rect) { return {rect.x, -rect.Max().y}; }

}  // namespace

Vec2 ScrollView::Offset() const {
  // For a window 400 high and a content 1000 high, both with central pivots, a content at y -300
  // gives -200 + 500 - 300 = 0, the top; at y -250 it gives 50.
  const Vec3 position = content->LocalPosition();
  return TopLeft(RectOf(*this).LocalRect()) - TopLeft(RectOf(content).LocalRect()) - Vec2(position.x, -position.y);
}

void ScrollView::SetOffset(Vec2 offset) {
  // Moves by the difference, so an axis that does not scroll keeps whatever place it has.
  const Vec2 change = (offset - Offset()) * Axes();
  RectTransform& rect = RectOf(content);
  if (change != Vec2(0)) rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(-change.x, change.y));
}

Vec2 ScrollView::MaxOffset() const { return glm::max(RectOf(content).Size() - RectOf(*this).Size(), 0.f); }

Vec2 ScrollView::VisibleShare() const {
  // The lower bound of 1 keeps an empty content from dividing by zero; it counts as wholly
  // visible.
  return glm::min(RectOf(*this).Size() / glm::max(RectOf(content).Size(), 1.f), 1.f);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset(), max = MaxOffset();
  return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? 1 - offset.y / max.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // The layout comes first because MaxOffset needs current sizes. Movement is stopped, or the next
  // Coast would carry the content away from the position set here.
  UpdateLayout(object());
  StopMovement();
  SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::ScrollIntoView(Object& element) {
  UpdateLayout(object());
  StopMovement();
  const Rect own = RectOf(element).LocalRect(), window = RectOf(*this).LocalRect();
  const auto here = [&](Vec2 point) {
    return Vec2(object().InverseTransformPoint(element.TransformPoint({point, 0})));
  };
  // Positive past the right or top edge, negative past the left or bottom, zero for what is
  // already in view. An element whose top is 100 above the window lowers the vertical offset by
  // 100.
  const Vec2 beyond = glm::max(here(own.Max()) - window.Max(), 0.f) + glm::min(here(own.Min()) - window.Min(), 0.f);
  SetOffset(glm::clamp(Offset() + Vec2(beyond.x, -beyond.y), Vec2(0), MaxOffset()));
}

void ScrollView::StopMovement() { velocity_ = wheel_left_ = Vec2(0); }

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

bool ScrollView::Wants(PointerEvent event, const UiPointer& pointer) const {
  if (!content) return false;
  // A press is wanted even without a drag, because it halts a content that is still coasting.
  if (event == PointerEvent::kDown || event == PointerEvent::kWheel || event == PointerEvent::kEndDrag) return true;
  if (event != PointerEvent::kBeginDrag && event != PointerEvent::kDrag) return false;
  // Once begun, a drag stays with this view even if it changes direction.
  if (dragging_) return true;
  // A drag across this view belongs to a view around it, if there is one.
  const Vec2 moved = glm::abs(pointer.position - pointer.press_position);
  const Object* parent = object().ParentOrNull();
  return (moved.x > moved.y ? horizontal : vertical) || !parent || !parent->GetInParents<ScrollView>();
}

void ScrollView::Receive(PointerEvent event, const UiPointer& pointer) {
  if (event == PointerEvent::kDown || event == PointerEvent::kBeginDrag) StopMovement();
  if (event == PointerEvent::kBeginDrag || event == PointerEvent::kEndDrag)
    dragging_ = event == PointerEvent::kBeginDrag;
  if (event == PointerEvent::kDrag) Drag(pointer);
  if (event == PointerEvent::kWheel) {
    velocity_ = Vec2(0);
    // A view that only scrolls sideways takes the vertical wheel as sideways movement.
    wheel_left_ += Vec2(pointer.delta.x - (vertical ? 0 : pointer.delta.y), -pointer.delta.y) * kWheelStep * Axes();
  }
}

void ScrollView::Drag(const UiPointer& pointer) {
  // Both ends are converted separately, so the step comes out in the view's own units.
  const auto to = ScreenToLocal(object(), pointer.position),
             from = ScreenToLocal(object(), pointer.position - pointer.delta);
  if (!to || !from) return;
  const Vec2 offset = Offset(), max = MaxOffset();
  const Vec2 step = Vec2(from->x - to->x, to->y - from->y) * Axes();
  // The finger moves an unresisted offset, of which only a share counts beyond the ends.
  const Vec2 inside = glm::clamp(offset, Vec2(0), max);
  // Undoes the resistance, adds the step, then resists again. With an end at 600 and an offset of
  // 655, the free offset is 700; a step of 20 makes it 720, which shows as 666.
  const Vec2 free = inside + (offset - inside) / kOverscrollGive + step;
  const Vec2 held = glm::clamp(free, Vec2(0), max);
  SetOffset(elastic ? held + (free - held) * kOverscrollGive : held);
  // The unresisted step is summed, as several drags may arrive in one frame.
  dragged_ += step;
}

void ScrollView::Coast(float seconds) {
  const Vec2 max = MaxOffset();
  Vec2 offset = Offset();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity_[axis];
    float& wheel = wheel_left_[axis];
    const float end = std::clamp(offset[axis], 0.f, max[axis]);
    if (const float beyond = offset[axis] - end; beyond != 0) {
      // A critically damped spring, solved exactly so that long frames cannot upset it.
      const float push = (speed + kSpringRate * beyond) * seconds, decay = std::exp(-kSpringRate * seconds);
      // At 100 beyond the end, at rest, 0.1 seconds leave (100 + 140) * 0.247, about 59. Without
      // elasticity nothing is left and the content snaps to the end.
      const float rest = elastic ? (beyond + push) * decay : 0;
      // Uses `push`, which was worked out from the old speed, so the two must stay in this order.
      speed = (speed - kSpringRate * push) * decay;
      const bool settled = std::abs(rest) < 0.25f;
      offset[axis] = settled ? end : end + rest;
      if (settled) speed = 0;
    } else {
      // The power makes the slowing independent of the frame rate: 1000 falls to about 316 in half
      // a second, however many frames that takes.
      speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
      offset[axis] += speed * seconds;
    }
    // The wheel pulls past the ends too, since lists load their next page on that.
    const float glide = std::abs(wheel) < 0.5f ? wheel : wheel * (1 - std::exp(-kWheelRate * seconds));
    wheel -= glide;
    offset[axis] += glide;
    // A content that fits its window gets no slack. The clamp below skips an elastic view whose
    // wheel is idle, as it would cut short a longer overscroll that the spring is bringing back.
    const float slack = elastic && max[axis] > 0 ? kWheelStep : 0;
    if (glide != 0 || !elastic) offset[axis] = std::clamp(offset[axis], -slack, max[axis] + slack);
  }
  if (glm::distance(offset, Offset()) > 0.01f) SetOffset(offset);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // The speed of a drag is divided by `seconds`, so a frame without duration is skipped.
  if (!content || seconds <= 0) return;
  UpdateLayout(*content);
  if (dragging_) {
    // Blended over frames, a third of the way at 60 a second, so a finger that rests before
    // letting go leaves little speed.
    velocity_ = Lerp(velocity_, dragged_ / seconds, seconds * 20);
  } else {
    Coast(seconds);
  }
  dragged_ = Vec2(0);
  const Vec2 position = RectOf(content).AnchoredPosition();
  // The first frame has no earlier position to compare with and reports nothing.
  if (std::exchange(last_position_, position).value_or(position) != position) on_scrolled(NormalizedPosition());
}

void ScrollBar::Awake() {
  object().GetOrAdd<PointerTrigger>()->On(PointerEvent::kDrag).Add(this, [this](const UiPointer& pointer) {
    const Rect track = RectOf(*this).LocalRect();
    const int axis = ScrollAxis();
    const float travel = track.Size()[axis] - ThumbLength(track);
    if (travel <= 0) return;
    Vec2 position = view->NormalizedPosition();
    // The thumb travels the track less its own length: on a track of 400 with a thumb of 100,
    // dragging by 30 scrolls by 0.1. The clamp keeps the bar from overscrolling.
    position[axis] = Clamp01(position[axis] + pointer.canvas_delta[axis] / travel);
    view->SetNormalizedPosition(position);
  });
}

float ScrollBar::ThumbLength(const Rect& track) const {
  return std::max(kShortestThumb, track.Size()[ScrollAxis()] * view->VisibleShare()[ScrollAxis()]);
}

void ScrollBar::Paint(Painter& painter, const Rect& rect) {
  // The null test must come first, since ScrollAxis reads the view.
  if (!view || !view->content || view->VisibleShare()[ScrollAxis()] > 0.999f) return;
  const int axis = ScrollAxis();
  Vec2 min = rect.Center() - thickness / 2, max = rect.Center() + thickness / 2;
  min[axis] = rect.Min()[axis];
  max[axis] = rect.Max()[axis];
  painter.DrawShape(RectBetween(min, max), {thickness, track_color});
  // Clamped so that the thumb stays on its track while the content is overscrolled.
  min[axis] += (rect.Size()[axis] - ThumbLength(rect)) * Clamp01(view->NormalizedPosition()[axis]);
  max[axis] = min[axis] + ThumbLength(rect);
  painter.DrawShape(RectBetween(min, max), {thickness, thumb_color});
}

}  // namespace marl
