/*
 * Joins lumps into one smooth body, meshes it, colours it and ties it to bones. The lumps form a
 * distance field, negative inside, which is sampled on a grid and turned into triangles. The bare
 * surface is kept in a cache shared by all threads, and each caller paints its own copy. Coats
 * apply in order, later ones over earlier ones, and cut the mesh along their edges, so simplifying
 * has to follow painting. Existing meshes can take the same coats without the field.
 */
#include "tools/bake/model/blob.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace marl::bake::model {
namespace {

using glm::ivec3;
using glm::vec3;

// Flat shapes reduce with hardly any error, which their coats could never match.
constexpr float kFinestError = .002f;

// The smaller of two distances, lowered where they are less than `width` apart, which rounds the
// join. With a = b = 1 and width .4, h is 1 and the result .9. A width of 0 would divide by zero,
// so it takes the plain minimum.
float SmoothMin(float a, float b, float width) {
  if (width <= 0) return std::min(a, b);
  const float h = std::max(width - std::abs(a - b), 0.f) / width;
  return std::min(a, b) - h * h * width / 4;
}

float Longest(vec3 size) { return std::max({size.x, size.y, size.z}); }

template <class Visit>
void ForEachCell(ivec3 from, ivec3 to, int stride, Visit visit) {
  for (int z = from.z; z < to.z; z += stride)
    for (int y = from.y; y < to.y; y += stride)
      for (int x = from.x; x < to.x; x += stride) visit(ivec3(x, y, z));
}

// Surface nets: one vertex in each cell that the surface passes, one quad across each edge it cuts.
Mesh Polygonise(const std::vector<Lump>& lumps, int cells) {
  Bounds bounds;
  float swell = 0;
  for (const Lump& lump : lumps) {
    // A cut only takes material away, so it cannot widen the body.
    if (!lump.cut) bounds.Add(lump.bounds);
    swell = std::max(swell, lump.blend / 2);
  }
  const float step = Longest(bounds.Size()) / float(cells);
  // The margin keeps the outermost samples outside the body, so that the surface closes. For a
  // body from 0 to 1 with 10 cells and no blend, the step is .1, the origin -.23 and n is 16,
  // which puts the last sample at 1.27.
  const vec3 origin = bounds.low - swell - 2.3f * step;
  const ivec3 n = ivec3((bounds.high + swell - origin) / step) + 4;
  auto id = [&](ivec3 c) { return size_t((c.z * n.y + c.y) * n.x + c.x); };
  auto at = [&](vec3 c) { return origin + c * step; };
  // Samples four corners of a tetrahedron instead of six points along the axes. The four offsets
  // add up to zero, so the part that all samples share cancels out, and the sum points to where
  // the distance grows, which is outward.
  auto gradient = [&](vec3 p) {
    vec3 sum(0);
    for (vec3 d : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)})
      sum += d * Distance(lumps, p + d * (step / 2));
    return Direction(sum);
  };

  // Blocks far from the surface need only their sign.
  constexpr int kBlock = 3;
  std::vector<float> values(size_t(n.x * n.y * n.z));
  ForEachCell(ivec3(0), n, kBlock, [&](ivec3 block) {
    const float centre = Distance(lumps, at(vec3(block) + 1.f));
    // The other samples of a block lie at most 1.73 steps from its centre. At more than 4 steps
    // from the surface they all share its sign, even if the field is somewhat inexact, and one
    // evaluation serves all 27.
    const bool far = std::abs(centre) > 4 * step;
    ForEachCell(block, glm::min(block + kBlock, n), 1,
                [&](ivec3 c) { values[id(c)] = far ? centre : Distance(lumps, at(c)); });
  });

  Mesh mesh;
  std::vector<unsigned> vertex_of(values.size());
  ForEachCell(ivec3(0), n - 1, 1, [&](ivec3 c) {
    vec3 sum(0);
    float crossings = 0;
    for (int k = 0; k < 8; ++k) {
      const ivec3 a = c + ivec3(k & 1, k >> 1 & 1, k >> 2);
      for (int axis = 0; axis < 3; ++axis) {
        // Takes an edge only from its lower end, so each of the cell's 12 edges is seen once.
        if (k >> axis & 1) continue;
        ivec3 b = a;
        ++b[axis];
        const float from = values[id(a)], to = values[id(b)];
        if ((from < 0) == (to < 0)) continue;
        // The crossing by linear interpolation: from -1 to 3 it lies at -1 / -4 = .25 of the edge.
        sum += glm::mix(vec3(a), vec3(b), from / (from - to));
        ++crossings;
      }
    }
    if (crossings == 0) return;
    const vec3 p = at(sum / crossings), normal = gradient(p);
    // Averaging the crossings pulls the vertex off the surface, so it slides back along the
    // normal. The limit of half a step keeps it near its cell where the field is uneven.
    vertex_of[id(c)] = mesh.AddVertex(p - normal * glm::clamp(Distance(lumps, p), -step / 2, step / 2), normal);
  });
  // Starts at 1 because a quad reaches back to the cells before this one. The four cells around a
  // cut edge are all crossed by the surface, so each already has its vertex.
  ForEachCell(ivec3(1), n - 1, 1, [&](ivec3 c) {
    for (int axis = 0; axis < 3; ++axis) {
      ivec3 along(0), u(0), v(0);
      along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
      const bool inside = values[id(c)] < 0;
      if (inside == (values[id(c + along)] < 0)) continue;
      // Swapping the two directions reverses the winding, so that the quad faces outward whichever
      // end of the edge is inside.
      if (!inside) std::swap(u, v);
      const unsigned a = vertex_of[id(c)], opposite = vertex_of[id(c - u - v)];
      mesh.indices.insert(mesh.indices.end(), {a, vertex_of[id(c - u)], opposite, a, opposite, vertex_of[id(c - v)]});
    }
  });
  return mesh;
}

