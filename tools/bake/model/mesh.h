// A triangle mesh in the game's space, and the operations that all shapes share.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace marl::bake::model {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec3 colour{1};
  glm::vec2 uv{0};
  float flat = 0;        // 1: neither shaded nor outlined.
  glm::ivec4 bones{0};   // Nodes of the model.
  glm::vec4 weights{0};  // All 0 when no bone moves it.
};

struct Bounds {
  void Add(glm::vec3 point);
  void Add(const Bounds& other, const glm::mat4& transform = glm::mat4(1));
  glm::vec3 Size() const { return high - low; }
  glm::vec3 Centre() const { return (high + low) / 2.f; }

  glm::vec3 low{1e9f}, high{-1e9f};
};

// Seen from outside, cross(b - a, c - a) of a triangle points at the viewer.
struct Mesh {
  unsigned AddVertex(glm::vec3 position, glm::vec3 normal);
  // Faces the way the vertices' normals do. A triangle without area is dropped.
  void AddTriangle(unsigned a, unsigned b, unsigned c);
  // Joins the vertices from `first` on, as rows of `columns` that close into rings.
  void JoinRings(unsigned first, unsigned columns);
  void Append(const Mesh& other);

  void Transform(const glm::mat4& transform);
  // Merges equal vertices and drops unused ones.
  void Weld();
  // Halves edges until none is longer than `length`.
  void Subdivide(float length);
  // Removes triangles down to `triangles`, but only while the shape moves by less than `error`
  // times its size. Colour edges are kept. Returns the error reached.
  float Simplify(size_t triangles, float error);

  Bounds Extent() const;

  std::vector<Vertex> vertices;
  std::vector<unsigned> indices;
};

// Degrees, applied about Z, then X, then Y, as in the engine.
glm::quat Euler(glm::vec3 degrees);
glm::mat4 Placement(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
// Straight up for a vector without length.
glm::vec3 Direction(glm::vec3 vector);

}  // namespace marl::bake::model
