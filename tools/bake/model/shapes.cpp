/*
 * Builds shapes as closures: `mesh` makes triangles for a requested number of sides, and `field`
 * gives a signed distance that is negative inside. Solids also carry a radius and a key of the
 * numbers that define them, while the ground shapes and the quad set only the mesh. Outlines go
 * through Tidy first, because Rim, Fill and OutlineDistance count on distinct neighbouring points,
 * and Rim and Fill on anticlockwise order. Most solids are stacks of equally long vertex rings,
 * which JoinRings then connects. The closures own copies of their inputs, so they can outlive the
 * call that made them.
 */
#include "tools/bake/model/shapes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <numeric>

namespace marl::bake::model {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kTurn = glm::two_pi<float>();
// Corners that bend by more than 50 degrees are creases; gentler ones are shaded as a curve.
constexpr float kCreaseCosine = .64f;

// Leads each key, so that a box and an ellipsoid with the same four numbers still differ.
enum ShapeTag { kBox, kEllipsoid, kLathe, kExtrusion, kTube };

// Positive when b points anticlockwise from a.
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
// Starts at +y and heads for +x: 0 turns give (0, 1) and a quarter gives (1, 0).
vec2 OnCircle(float turns) { return {std::sin(turns * kTurn), std::cos(turns * kTurn)}; }
// The two points must differ, or there is no direction to normalise.
vec2 RightOf(vec2 from, vec2 to) { return glm::normalize(vec2(to.y - from.y, from.x - to.x)); }

// Without repeated points, and anticlockwise, so that the outside is to the right of each edge.
Outline Tidy(Outline outline) {
  auto same = [](vec2 a, vec2 b) { return glm::distance(a, b) < 1e-5f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0;
  // Sums to twice the signed area, which is negative for a clockwise outline.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

std::vector<float> Key(std::vector<float> numbers, const Outline& outline) {
  for (vec2 point : outline) numbers.insert(numbers.end(), {point.x, point.y});
  return numbers;
}

// Squared distances are compared, with a single root at the end. Whether p is inside follows from
// counting the edges crossed on the way to +x: an odd count means inside. For a square from -1 to
// 1, the centre gives -1 and (3, 0) gives 2.
float OutlineDistance(const Outline& outline, vec2 p) {
  float nearest = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const vec2 edge = outline[j] - outline[i], to = p - outline[i];
    const vec2 away = to - edge * glm::clamp(glm::dot(to, edge) / glm::dot(edge, edge), 0.f, 1.f);
    nearest = std::min(nearest, glm::dot(away, away));
    // The first test passes only if the edge's ends differ in height, so the division by edge.y is
    // never by 0.
    if ((outline[i].y > p.y) != (outline[j].y > p.y) && to.x < edge.x * to.y / edge.y) inside = !inside;
  }
  return std::sqrt(nearest) * (inside ? -1.f : 1.f);
}

struct RimPoint {
  vec2 position, normal;
  vec2 inward;  // Moves both neighbouring edges in by 1.
};

// The outline with normals; each crease is cut back by `round` and shaded as if it were round.
std::vector<RimPoint> Rim(const Outline& outline, float round) {
  std::vector<RimPoint> rim;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const vec2 before = outline[(i + n - 1) % n], at = outline[i], after = outline[(i + 1) % n];
    const vec2 in = RightOf(before, at), out = RightOf(at, after);
    // For a right angle with normals (0, -1) and (1, 0) this is (-1, 1), one unit in from both
    // edges. The floor of .3 keeps the mitre of a very sharp corner from growing beyond about 2.6.
    const vec2 mitre = -(in + out) / std::max(1 + glm::dot(in, out), .3f);
    if (glm::dot(in, out) > kCreaseCosine) {
      rim.push_back({at, glm::normalize(in + out), mitre});
      continue;
    }
    // Each cut takes at most .45 of its edge, so the cuts from both ends cannot meet. On a square
    // from -1 to 1, a `round` of .2 turns the corner (1, -1) into (.8, -1) and (1, -.8). With 0
    // both points coincide but keep their own normals, which gives a hard edge.
    auto back = [&](vec2 to) { return glm::mix(at, to, std::min(round / glm::distance(at, to), .45f)); };
    rim.push_back({back(before), in, mitre});
    rim.push_back({back(after), out, mitre});
  }
  return rim;
}

// Fills the anticlockwise outline, whose vertices start at `first`, by clipping ears.
void Fill(Mesh& mesh, unsigned first, const Outline& outline) {
  std::vector<unsigned> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Each clip removes one corner, and a fruitless lap forces a clip, so the loop ends. Outlines of
  // fewer than three points add nothing.
  for (size_t i = 0, failures = 0; left.size() > 2; i %= left.size()) {
    const unsigned a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    auto inside = [&](unsigned k) {
      auto side = [&](unsigned u, unsigned v) { return Cross(outline[v] - outline[u], outline[k] - outline[u]); };
      // Positions are compared, not indices, because Rim puts two points at the same place for an
      // uncut crease, and such a twin must not block the ear.
      return outline[k] != outline[a] && outline[k] != outline[b] && outline[k] != outline[c] && side(a, b) >= 0 &&
             side(b, c) >= 0 && side(c, a) >= 0;
    };
    const float bend = Cross(outline[b] - outline[a], outline[c] - outline[b]);
    // An outline that crosses itself has no ears left at some point; it is filled anyhow.
    if (bend == 0 || (bend > 0 && std::ranges::none_of(left, inside)) || failures > left.size()) {
      mesh.AddTriangle(first + a, first + b, first + c);
      left.erase(left.begin() + long(i));
      failures = 0;
    } else {
      ++failures;
    }
    ++i;
  }
}

void AddQuad(Mesh& mesh, vec3 centre, vec3 u, vec3 v, vec3 normal) {
  const unsigned first = unsigned(mesh.vertices.size());
  for (vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
    // u and v reach from the centre to the edges, so they are half the quad's width and height.
    mesh.AddVertex(centre + u * (corner.x * 2 - 1) + v * (corner.y * 2 - 1), normal);
    mesh.vertices.back().uv = corner;
  }
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}

Mesh BoxMesh(vec3 half, float round, int sides) {
  Mesh mesh;
  const vec3 core = half - round;
  for (int face = 0; face < 6; ++face) {
    const int axis = face % 3;
    vec3 normal(0), u(0), v(0);
    normal[axis] = face < 3 ? 1 : -1;
    u[axis == 0 ? 2 : 0] = axis == 0 ? normal.x : -normal[axis];
    v[axis == 1 ? 2 : 1] = axis == 1 ? -1 : 1;
    // With rounding, the stretched ball below already covers the four sides, leaving just the top
    // and bottom open.
    if (round == 0 || axis == 1) AddQuad(mesh, normal * half, u * core, v * core, normal);
  }
  if (round == 0) return mesh;
  // A ball, pulled apart into its eight corners.
  const unsigned first = unsigned(mesh.vertices.size());
  // Segments per quarter circle. With 10 sides it is 2, which makes 6 rows of 12 columns: the
  // equator and the seams between quarters occur twice, once for each corner they are pulled
  // towards.
  const int steps = std::max(1, (sides - 2) / 4);
  for (int row = 0; row < 2 * (steps + 1); ++row) {
    const int lower = row / (steps + 1);
    const vec2 ring = OnCircle(float(row - lower) / float(4 * steps));
    for (int column = 0; column < 4 * (steps + 1); ++column) {
      const int quarter = column / (steps + 1);
      const vec2 around = OnCircle(float(column - quarter) / float(4 * steps)) * ring.x;
      const vec3 normal(around.x, ring.y, around.y);
      const vec3 corner(quarter < 2 ? 1 : -1, lower ? -1 : 1, quarter % 3 ? -1 : 1);
      // The corner moves the vertex by the core while the normal stays that of the ball, so the
      // stretched parts come out flat.
      mesh.AddVertex(corner * core + normal * round, normal);
    }
  }
  mesh.JoinRings(first, unsigned(4 * (steps + 1)));
  return mesh;
}

// A ring around the y axis, with position.x as its radius. The first vertex is not repeated at the
// end. The half step puts the corners of a 4-sided ring on the diagonals.
void AddRing(Mesh& mesh, vec2 position, vec2 normal, int sides) {
  for (int side = 0; side < sides; ++side) {
    const vec2 d = OnCircle((float(side) + .5f) / float(sides));
    // Adding 0 turns -0 into 0, so the vertices of a ring of radius 0 have identical positions.
    mesh.AddVertex(vec3(d.x * position.x, position.y, d.y * position.x) + 0.f,
                   {d.x * normal.x, normal.y, d.y * normal.x});
  }
}

Mesh TubeMesh(const std::vector<TubePoint>& points, bool closed, int sides) {
  Mesh mesh;
  const size_t n = points.size();
  vec3 across(.31f, .9f, .27f);
  for (size_t i = 0; i < n; ++i) {
    const TubePoint& before = points[i > 0 ? i - 1 : closed ? n - 1 : 0];
    const TubePoint& after = points[i + 1 < n ? i + 1 : closed ? 0 : i];
    const vec3 along = Direction(after.position - before.position);
    // The previous direction is carried on, less its part along the curve, so that rings do not
    // twist against each other. The uneven start value is unlikely to be parallel to a tube.
    across = Direction(across - along * glm::dot(across, along));
    auto ring = [&](float tilt) {
      const vec2 cap = OnCircle(tilt / 4);
      for (int side = 0; side < sides; ++side) {
        // A tilt of -1 or 1 is the tip of a round end. Its radius is set to 0 outright, since the
        // cosine of a quarter turn is not exactly 0 in floats.
        const vec2 d = OnCircle(float(side) / float(sides)) * (std::abs(tilt) == 1 ? 0 : cap.y);
        const vec3 normal = across * d.x + glm::cross(along, across) * d.y + along * cap.x;
        mesh.AddVertex(points[i].position + normal * points[i].radius, normal);
      }
    };
    const bool fine = sides > 6;
    if (i == 0 && !closed) ring(-1);
    if (i == 0 && !closed && fine) ring(-.5f);
    ring(0);
    if (i + 1 == n && !closed && fine) ring(.5f);
    if (i + 1 == n && !closed) ring(1);
  }
  // The first ring is repeated at the end so that JoinRings also bridges the last point and the
  // first.
  if (closed)
    for (int side = 0; side < sides; ++side) mesh.vertices.push_back(mesh.vertices[size_t(side)]);
  mesh.JoinRings(0, unsigned(sides));
  return mesh;
}

}  // namespace