struct Surface {
  std::once_flag made;
  Mesh fine, reduced;
  float error = 0;
};

// Many models share a blob (every pig of one build, every tree of a wood), so each is meshed once.
const Surface& SharedSurface(const std::vector<Lump>& lumps, int cells, size_t triangles) {
  static std::mutex mutex;
  static std::map<std::vector<float>, Surface> surfaces;
  // The key leaves out colours and bones, so blobs that differ only in those share a surface.
  // Anything new that alters the shape has to go into it.
  std::vector<float> key = {float(cells), float(triangles)};
  for (const Lump& lump : lumps) {
    key.insert(key.end(), lump.key.begin(), lump.key.end());
    key.insert(key.end(), {lump.blend, float(lump.cut)});
  }
  std::unique_lock lock(mutex);
  Surface& surface = surfaces[key];
  // The lock covers just the lookup, since meshing is slow. A std::map never moves its elements,
  // so the reference stays good while others insert, and call_once makes only those wait who want
  // the same blob.
  lock.unlock();
  std::call_once(surface.made, [&] {
    surface.reduced = surface.fine = Polygonise(lumps, cells);
    surface.error = surface.reduced.Simplify(triangles, .1f);
  });
  return surface;
}

// Splits the triangles that the edge of the region crosses, with a vertex for each side of it.
// Afterwards `depths` is negative for exactly the vertices on the painted side.
void CutAlongEdge(Mesh& mesh, std::vector<float>& depths) {
  std::unordered_map<uint64_t, unsigned> cuts;
  auto cut = [&](unsigned from, unsigned to) {  // The new vertex on the side of `from`.
    const bool from_inside = depths[from] < 0;
    const unsigned in = from_inside ? from : to, out = from_inside ? to : from;
    // The key puts the inside vertex first whatever the order of the arguments, so the triangles
    // on both sides of an edge share one cut and no crack opens.
    const auto [found, added] = cuts.try_emplace(uint64_t(in) << 32 | out, unsigned(mesh.vertices.size()));
    if (added) {
      // A cut close to a vertex goes through it, or coats that share an edge would leave slivers.
      const float t = depths[in] / (depths[in] - depths[out]);
      Vertex between = mesh.vertices[t < .5f ? in : out];
      if (t > .05f && t < .95f) {
        between.position = glm::mix(mesh.vertices[in].position, mesh.vertices[out].position, t);
        between.normal = Direction(glm::mix(mesh.vertices[in].normal, mesh.vertices[out].normal, t));
      }
      // Two vertices at one place, the inside one first, let the colour change sharply there. The
      // result of `cut` relies on this order.
      mesh.vertices.insert(mesh.vertices.end(), 2, between);
      depths.insert(depths.end(), {-1, 1});
    }
    return found->second + !from_inside;
  };
  auto keep = [&](unsigned a, unsigned b, unsigned c) {
    const vec3 u = mesh.vertices[a].position, v = mesh.vertices[b].position, w = mesh.vertices[c].position;
    // A cut moved onto a vertex can flatten a triangle, which is dropped here.
    if (u != v && v != w && w != u) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  std::vector<unsigned> corners = std::exchange(mesh.indices, {});
  for (auto first = corners.begin(); first != corners.end(); first += 3) {
    auto apart = [&](int k) { return (depths[first[0]] < 0) != (depths[first[k]] < 0); };
    if (!apart(1) && !apart(2)) {
      keep(first[0], first[1], first[2]);
      continue;
    }
    while (!apart(1) || !apart(2)) std::rotate(first, first + 1, first + 3);
    // After the rotation, `a` is alone on its side. It keeps one small triangle, and the
    // four-sided rest is split into two, all with the old winding.
    const unsigned a = first[0], b = first[1], c = first[2], ab = cut(a, b), ac = cut(a, c);
    keep(a, ab, ac);
    keep(cut(b, a), b, c);
    keep(cut(b, a), c, cut(c, a));
  }
}

void Apply(Mesh& mesh, const Coat& coat) {
  std::vector<float> depths;
  for (const Vertex& vertex : mesh.vertices) depths.push_back(coat.region(vertex.position));
  if (coat.fade <= 0) CutAlongEdge(mesh, depths);
  for (size_t i = 0; i < depths.size(); ++i) {
    vec3& colour = mesh.vertices[i].colour;
    // Compares exactly, so `over` matches vertices that still have that very colour, not ones
    // blended by a fade.
    if (coat.over && colour != *coat.over) continue;
    if (coat.fade > 0) {
      // With a fade of .2, a depth of -.1 or less gets the full coat, 0 an even mix, and .1 or
      // more keeps the old colour.
      colour = glm::mix(coat.colour, colour, glm::smoothstep(-coat.fade / 2, coat.fade / 2, depths[i]));
    } else if (depths[i] < 0) {
      colour = coat.colour;
    }
  }
}

// One coat for each colour after the first: where its lumps are nearer than all those before.
std::vector<Coat> CoatsOfLumps(const std::vector<Lump>& lumps) {
  std::vector<vec3> colours;
  std::vector<size_t> rank;
  for (const Lump& lump : lumps) {
    // A colour not seen before gets the index one past the end, which is its place once it is
    // added. Red, blue, red gives the ranks 0, 1, 0 and so a single coat, for blue.
    rank.push_back(size_t(std::ranges::find(colours, lump.colour) - colours.begin()));
    if (rank.back() == colours.size()) colours.push_back(lump.colour);
  }
  std::vector<Coat> coats;
  for (size_t k = 1; k < colours.size(); ++k) {
    // Holds `lumps` by reference, so the coats must not outlive them.
    auto region = [&lumps, rank, k](vec3 p) {
      float own = 1e9f, others = 1e9f;
      for (size_t i = 0; i < lumps.size(); ++i) {
        float& nearest = rank[i] == k ? own : others;
        // Lumps of later colours are left out, because their own coats paint over this one. The
        // distance counts without its sign, so a cut colours the wall that it leaves.
        if (rank[i] <= k) nearest = std::min(nearest, std::abs(lumps[i].distance(p)));
      }
      return own - others;
    };
    coats.push_back({.region = region, .colour = colours[k]});
  }
  return coats;
}

void Skin(Mesh& mesh, const std::vector<Lump>& lumps) {
  // How far a bone's pull reaches past the place where another lump becomes the nearest.
  const float reach = Longest(mesh.Extent().Size()) / 40;
  for (Vertex& vertex : mesh.vertices) {
    std::map<int, float> nearest;
    for (const Lump& lump : lumps) {
      if (lump.bone < 0 || lump.cut) continue;
      float& distance = nearest.try_emplace(lump.bone, 1e9f).first->second;
      distance = std::min(distance, lump.distance(vertex.position));
    }
    // Without any bones, the mesh keeps the weights it has.
    if (nearest.empty()) return;
    std::vector<std::pair<float, int>> order;
    for (auto [bone, distance] : nearest) order.emplace_back(distance, bone);
    std::ranges::sort(order);
    for (size_t k = 0; k < std::min<size_t>(4, order.size()); ++k) {
      vertex.bones[int(k)] = order[k].second;
      // The nearest bone gets 1 - .05 = .95, one that is a `reach` further .37 - .05 = .32, and
      // from about three reaches on nothing, so weights end instead of trailing off.
      vertex.weights[int(k)] = std::max(std::exp((order[0].first - order[k].first) / reach) - .05f, 0.f);
    }
    vertex.weights /= glm::dot(vertex.weights, glm::vec4(1));
  }
}

}  // namespace

