// The kit's shapes. Each can be meshed directly, and the solid ones are also distance fields.
#pragma once

#include <functional>
#include <vector>

#include "tools/bake/model/mesh.h"

namespace marl::bake::model {

using Field = std::function<float(glm::vec3)>;  // Negative inside.
using Outline = std::vector<glm::vec2>;

struct Shape {
  // `sides` is how many edges a full circle gets.
  std::function<Mesh(int sides)> mesh;
  Field field;             // None for a flat shape.
  float radius = 0;        // Of its widest curve, from which the number of sides follows.
  std::vector<float> key;  // Equal for equal shapes.
};

struct TubePoint {
  glm::vec3 position;
  float radius;
};

// Solids. `round` is the radius of their edges.
Shape Box(glm::vec3 size, float round);
// `taper` narrows the top and widens the bottom, as on an egg.
Shape Ellipsoid(glm::vec3 radii, float taper);
// Turns (radius, height) points about Y and closes both ends.
Shape Lathe(Outline profile, float round);
// An outline in X and Y, given a depth along Z.
Shape Extrusion(Outline outline, float depth, float round);
Shape Tube(std::vector<TubePoint> points, bool closed);

// Flat shapes: on the ground from (x, z) points, and a picture frame that faces +Z.
Shape GroundPolygon(Outline outline);
Shape GroundPath(Outline points, float width);
Shape Quad(glm::vec2 size);

// A curve through the points, with `steps` pieces between each two.
std::vector<glm::vec4> SmoothCurve(const std::vector<glm::vec4>& points, int steps, bool closed);

}  // namespace marl::bake::model
