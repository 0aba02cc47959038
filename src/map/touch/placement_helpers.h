// Small behaviours that keep an object in its place.
#pragma once

#include "engine/scene/object.h"

namespace marl {

// Turns its object towards the map's camera while it is enabled.
class IsoFix : public Component {
 public:
  void Fix();

  bool fix = true;
  Vec3 fixPosition{-45, 0, 0};

 private:
  void OnEnable() override { Fix(); }
  void OnDisable() override { object().SetRotation(kNoRotation); }
};

// Keeps its object's x and y within bounds.
class Map_Move : public Component {
 public:
  std::vector<Ref<Object>> Bound;  // least x, greatest x, least y, greatest y

 private:
  void Update() override;
};

// Keeps an element of a screen canvas over an object of the map, and shows its children only with that object.
class MapPin : public Component {
 public:
  MapPin(Ref<Object> target, Vec3 offset) : target_(std::move(target)), offset_(offset) {}

 private:
  void LateUpdate() override;

  Ref<Object> target_;
  Vec3 offset_;
};

}  // namespace marl
