/*
 * Turns objects with the camera, clamps them between marker objects, or pins them on screen to a
 * map target.
 */
#include "map/touch/placement_helpers.h"

#include "engine/canvas/canvas.h"

namespace marl {

void IsoFix::Fix() {
  const auto camera = Camera::Main();
  if (fix && camera) object().SetRotation(LookRotation(camera->object().Forward()) * Euler(fixPosition));
}

void Map_Move::Update() {
  if (Bound.empty()) return;
  Vec3 position = object().Position();
  // A list that isn't empty needs all four markers, since at() throws. Between markers at 2 and 8,
  // an x of 9 becomes 8.
  position.x = std::min(std::max(position.x, Bound.at(0)->Position().x), Bound.at(1)->Position().x);
  position.y = std::min(std::max(position.y, Bound.at(2)->Position().y), Bound.at(3)->Position().y);
  object().SetPosition(position);
}

void MapPin::LateUpdate() {
  object().GetOrAdd<FadeGroup>()->alpha = target_->ActiveInHierarchy() ? 1 : 0;
  MoveToScreenPoint(object(), Camera::Main()->WorldToScreenPoint(target_->Position() + offset_));
}

}  // namespace marl