Shape Box(vec3 size, float round) {
  const vec3 half = glm::abs(size) / 2.f;
  round = std::clamp(round, 0.f, std::min({half.x, half.y, half.z}));
  return {[=](int sides) { return BoxMesh(half, round, sides); },
          [=](vec3 p) {
            // Distance to the box shrunk by `round`, which is then grown back. With half sizes of
            // 1 and `round` .2, the point (2, 0, 0) gives q.x = 1.2 and a distance of 1.
            const vec3 q = glm::abs(p) - half + round;
            return glm::length(glm::max(q, 0.f)) + std::min(std::max({q.x, q.y, q.z}), 0.f) - round;
          },
          round,
          {kBox, size.x, size.y, size.z, round}};
}

Shape Ellipsoid(vec3 radii, float taper) {
  auto mesh = [=](int sides) {
    Mesh ball;
    const int rows = std::max(2, (sides + 1) / 2);
    for (int row = 0; row <= rows; ++row) {
      vec2 ring = OnCircle(float(row) / float(2 * rows));
      // The sine of half a turn is not exactly 0 in floats, so the lower pole is closed by hand.
      if (row == rows) ring.x = 0;
      const float width = 1 - taper * ring.y;
      // A positive taper narrows the top and widens the bottom. The normal is perpendicular to the
      // tapered profile, not to the plain circle.
      AddRing(ball, {ring.x * width, ring.y}, {ring.x, ring.y * width + taper * ring.x * ring.x}, sides);
    }
    ball.JoinRings(0, unsigned(sides));
    ball.Transform(Placement(vec3(0), Euler(vec3(0)), radii));
    return ball;
  };
  auto field = [=](vec3 p) {
    // The floor of .1 keeps the radii above 0 when the taper would close the top.
    const float width = std::max(1 - taper * glm::clamp(p.y / radii.y, -1.f, 1.f), .1f);
    const vec3 r = radii * vec3(width, 1, width);
    const float a = glm::length(p / r), b = glm::length(p / (r * r));
    // An estimate that is exact for an untapered sphere: radius 2 at distance 3 gives a = 1.5, b =
    // .75 and a result of 1. At the centre b is 0, so the smallest radius stands in.
    return b > 0 ? a * (a - 1) / b : -std::min({r.x, r.y, r.z});
  };
  return {mesh, field, std::max(radii.x, (radii.y + radii.z) / 2), {kEllipsoid, radii.x, radii.y, radii.z, taper}};
}

