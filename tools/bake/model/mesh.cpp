/*
 * Holds the geometry that shapes are built from: vertices and triangles are added, moved, welded,
 * subdivided and simplified in place. Methods that change the triangles keep the winding in step
 * with the normals, since the outside of a surface is read from that order. Indices refer to
 * positions in `vertices`, so whatever adds or merges vertices must keep both in step. `Simplify`
 * depends on the order of its steps: weld, pin the colour edges, reduce, then weld again to clear
 * away the leftovers.
 */
#include "tools/bake/model/mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

namespace marl::bake::model {

using glm::vec3;

namespace {

// Each vertex on a colour edge and the next along it, for one of the edge's two sides.
std::map<unsigned, unsigned> ColourEdges(const Mesh& mesh) {
  // Arrays compare element by element, which gives positions and colours the order that a map key
  // and `std::min` need.
  auto tie = [](vec3 v) { return std::array{v.x, v.y, v.z}; };
  std::map<std::array<float, 3>, std::array<float, 3>> least_colour;
  for (const Vertex& v : mesh.vertices) {
    auto& least = least_colour.try_emplace(tie(v.position), tie(v.colour)).first->second;
    least = std::min(least, tie(v.colour));
  }
  std::vector<bool> on_edge;
  // Where colours meet, the vertices that hold the least colour are left out, so the edge is found
  // from its other sides and not twice.
  for (const Vertex& v : mesh.vertices) on_edge.push_back(least_colour[tie(v.position)] != tie(v.colour));
  std::set<std::pair<unsigned, unsigned>> edges;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    // The next corner wraps within the triangle: for i = 5 it is 5 - 2 + 0 = 3, the triangle's
    // first.
    const unsigned a = mesh.indices[i], b = mesh.indices[i - i % 3 + (i + 1) % 3];
    // Two triangles that share an edge run along it in opposite directions, so inner edges cancel
    // and the border of the coloured area remains. This needs welded vertices, or the indices
    // would not match.
    if (on_edge[a] && on_edge[b] && !edges.erase({b, a})) edges.emplace(a, b);
  }
  return {edges.begin(), edges.end()};
}

// The simplifier cares little for the course of a colour edge, and would turn a spot into a
// pentagon. But it never moves a place that three vertices share, so an unused copy is a pin.
void PinColourEdges(Mesh& mesh, float tolerance) {
  std::map<unsigned, unsigned> next = ColourEdges(mesh);
  while (!next.empty()) {
    std::vector<vec3> run;
    // Follows one chain until it closes or breaks off. Used links are erased, so the outer loop
    // ends once all chains are walked.
    for (auto step = next.begin(); step != next.end();) {
      const auto [at, following] = *step;
      run.push_back(mesh.vertices[at].position);
      const vec3 along = Direction(run.back() - run.front());
      auto strays = [&](vec3 p) { return glm::length(glm::cross(p - run.front(), along)) > tolerance; };
      // A run goes on while its points lie within `tolerance` of the line from its first to its
      // latest. The point that breaks this is pinned and starts the next run.
      if (std::ranges::any_of(run, strays)) {
        mesh.vertices.push_back(mesh.vertices[at]);
        run = {run.back()};
      }
      next.erase(step);
      step = next.find(following);
    }
  }
}

}  // namespace

void Bounds::Add(vec3 point) {
  low = glm::min(low, point);
  high = glm::max(high, point);
}

void Bounds::Add(const Bounds& other, const glm::mat4& transform) {
  // The bits of k choose low or high for each axis: k = 5 gives high x, low y, high z. All eight
  // corners are needed, as a rotation can make any of them the outermost.
  for (int k = 0; k < 8; ++k)
    Add(vec3(transform * glm::vec4(glm::mix(other.low, other.high, vec3(k & 1, k >> 1 & 1, k >> 2)), 1)));
}

unsigned Mesh::AddVertex(vec3 position, vec3 normal) {
  vertices.push_back({.position = position, .normal = Direction(normal)});
  return unsigned(vertices.size() - 1);
}

