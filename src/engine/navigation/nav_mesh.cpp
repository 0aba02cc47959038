/*
 * Builds a Detour mesh from flat rectangles and answers where a point lies on it, how far a step
 * gets and which corners lead to a goal. The constructor draws a grid through the edges of all
 * rectangles, keeps the cells that are in an area and in no hole, and hands them to Detour as
 * polygons with four corners. Queries bring world points into the mesh's frame, find their cell
 * with Locate and bring the result back. Cell and polygon numbers must agree, and queries need at
 * least one cell.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace marl {
namespace {

constexpr int kMostPolygons = 256, kMostCorners = 32;
constexpr uint16_t kNoNeighbour = 0xffff;
// The longer side is divided into this many steps, which leaves room below 65535. A side of 120
// gives steps of 0.002.
constexpr float kStepsAcross = 60000;  // Detour takes 16-bit coordinates

// Where the edges of the rectangles cut one axis, in steps from `min`.
std::vector<uint16_t> CutsAlong(int axis, const std::vector<Rect>& rects, Vec2 min, Vec2 max, float step) {
  std::set<uint16_t> cuts;
  for (const Rect& rect : rects) {
    for (Vec2 corner : {rect.Min(), rect.Max()}) {
      // Edges beyond the areas are clamped to the border, and the set sorts the cuts and merges
      // equal ones, so no cell has zero width.
      cuts.insert(std::lround((glm::clamp(corner, min, max)[axis] - min[axis]) / step));
    }
  }
  return {cuts.begin(), cuts.end()};
}

bool AnyContains(const std::vector<Rect>& rects, Vec2 point) {
  return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
}

}  // namespace

struct NavMesh::Detour {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  dtPolyRef first_polygon = 0;
};

NavMesh::NavMesh(const std::vector<Rect>& areas, const std::vector<Rect>& holes, Vec3 origin, Quat rotation)
    : origin_(origin), rotation_(rotation), detour_(std::make_unique<Detour>()) {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Rect& area : areas) {
    min = glm::min(min, area.Min());
    max = glm::max(max, area.Max());
  }
  // Without areas min stays infinite and max minus infinite, so this also returns for an empty
  // list and leaves the mesh empty.
  if (!(min.x < max.x && min.y < max.y)) return;
  const float step = std::max(max.x - min.x, max.y - min.y) / kStepsAcross;
  std::vector<Rect> all = areas;
  all.insert(all.end(), holes.begin(), holes.end());
  const std::vector<uint16_t> xs = CutsAlong(0, all, min, max, step), zs = CutsAlong(1, all, min, max, step);
  const int columns = static_cast<int>(xs.size()), rows = static_cast<int>(zs.size());

  std::vector<uint16_t> vertices;
  std::map<std::pair<int, int>, uint16_t> cell_at;
  for (int x = 0; x < columns; ++x) {
    for (int z = 0; z < rows; ++z) {
      // Every crossing of the grid becomes a vertex, used or not, so that the one at (x, z) has
      // the index x * rows + z. It must therefore come before the `continue`.
      vertices.insert(vertices.end(), {xs[x], 0, zs[z]});
      if (x + 1 == columns || z + 1 == rows) continue;
      const Rect cell{min.x + xs[x] * step, min.y + zs[z] * step, (xs[x + 1] - xs[x]) * step,
                      (zs[z + 1] - zs[z]) * step};
      // Holes cut the grid as well, so a cell never lies partly in one, and its centre speaks for
      // the whole.
      if (!AnyContains(areas, cell.Center()) || AnyContains(holes, cell.Center())) continue;
      cell_at[{x, z}] = cells_.size();
      cells_.push_back(cell);
    }
  }
  if (cells_.empty()) return;

  std::vector<uint16_t> polygons;
  // The map goes by x and then z, as the loop above did, so polygons come out in the order of
  // cells_.
  for (const auto& [place, index] : cell_at) {
    const auto [x, z] = place;
    // The corners in turn, then the neighbour across each edge, the first edge running from the
    // first corner to the second. With 3 rows, cell (0, 0) has the corners 0, 1, 4, 3, and its
    // first edge faces x - 1.
    for (int corner : {0, 1, rows + 1, rows}) polygons.push_back(x * rows + z + corner);
    for (const std::pair<int, int>& beside : {std::pair(x - 1, z), {x, z + 1}, {x + 1, z}, {x, z - 1}}) {
      polygons.push_back(cell_at.contains(beside) ? cell_at.at(beside) : kNoNeighbour);
    }
  }
  // The default filter passes only polygons with a flag set; with 0 none could be walked on.
  const std::vector<uint16_t> flags(cells_.size(), 1);
  const std::vector<uint8_t> kinds(cells_.size(), 0);
  dtNavMeshCreateParams params{.verts = vertices.data(),
                               .vertCount = columns * rows,
                               .polys = polygons.data(),
                               .polyFlags = flags.data(),
                               .polyAreas = kinds.data(),
                               .polyCount = static_cast<int>(cells_.size()),
                               .nvp = 4,
                               .bmin = {min.x, 0, min.y},
                               .bmax = {max.x, 1, max.y},
                               .cs = step,
                               .ch = 1};
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size) ||
      dtStatusFailed(detour_->mesh.init(data, size, DT_TILE_FREE_DATA)) ||
      dtStatusFailed(detour_->query.init(&detour_->mesh, 4 * params.polyCount + 16))) {
    throw std::runtime_error("cannot build a navigation mesh");
  }
  // The overload of getTile that may be called from outside is the const one. The base reference
  // has 0 for its polygon number.
  detour_->first_polygon = detour_->mesh.getPolyRefBase(std::as_const(detour_->mesh).getTile(0));
}

NavMesh::~NavMesh() = default;

NavMesh::Spot NavMesh::Locate(Vec3 point) const {
  const Vec3 local = ToLocal(point);
  const Vec2 flat(local.x, local.z);
  Spot best{Vec3(0), detour_->first_polygon};
  float least = INFINITY;
  // Distance 0 means that the point is inside the cell, so nothing can be nearer and the search
  // ends. Height plays no part.
  for (unsigned i = 0; i < cells_.size() && least > 0; ++i) {
    const Vec2 near = glm::clamp(flat, cells_[i].Min(), cells_[i].Max());
    if (const float distance = SqrMagnitude(near - flat); distance < least) {
      least = distance;
      // The polygon number sits in the lowest bits of a reference, so putting in the cell's index
      // gives its polygon.
      best = {{near.x, 0, near.y}, detour_->first_polygon | i};
    }
  }
  return best;
}

Vec3 NavMesh::Nearest(Vec3 point) const { return ToWorld(Locate(point).point); }

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) const {
  const Spot start = Locate(from);
  const Vec3 end = ToLocal(to);
  Vec3 reached = start.point;
  dtPolyRef visited[16];
  int count = 0;
  detour_->query.moveAlongSurface(start.polygon, &start.point.x, &end.x, &detour_->filter, &reached.x, visited, &count,
                                  std::size(visited));
  return ToWorld(reached);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const dtNavMeshQuery& query = detour_->query;
  const Spot start = Locate(from), end = Locate(to);
  dtPolyRef polygons[kMostPolygons];
  int polygon_count = 0;

  // Most walks are straight, and the search, which goes by the cells' edges, might miss that.
  float blocked_at = 0;
  Vec3 normal;
  query.raycast(start.polygon, &start.point.x, &end.point.x, &detour_->filter, &blocked_at, &normal.x, polygons,
                &polygon_count, kMostPolygons);
  // Within one cell the way is always straight, as a rectangle is convex. Detour reports a huge
  // number for a ray that meets no wall; just under 1 is let through for a goal lying on an edge.
  if (start.polygon == end.polygon || blocked_at > 0.999f) return {ToWorld(end.point)};

  // If the goal is cut off, Detour gives the way to the polygon nearest to it, and the straight
  // path then ends there.
  query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &detour_->filter, polygons, &polygon_count,
                 kMostPolygons);
  Vec3 corners[kMostCorners];
  int corner_count = 0;
  query.findStraightPath(&start.point.x, &end.point.x, polygons, polygon_count, &corners[0].x, nullptr, nullptr,
                         &corner_count, kMostCorners);
  std::vector<Vec3> path;
  // Corner 0 is the start itself.
  for (int i = 1; i < corner_count; ++i) path.push_back(ToWorld(corners[i]));
  // Callers read the last corner, so the path must never be empty.
  if (path.empty()) path.push_back(ToWorld(start.point));
  return path;
}

}  // namespace marl