Shape Lathe(Outline profile, float round) {
  // The whole cross-section, both sides of the axis, so that the ends need no special treatment.
  Outline section = profile;
  float radius = 0;
  // Walks back up the other side, closing the section: (1, -1), (1, 1) gains (-1, 1), (-1, -1). A
  // point on the axis meets its own mirror image and Tidy drops one of them.
  for (size_t i = profile.size(); i-- > 0;) {
    section.emplace_back(-profile[i].x, profile[i].y);
    radius = std::max(radius, profile[i].x);
  }
  section = Tidy(section);
  auto mesh = [=](int sides) {
    Mesh solid;
    const std::vector<RimPoint> rim = Rim(section, round);
    for (size_t i = 0; i < rim.size(); ++i) {
      const RimPoint &a = rim[i], &b = rim[(i + 1) % rim.size()];
      if (a.position.x <= 0 && b.position.x <= 0) continue;
      const unsigned first = unsigned(solid.vertices.size());
      for (const RimPoint& point : {a, b}) {
        // An edge that crosses the axis is a flat end. Its far point is moved to the axis, which
        // turns the strip into a disc.
        const bool across = point.position.x < 0;
        AddRing(solid, {across ? 0 : point.position.x, point.position.y}, {across ? 0 : point.normal.x, point.normal.y},
                sides);
      }
      solid.JoinRings(first, unsigned(sides));
    }
    return solid;
  };
  return {mesh, [=](vec3 p) { return OutlineDistance(section, {std::hypot(p.x, p.z), p.y}); }, radius,
          Key({kLathe}, section)};
}

