/*
 * Turns anchors, pivot, offset and size delta into a rectangle and a local position, using a
 * cached copy of the parent's rectangle. Setters end in Apply, which writes the object's position
 * and passes a changed rectangle down to the children. Reading the placement first takes in any
 * move made on the object itself, so the two views agree.
 */
#include "engine/canvas/rect_transform.h"

namespace marl {
namespace {

// With no parent, or a parent without a RectTransform, this is an empty rectangle at the origin,
// and the size is then the size delta alone.
Rect ParentRect(const Object& object) {
  const Ref<RectTransform> parent = object.ParentOrNull() ? object.ParentOrNull()->Get<RectTransform>() : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

}  // namespace

void RectTransform::OnAttached() { parent_rect_ = ParentRect(object()); }

// The anchored position stays. Keeping the world placement is a move that follows this.
void RectTransform::OnParentChanged() { FollowParent(); }

void RectTransform::FollowParent() {
  // GetPlacement has to run while parent_rect_ is still the old one, since a move from outside is
  // measured against that.
  if (const Rect parent = ParentRect(object()); parent != parent_rect_) Apply(GetPlacement(), parent);
}

Vec2 RectTransform::AnchorPoint() const {
  return parent_rect_.Min() +
         parent_rect_.Size() * glm::mix(placement_.anchor_min, placement_.anchor_max, placement_.pivot);
}

void RectTransform::NoticeMove() const {
  const Vec2 local = object().LocalPosition();
  if (std::exchange(local_position_, local) != local) placement_.position = local - AnchorPoint();
}

void RectTransform::Apply(const Placement& placement, const Rect& parent_rect) {
  const Rect before = LocalRect();
  placement_ = placement;
  parent_rect_ = parent_rect;
  // Stored before the object is moved, so that NoticeMove does not take this write for a move from
  // outside.
  local_position_ = AnchorPoint() + placement_.position;
  if (Vec2(object().LocalPosition()) != local_position_)
    object().SetLocalPosition({local_position_, object().LocalPosition().z});
  // Children depend on the rectangle and not on its place, so a mere move ends here.
  if (LocalRect() == before) return;
  for (Object* child : object().Children()) {
    if (const auto rect = child->Get<RectTransform>()) rect->FollowParent();
  }
}

void RectTransform::Place(const Placement& placement) { Apply(placement, ParentRect(object())); }

Placement RectTransform::GetPlacement() const {
  NoticeMove();
  return placement_;
}

Vec2 RectTransform::AnchoredPosition() const { return GetPlacement().position; }

Vec2 RectTransform::Size() const {
  // With a parent 400 wide, anchors 0 and 1 and a delta of -20, the width is 380.
  return parent_rect_.Size() * (placement_.anchor_max - placement_.anchor_min) + placement_.size;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size(), corner = -size * placement_.pivot;
  return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Change(&Placement::position, position); }
void RectTransform::SetSizeDelta(Vec2 size) { Change(&Placement::size, size); }
void RectTransform::SetPivot(Vec2 pivot) { Change(&Placement::pivot, pivot); }

void RectTransform::SetSize(Vec2 size) {
  if (size != Size()) SetSizeDelta(size - parent_rect_.Size() * (placement_.anchor_max - placement_.anchor_min));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(&Placement::anchor_min, min);
  Change(&Placement::anchor_max, max);
}

void RectTransform::Change(Vec2 Placement::* field, Vec2 value) {
  // Read through GetPlacement, so that changing one field does not undo a move made on the object.
  Placement placement = GetPlacement();
  placement.*field = value;
  Place(placement);
}

Object& AddElement(Object& parent, std::string name, const Placement& placement) {
  Object& element = parent.AddChild(std::move(name));
  element.Add<RectTransform>()->Place(placement);
  return element;
}

RectTransform& RectOf(Object& object) { return *object.GetOrAdd<RectTransform>(); }

}  // namespace marl
