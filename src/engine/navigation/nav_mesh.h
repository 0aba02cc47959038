// A Detour mesh of rectangles. They are cut into cells directly rather than voxelised, so edges lie exactly where
// they were declared and building takes microseconds. Every point is in the world.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace marl {

class NavMesh {
 public:
  // The rectangles lie in the x-z plane of the given frame.
  NavMesh(const std::vector<Rect>& areas, const std::vector<Rect>& holes, Vec3 origin, Quat rotation);
  ~NavMesh();

  bool IsEmpty() const { return cells_.empty(); }
  Vec3 Up() const { return rotation_ * kUp; }
  Vec3 Nearest(Vec3 point) const;
  // Goes as far towards `to` as it can, sliding along edges.
  Vec3 Slide(Vec3 from, Vec3 to) const;
  // The corners after `from`. The last is the reachable point nearest to `to`.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  // Into and out of the mesh's frame, in which the ground is y = 0.
  Vec3 ToLocal(Vec3 point) const { return LocalDirection(point - origin_); }
  Vec3 ToWorld(Vec3 point) const { return origin_ + WorldDirection({point.x, 0, point.z}); }
  Vec3 LocalDirection(Vec3 direction) const { return glm::conjugate(rotation_) * direction; }
  Vec3 WorldDirection(Vec3 direction) const { return rotation_ * direction; }

 private:
  struct Detour;
  struct Spot {
    Vec3 point;  // local
    unsigned polygon;
  };

  Spot Locate(Vec3 point) const;

  Vec3 origin_;
  Quat rotation_;
  std::vector<Rect> cells_;  // in the order of Detour's polygons
  std::unique_ptr<Detour> detour_;
};

}  // namespace marl