Shape Extrusion(Outline outline, float depth, float round) {
  outline = Tidy(outline);
  round = std::min(round, depth / 2);
  auto mesh = [=](int) {
    Mesh solid;
    const std::vector<RimPoint> rim = Rim(outline, 0);
    Outline cap;
    // Rim gets a `round` of 0, so the bevel comes from here: the caps are drawn in while the walls
    // keep the full outline.
    for (const RimPoint& point : rim) cap.push_back(point.position + point.inward * round);
    for (vec2 point : cap) solid.AddVertex({point, depth / 2}, {0, 0, 1});
    // Makes four loops in all. With depth 1 and `round` .1 they lie at z = .5, .4, -.4 and -.5,
    // and the last one starts at three times the rim's size, where the second Fill begins.
    for (float z : {depth / 2 - round, round - depth / 2})
      for (const RimPoint& point : rim) solid.AddVertex({point.position, z}, {point.normal, 0});
    for (vec2 point : cap) solid.AddVertex({point, -depth / 2}, {0, 0, -1});
    solid.JoinRings(0, unsigned(rim.size()));
    Fill(solid, 0, cap);
    Fill(solid, unsigned(rim.size() * 3), cap);
    return solid;
  };
  auto field = [=](vec3 p) {
    const vec2 q = vec2(OutlineDistance(outline, p), std::abs(p.z) - depth / 2) + round;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - round;
  };
  return {mesh, field, 0, Key({kExtrusion, depth, round}, outline)};
}

