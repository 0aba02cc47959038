// The flat ground on which agents of one type may walk: rectangles, less holes.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace marl {

class NavMesh;

class NavSurface : public Component {
 public:
  // A size's y is ignored. Agents whose type has no enabled surface use those of type "".
  explicit NavSurface(std::string type = "", Vec3 area_size = Vec3(0), Vec3 area_center = Vec3(0))
      : agent_type(std::move(type)), size(area_size), center(area_center) {}

  // In the object's own space; a Rect's y is z. The edges bound an agent's centre, whatever its radius.
  std::string agent_type;
  Vec3 size, center;
  std::vector<Rect> more_areas, holes;

  // Takes up the fields and the object's placement. Enabling builds too.
  void Build();

  // The nearest walkable point, for agents of any type, no further away than `max_distance`.
  static std::optional<Vec3> SamplePosition(Vec3 point, float max_distance);

 private:
  friend class NavAgent;
  void OnEnable() override;
  void OnDisable() override;
  static std::shared_ptr<const NavMesh> NearestMesh(const std::string& type, Vec3 point);
  static int Generation();  // changes with any surface

  std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace marl
