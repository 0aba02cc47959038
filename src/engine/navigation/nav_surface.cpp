/*
 * Turns each surface's rectangles into a mesh and finds the nearest one for an agent's type.
 * Enabled surfaces stand in one list, and every build or disabling raises the generation, by which
 * agents notice that their mesh may be out of date. Meshes are shared, so one still held by an
 * agent outlives a rebuild.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_mesh.h"

namespace marl {
namespace {

std::vector<NavSurface*> surfaces;
int generation = 0;

std::vector<Rect> Scaled(std::vector<Rect> rects, Vec2 scale) {
  for (Rect& rect : rects) {
    // A negative scale swaps the edges: 1 to 3 at scale -2 becomes -6 to -2.
    const Vec2 min = glm::min(rect.Min() * scale, rect.Max() * scale), size = glm::abs(rect.Size() * scale);
    rect = {min.x, min.y, size.x, size.y};
  }
  return rects;
}

}  // namespace

void NavSurface::Build() {
  std::vector<Rect> areas = more_areas;
  if (size.x != 0 && size.z != 0) areas.push_back({center.x - size.x / 2, center.z - size.z / 2, size.x, size.z});
  // The mesh's frame has only an origin and a rotation, so the scale goes into the rectangles.
  const Vec2 scale(object().WorldScale().x, object().WorldScale().z);
  mesh_ = std::make_shared<NavMesh>(Scaled(areas, scale), Scaled(holes, scale),
                                    object().TransformPoint({0, center.y, 0}), object().Rotation());
  if (mesh_->IsEmpty()) mesh_.reset();
  ++generation;
}

void NavSurface::OnEnable() {
  surfaces.push_back(this);
  Build();
}

void NavSurface::OnDisable() {
  std::erase(surfaces, this);
  ++generation;
}

int NavSurface::Generation() { return generation; }

std::shared_ptr<const NavMesh> NavSurface::NearestMesh(const std::string& type, Vec3 point) {
  std::shared_ptr<const NavMesh> nearest;
  float least = INFINITY;
  for (const NavSurface* surface : surfaces) {
    if (!surface->mesh_ || surface->agent_type != type) continue;
    if (const float distance = glm::distance(point, surface->mesh_->Nearest(point)); distance < least) {
      least = distance;
      nearest = surface->mesh_;
    }
  }
  // Type "" ends the recursion.
  return nearest || type.empty() ? nearest : NearestMesh("", point);
}

std::optional<Vec3> NavSurface::SamplePosition(Vec3 point, float max_distance) {
  std::optional<Vec3> nearest;
  for (const NavSurface* surface : surfaces) {
    if (!surface->mesh_) continue;
    if (const Vec3 found = surface->mesh_->Nearest(point); glm::distance(point, found) <= max_distance) {
      // Each find tightens the limit for the surfaces that follow.
      max_distance = glm::distance(point, found);
      nearest = found;
    }
  }
  return nearest;
}

}  // namespace marl