Shape Tube(std::vector<TubePoint> points, bool closed) {
  Shape shape{.mesh = [=](int sides) { return TubeMesh(points, closed, sides); }, .key = {kTube, float(closed)}};
  for (const auto& [p, radius] : points) {
    shape.radius = std::max(shape.radius, radius);
    shape.key.insert(shape.key.end(), {p.x, p.y, p.z, radius});
  }
  // Must follow the mesh closure and the key, which hold the points without the repeat; only the
  // field needs the closing segment.
  if (closed) points.push_back(points[0]);
  shape.field = [points](vec3 p) {
    float nearest = 1e9f;
    for (size_t i = 1; i < points.size(); ++i) {
      const vec3 to = p - points[i - 1].position, along = points[i].position - points[i - 1].position;
      // The tiny addend avoids dividing by 0 where two points coincide.
      const float t = glm::clamp(glm::dot(to, along) / (glm::dot(along, along) + 1e-12f), 0.f, 1.f);
      nearest = std::min(nearest, glm::length(to - along * t) - glm::mix(points[i - 1].radius, points[i].radius, t));
    }
    return nearest;
  };
  return shape;
}

Shape GroundPolygon(Outline outline) {
  // The outline's y becomes z on the ground, and the number of sides has no effect.
  return {.mesh = [outline = Tidy(outline)](int) {
    Mesh mesh;
    for (vec2 point : outline) mesh.AddVertex({point.x, 0, point.y}, {0, 1, 0});
    Fill(mesh, 0, outline);
    return mesh;
  }};
}

Shape GroundPath(Outline points, float width) {
  return {.mesh = [=](int) {
    Mesh mesh;
    for (size_t i = 0; i < points.size(); ++i) {
      const vec2 run = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
      const vec3 along = Direction({run.x, 0, run.y}) * (width / 2), side(along.z, 0, -along.x);
      auto rung = [&](float tilt) {
        const vec2 cap = OnCircle(tilt / 4);
        for (float s : {-1.f, 1.f})
          mesh.AddVertex(vec3(points[i].x, 0, points[i].y) + along * cap.x + side * (s * cap.y), {0, 1, 0});
      };
      const float from = i == 0 ? -3 : 0, to = i + 1 == points.size() ? 3 : 0;  // Round ends.
      // An end gets three more rungs, which narrow along a half circle and stop just short of its
      // tip.
      for (float step = from; step <= to; ++step) rung(step / 3.5f);
    }
    // Each run of three vertices forms a triangle, so the rungs must be added in order along the
    // path. Adding 2 to i, not subtracting it from the size, keeps an empty mesh from wrapping
    // around.
    for (unsigned i = 0; i + 2 < mesh.vertices.size(); ++i) mesh.AddTriangle(i, i + 1, i + 2);
    return mesh;
  }};
}

Shape Quad(vec2 size) {
  return {.mesh = [=](int) {
    Mesh mesh;
    AddQuad(mesh, vec3(0), {-size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, 1});
    return mesh;
  }};
}

// A Catmull-Rom spline, which passes through the given points. All four components are blended, so
// whatever w holds is smoothed too.
std::vector<glm::vec4> SmoothCurve(const std::vector<glm::vec4>& points, int steps, bool closed) {
  if (steps < 2) return points;
  const int n = int(points.size());
  // Past the ends, a closed curve wraps around and an open one repeats its end point.
  auto at = [&](int i) { return points[size_t(closed ? (i + n) % n : std::clamp(i, 0, n - 1))]; };
  std::vector<glm::vec4> curve;
  // An open curve has one more point, to land on the last one given: 4 points at 3 steps make 10
  // when open and 12 when closed.
  for (int step = 0; step < (closed ? n * steps : (n - 1) * steps + 1); ++step) {
    const int i = step / steps;
    const float t = float(step % steps) / float(steps);
    const glm::vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    curve.push_back(b + .5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
  }
  return curve;
}

}  // namespace marl::bake::model