void Mesh::AddTriangle(unsigned a, unsigned b, unsigned c) {
  const Vertex &u = vertices[a], &v = vertices[b], &w = vertices[c];
  const vec3 face = glm::cross(v.position - u.position, w.position - u.position);
  // The limit grows with the edges, so that small but sound triangles stay. The constant at the
  // end catches three corners in one place.
  if (glm::length(face) <
      1e-6f * (glm::distance(u.position, v.position) + glm::distance(u.position, w.position)) + 1e-12f)
    return;
  if (glm::dot(face, u.normal + v.normal + w.normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::JoinRings(unsigned first, unsigned columns) {
  // With 4 columns and 12 vertices, the rows at 0 and 4 are joined to the one after them, and the
  // last row has no partner. Column 3 connects back to column 0.
  for (unsigned row = first; row + columns < vertices.size(); row += columns) {
    for (unsigned column = 0; column < columns; ++column) {
      const unsigned a = row + column, b = row + (column + 1) % columns;
      AddTriangle(a, b, b + columns);
      AddTriangle(a, b + columns, a + columns);
    }
  }
}

void Mesh::Append(const Mesh& other) {
  // The shift is the old vertex count, so the indices must be copied before the vertices.
  for (unsigned index : other.indices) indices.push_back(index + unsigned(vertices.size()));
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::Transform(const glm::mat4& transform) {
  // The inverse transpose keeps normals at right angles to the surface under an uneven scale.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex& vertex : vertices) {
    vertex.position = transform * glm::vec4(vertex.position, 1);
    vertex.normal = Direction(for_normals * vertex.normal);
  }
  // Mirroring turns triangles inside out, and swapping two corners turns them back.
  if (glm::determinant(transform) < 0)
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::Weld() {
  std::vector<unsigned> remap(vertices.size());
  // Vertices are compared byte by byte, so two that differ only in normal or colour stay apart and
  // hard edges survive.
  std::vector<Vertex> merged(meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                         vertices.size(), sizeof(Vertex)));
  meshopt_remapVertexBuffer(merged.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
  for (unsigned& index : indices) index = remap[index];
  vertices = std::move(merged);
}

void Mesh::Subdivide(float length) {
  // Whether an edge is halved depends on that edge alone, so neighbours agree and no crack opens.
  std::map<std::pair<unsigned, unsigned>, unsigned> middles;
  std::vector<unsigned> open = std::move(indices);
  indices.clear();
  while (!open.empty()) {
    const unsigned corners[3] = {open.end()[-3], open.end()[-2], open.end()[-1]};
    open.resize(open.size() - 3);
    int longest = -1;
    // Starting from `length`, this lets through longer edges only, and the longest of them wins.
    float most = length;
    for (int k = 0; k < 3; ++k) {
      const float edge = glm::distance(vertices[corners[k]].position, vertices[corners[(k + 1) % 3]].position);
      if (edge <= most) continue;
      most = edge;
      longest = k;
    }
    if (longest < 0) {
      indices.insert(indices.end(), corners, corners + 3);
      continue;
    }
    const unsigned a = corners[longest], b = corners[(longest + 1) % 3], c = corners[(longest + 2) % 3];
    // The sorted pair is the same from both sides of an edge, so the neighbouring triangle finds
    // the middle that was already made.
    const auto [middle, added] = middles.try_emplace(std::minmax(a, b), unsigned(vertices.size()));
    if (added) {
      // Colour, bones and the rest come from `a` unmixed; position and normal are averaged.
      Vertex between = vertices[a];
      between.position = (vertices[a].position + vertices[b].position) / 2.f;
      between.normal = Direction(vertices[a].normal + vertices[b].normal);
      vertices.push_back(between);
    }
    // Both halves keep the winding and are looked at again: with a `length` of 2, an edge of 5
    // becomes 2.5, then 1.25. This relies on `length` being above 0.
    open.insert(open.end(), {a, middle->second, c, middle->second, b, c});
  }
}

float Mesh::Simplify(size_t triangles, float error) {
  if (indices.empty()) return 0;
  Weld();
  // The tolerance is `error` times half the diagonal: .01 on a diagonal of 2 gives .01.
  PinColourEdges(*this, error * glm::length(Extent().Size()) * .5f);
  float reached = 0;
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                  vertices.size(), sizeof(Vertex), triangles * 3, error, 0, &reached));
  // This also drops the pins, which no triangle uses.
  if (!indices.empty()) Weld();
  return reached;
}

Bounds Mesh::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

glm::quat Euler(vec3 degrees) {
  const vec3 r = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(r.y, vec3(0, 1, 0)) * glm::angleAxis(r.x, vec3(1, 0, 0)) * glm::angleAxis(r.z, vec3(0, 0, 1));
}

glm::mat4 Placement(vec3 position, glm::quat rotation, vec3 scale) {
  return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

vec3 Direction(vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-12f ? vector / length : vec3(0, 1, 0);
}

}  // namespace marl::bake::model