Lump::Lump(const Shape& shape, const glm::mat4& transform) : key(shape.key) {
  const glm::mat4 inverse = glm::inverse(transform);
  // The cube root of the volume's growth turns distances in the shape's space into distances
  // outside: doubling all sides gives 8 and so 2. For uneven scaling it is only an average.
  const float scale = std::cbrt(std::abs(glm::determinant(transform)));
  distance = [=, field = shape.field](vec3 p) { return field(inverse * glm::vec4(p, 1)) * scale; };
  // A coarse mesh is enough here, as it serves only to find the bounds.
  Mesh rough = shape.mesh(16);
  rough.Transform(transform);
  bounds = rough.Extent();
  key.insert(key.end(), &transform[0][0], &transform[0][0] + 16);
}

float Distance(const std::vector<Lump>& lumps, vec3 point) {
  float distance = 1e9f;
  for (const Lump& lump : lumps) {
    // How far the point lies outside the box, or 0 within it. A lump further off than the current
    // distance plus its blend could not change the result and is skipped. Counting .8 of the gap
    // leaves some slack: with distance 1 and blend .2, lumps are skipped beyond 1.5.
    const vec3 gap = glm::max(glm::max(lump.bounds.low - point, point - lump.bounds.high), 0.f);
    if (lump.cut) {
      // A smooth maximum with the lump turned inside out. It carves only what came before it, so
      // the order of the lumps matters.
      distance = -SmoothMin(-distance, lump.distance(point), lump.blend);
    } else if (glm::length(gap) * .8f <= std::max(distance, 0.f) + lump.blend) {
      distance = SmoothMin(distance, lump.distance(point), lump.blend);
    }
  }
  return distance;
}

