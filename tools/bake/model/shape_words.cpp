/*
 * Turns the arguments behind a shape word into a call to one of the builders in shapes.h.
 * FindShapeWord looks the word up in a constant table, and the reader found there pulls what it
 * needs out of Arguments, checks it and fills in defaults. A failed check throws Mistake before
 * any shape is built. Lists of points pass through SmoothCurve on their way to a builder. Readers
 * keep no state between calls, and the beam alone writes to the placement matrix.
 */
#include "tools/bake/model/shape_words.h"

#include <fmt/format.h>

namespace marl::bake::model {
namespace {

using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

template <class T>
T Positive(T size) {
  if (glm::any(glm::lessThanEqual(size, T(0)))) throw Mistake("a size must be above 0");
  return size;
}
// Positive compares whole vectors, so the number is widened to a vec2 and one component handed
// back.
float Size(Arguments& a, std::string_view name) { return Positive(vec2(a.Required(name).Number())).x; }

std::vector<Value> Points(Arguments& a, size_t least) {
  std::vector<Value> points = a.Required("points").List();
  if (points.size() < least) throw Mistake(fmt::format("at least {} points are needed", least));
  return points;
}

// Pairs are padded with two zeros because SmoothCurve works on vec4. With `smooth` at 1 it returns
// the points unchanged, so corners stay as given unless the recipe asks for more steps.
Outline ReadOutline(Arguments& a, size_t least, bool closed, float smooth = 1) {
  std::vector<vec4> points;
  for (const Value& point : Points(a, least)) points.emplace_back(point.Pair(), 0, 0);
  Outline outline;
  for (vec4 point : SmoothCurve(points, int(a.Number("smooth", smooth)), closed)) outline.emplace_back(point);
  return outline;
}

// The origin lies at mid-height. A `top` of 0 brings the profile to a point on the axis.
Shape Frustum(float bottom, float top, float height, float round) {
  return Lathe({{bottom, -height / 2}, {top, height / 2}}, round);
}

Shape ReadTube(Arguments& a, mat4&) {
  const std::vector<Value> given = Points(a, 2);
  const Value radius = a.Required("r");
  const std::vector<Value> radii = radius.kind == Value::Kind::kList ? radius.items : std::vector{radius};
  if (radii.empty()) throw Mistake("the list of radii is empty");
  std::vector<vec4> points;
  for (size_t i = 0; i < given.size(); ++i) {
    // Spreads the radii evenly over the points, whatever the two counts: 3 points with radii 1 and
    // 3 get `along` 0, 0.5 and 1, hence radii 1, 2 and 3. A single radius keeps `along` at 0.
    // Points() has ensured 2 points, so the divisor is at least 1.
    const float along = float(i * (radii.size() - 1)) / float(given.size() - 1);
    points.emplace_back(given[i].Vector(), glm::mix(radii[size_t(along)].Number(),
                                                    radii[size_t(std::ceil(along))].Number(), glm::fract(along)));
  }
  const bool closed = a.Number("closed", 0) != 0;
  std::vector<TubePoint> curve;
  // The radius travels in w, so it is smoothed together with the position.
  for (vec4 point : SmoothCurve(points, int(a.Number("smooth", 1)), closed)) curve.push_back({point, point.w});
  return Tube(curve, closed);
}

Shape ReadTorus(Arguments& a, mat4&) {
  const float ring = Size(a, "radius"), thickness = Size(a, "r"), arc = a.Number("arc", 360);
  const bool closed = arc >= 360;
  const float steps = std::max(std::round(a.Number("steps", std::ceil(arc / 26))), 2.f);
  std::vector<TubePoint> points;
  // An open arc needs a point at both ends, one more than its steps; a full ring leaves out the
  // last, which would fall on the first. An arc of 90 defaults to 4 steps, so 5 points from -45 to
  // 45 degrees around +z.
  for (float i = 0; i < steps + !closed; ++i) {
    const float angle = glm::radians(arc * (i / steps - .5f));
    points.push_back({vec3(std::sin(angle), 0, std::cos(angle)) * ring, thickness});
  }
  return Tube(points, closed);
}

Shape ReadBeam(Arguments& a, mat4& placement) {
  const vec3 from = a.Required("from").Point(), to = a.Required("to").Point(), d = to - from;
  const vec2 section = Positive(a.Required("size").Pair());
  const vec2 angles = glm::degrees(vec2(-std::atan2(d.y, std::hypot(d.x, d.z)), std::atan2(d.x, d.z)));
  // The box is built around the origin with its length along z, so the matrix has to turn z onto
  // the line and move the centre to its midpoint.
  placement = Placement((from + to) / 2.f, Euler({angles, 0}), vec3(1));
  return Box({section, glm::length(d)}, a.Number("round", 0));
}

Shape ReadPatch(Arguments& a, mat4&) {
  const vec2 half = Positive(a.Required("size").Pair()) / 2.f;
  // `square` 0 leaves an ellipse; 1 makes the power 0, which pushes the points out to the corners
  // of the rectangle.
  const float power = 1 - a.Number("square", 0), wobble = a.Number("wobble", 0);
  const float steps = std::max(a.Number("steps", std::min(std::round(8 + 14 * std::sqrt(half.x + half.y)), 64.f)), 3.f);
  Outline outline;
  for (float i = 0; i < steps; ++i) {
    // The phase comes from the size alone, so a patch of a given size gets the same wobble in each
    // build.
    const float t = glm::radians(360 * (i + .5f) / steps), phase = half.x * 37 + half.y * 11;
    const vec2 d(std::sin(t), std::cos(t));
    const float swell = 1 + wobble * (std::sin(3 * t + phase) * .6f + std::sin(5 * t + 2 * phase) * .4f);
    outline.push_back(glm::sign(d) * glm::pow(glm::abs(d), vec2(power)) * half * swell);
  }
  return GroundPolygon(outline);
}

// Readers store required arguments in locals before the call, since C++ leaves the order of
// evaluating a call's arguments open. A trailing `true` marks shapes that lie flat in the plane y
// = 0.
const std::map<std::string, ShapeWord> kWords = {
    {"box", {[](Arguments& a, mat4&) {
       const vec3 size = Positive(a.Required("size").Vector());
       return Box(size, a.Number("round", 0));
     }}},
    {"sphere", {[](Arguments& a, mat4&) {
       const vec3 radii = Positive(a.Required("r").Vector());
       return Ellipsoid(radii, a.Number("taper", 0));
     }}},
    {"cylinder", {[](Arguments& a, mat4&) {
       const float radius = Size(a, "r"), height = Size(a, "h"), top = a.Number("top", radius);
       return Frustum(radius, top, height, a.Number("round", 0));
     }}},
    {"cone", {[](Arguments& a, mat4&) {
       const float radius = Size(a, "r"), height = Size(a, "h");
       return Frustum(radius, 0, height, a.Number("round", 0));
     }}},
    {"lathe", {[](Arguments& a, mat4&) {
       const Outline profile = ReadOutline(a, 2, false);
       return Lathe(profile, a.Number("round", 0));
     }}},
    {"extrude", {[](Arguments& a, mat4&) {
       const Outline outline = ReadOutline(a, 3, true);
       const float depth = Size(a, "depth");
       return Extrusion(outline, depth, a.Number("round", 0));
     }}},
    {"roof", {[](Arguments& a, mat4&) {
       const vec3 half = Positive(a.Required("size").Vector()) / 2.f;
       return Extrusion({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, half.z * 2, a.Number("round", 0));
     }}},
    {"capsule", {[](Arguments& a, mat4&) {
       const vec3 from = a.Required("from").Vector(), to = a.Required("to").Vector();
       const float radius = Size(a, "r");
       return Tube({{from, radius}, {to, a.Number("top", radius)}}, false);
     }}},
    {"tube", {ReadTube}},
    {"torus", {ReadTorus}},
    {"beam", {ReadBeam}},
    {"quad", {[](Arguments& a, mat4&) { return Quad(Positive(a.Required("size").Pair())); }}},
    {"patch", {ReadPatch, true}},
    {"polygon", {[](Arguments& a, mat4&) { return GroundPolygon(ReadOutline(a, 3, true)); }, true}},
    {"path",
     {[](Arguments& a, mat4&) {
        const Outline points = ReadOutline(a, 2, false, 6);
        return GroundPath(points, Size(a, "width"));
      },
      true}},
};

}  // namespace

// The pointer stays valid for the rest of the run, as the table never changes. The table is filled
// during static initialisation, so initialisers in other source files must not rely on it.
const ShapeWord* FindShapeWord(const std::string& word) {
  const auto found = kWords.find(word);
  return found == kWords.end() ? nullptr : &found->second;
}

}  // namespace marl::bake::model