Mesh MeshBlob(const std::vector<Lump>& lumps, const std::vector<Coat>& coats, int cells, size_t triangles) {
  const Surface& surface = SharedSurface(lumps, cells, triangles);
  // Needs at least one lump. The colours of the lumps come first, so that the caller's coats lie
  // over them.
  std::vector<Coat> all = CoatsOfLumps(lumps);
  all.insert(all.end(), coats.begin(), coats.end());
  // Coats need the fine mesh for clean edges. Without any, the reduced surface is ready as it is.
  Mesh mesh = all.empty() ? surface.reduced : surface.fine;
  for (Vertex& vertex : mesh.vertices) vertex.colour = lumps[0].colour;
  for (const Coat& coat : all) Apply(mesh, coat);
  // A target of 0 leaves the error as the only limit, and taking it from the reduced surface keeps
  // painted and plain blobs about equally exact.
  if (!all.empty()) mesh.Simplify(0, std::max(surface.error, kFinestError));
  Skin(mesh, lumps);
  return mesh;
}

void PaintMesh(Mesh& mesh, const std::vector<Coat>& coats) {
  for (Vertex& vertex : mesh.vertices) {
    vertex.uv = {};
    // The simplifier knows neighbours by their positions being exactly equal.
    vertex.position = glm::round(vertex.position * 8192.f) / 8192.f + 0.f;
  }
  // Rounding to 1/8192 comes first, so that corners which differ by a hair become equal. Adding 0
  // there turns minus zero into plain zero.
  mesh.Weld();
  // Counted before the subdivision, which exists only to give the coats enough vertices, so that
  // the last step can aim for the old size.
  const size_t triangles = mesh.indices.size() / 3;
  mesh.Subdivide(Longest(mesh.Extent().Size()) / 28);
  for (const Coat& coat : coats) Apply(mesh, coat);
  mesh.Simplify(triangles, .006f);
}

}  // namespace marl::bake::model
