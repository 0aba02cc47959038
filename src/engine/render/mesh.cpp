/*
 * Keeps triangle data in memory, checks it once on construction and copies it to OpenGL when a
 * part is first drawn. The constructor also measures the box around the mesh and the one around
 * what each bone moves. The first DrawPart runs Upload, which puts the silhouette ahead of the
 * details within each part and adds a buffer of outline offsets; later draws reuse those buffers.
 * The plain shapes fill in their own data and pass through the same constructor.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "engine/platform/window.h"

namespace marl {
namespace {

// An outline never grows beyond this share of the radius of the piece it surrounds, so small things stay light.
constexpr float kWidestOutline = 0.11f;

// It starts inside out, so the first point sets both corners, and one that got no point yields a
// box with negative extents.
struct Extent {
  Vec3 low{1e30f}, high{-1e30f};

  void Add(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Bounds ToBounds() const { return Bounds::FromMinMax(low, high); }
};

// For each vertex, one vertex that stands for all those in the same place.
std::vector<uint32_t> Weld(const std::vector<MeshVertex>& vertices) {
  const auto place = [&](uint32_t i) {
    const Vec3& p = vertices[i].position;
    return std::tuple(p.x, p.y, p.z);
  };
  std::vector<uint32_t> order(vertices.size()), welded(vertices.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting puts equal positions side by side, so one pass finds them: with vertices 0 and 2 in
  // one place and an order of 1, 0, 2, both get 0. The constructor has refused NaN, which would
  // upset the sort.
  std::ranges::sort(order, {}, place);
  for (size_t i = 0; i < order.size(); ++i) {
    welded[order[i]] = i > 0 && place(order[i]) == place(order[i - 1]) ? welded[order[i - 1]] : order[i];
  }
  return welded;
}

// Where each vertex moves for the widest outline. Split vertices move together, so hard edges do not tear open.
std::vector<Vec3> HullOffsets(const MeshData& data) {
  const size_t count = data.vertices.size();
  const std::vector<uint32_t> welded = Weld(data.vertices);
  std::vector<uint32_t> piece = welded;
  // Union-find over the welded vertices: a root points to itself, and the walk shortens the chain
  // as it goes.
  const auto find_piece = [&](uint32_t i) {
    while (piece[i] != i) i = piece[i] = piece[piece[i]];
    return i;
  };
  // Joins each corner with the first of its triangle, such as index 7 with index 6, so vertices
  // linked by triangles or by a shared place end up as one piece.
  for (size_t i = 0; i < data.indices.size(); ++i) {
    const uint32_t joined = find_piece(data.indices[i - i % 3]);
    piece[find_piece(data.indices[i])] = joined;
  }
  std::vector<Vec3> normals(count, Vec3(0)), offsets(count);
  std::vector<Extent> extents(count);
  for (uint32_t i = 0; i < count; ++i) {
    normals[welded[i]] += data.vertices[i].normal;
    extents[find_piece(i)].Add(data.vertices[i].position);
  }
  for (uint32_t i = 0; i < count; ++i) {
    const float radius = glm::length(extents[find_piece(i)].ToBounds().extents);
    offsets[i] = Normalized(normals[welded[i]]) * radius * kWidestOutline * (1 - data.vertices[i].flat);
  }
  return offsets;
}

// `right` and `up` are whole edges. Their cross product gives the facing, so swapping them turns
// the face round, and neither may be zero.
void AddFace(MeshData& data, Vec3 center, Vec3 right, Vec3 up) {
  const auto first = static_cast<uint32_t>(data.vertices.size());
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    data.vertices.push_back({.position = center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                             .normal = glm::normalize(glm::cross(up, right)),
                             .uv = uv});
  }
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

}  // namespace

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
  if (data_.parts.empty()) data_.parts.push_back({0, static_cast<uint32_t>(data_.indices.size())});
  const auto require = [&](bool sound) {
    if (!sound) throw std::runtime_error(fmt::format("the mesh '{}' is damaged", data_.name));
  };
  require(data_.bind_poses.size() <= kMaxBones && data_.indices.size() % 3 == 0);
  for (uint32_t index : data_.indices) require(index < data_.vertices.size());
  // Added as size_t, because a large `first` plus a count could wrap round in 32 bits and pass.
  for (SubMesh part : data_.parts)
    require(size_t{part.first} + part.count <= data_.indices.size() && part.count % 3 == 0);

  Extent whole;
  std::vector<Extent> by_bone(data_.bind_poses.size());
  for (const MeshVertex& vertex : data_.vertices) {
    // The square overflows for coordinates from about 2e19, so this refuses those as well as NaN
    // and keeps points within Extent's starting limits.
    require(std::isfinite(SqrMagnitude(vertex.position)));
    whole.Add(vertex.position);
    for (int i = 0; i < 4 && !by_bone.empty(); ++i) {
      // A joint must exist even where its weight is 0, but it takes a weight above 0 to widen the
      // bone's box.
      require(vertex.joints[i] < by_bone.size());
      if (vertex.weights[i] > 0) by_bone[vertex.joints[i]].Add(vertex.position);
    }
  }
  if (!data_.vertices.empty()) bounds_ = whole.ToBounds();
  for (const Extent& extent : by_bone) bone_bounds_.push_back(extent.ToBounds());
}

Mesh::~Mesh() {
  if (!vertex_array_ || !HasGl()) return;
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(std::size(buffers_), buffers_);
}

MeshPtr Mesh::Quad(Vec2 size) {
  MeshData data{.name = "Quad"};
  AddFace(data, Vec3(0), kRight * size.x, kUp * size.y);
  return Create(std::move(data));
}

MeshPtr Mesh::Plane(Vec2 size) {
  MeshData data{.name = "Plane"};
  AddFace(data, Vec3(0), kRight * size.x, kForward * size.y);
  return Create(std::move(data));
}

MeshPtr Mesh::Box(Vec3 size) {
  MeshData data{.name = "Box"};
  for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // A top or bottom facing along `up` would make the cross product zero, so these two take
    // forward instead.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    AddFace(data, normal * size / 2.f, glm::cross(normal, up) * size, up * size);
  }
  return Create(std::move(data));
}

MeshPtr Mesh::Sphere(float radius) {
  constexpr uint32_t kRings = 12, kSegments = 24;
  MeshData data{.name = "Sphere"};
  // Makes 13 rings of 25 vertices. The last column repeats the place of the first with uv.x 1,
  // which closes the picture at the seam. Indices point ahead to the next ring: vertex 0 has 25
  // above it.
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const Vec2 uv(static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings);
      const Vec3 normal = Euler(90 - uv.y * 180, uv.x * -360, 0) * kForward;
      const auto here = static_cast<uint32_t>(data.vertices.size()), above = here + kSegments + 1;
      data.vertices.push_back({.position = normal * radius, .normal = normal, .uv = uv});
      if (ring < kRings && segment < kSegments) {
        data.indices.insert(data.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
      }
    }
  }
  return Create(std::move(data));
}

// Must run once per mesh, as it appends to silhouettes_; DrawPart sees to that by testing
// vertex_array_.
void Mesh::Upload() {
  // Within each part the triangles of the silhouette come first, so that it is a shorter run of the same indices.
  std::vector<uint32_t> indices = data_.indices;
  for (SubMesh part : data_.parts) {
    uint32_t solid = part.first;
    std::vector<uint32_t> details;
    for (uint32_t i = part.first; i < part.first + part.count; i += 3) {
      const std::span triangle(&data_.indices[i], 3);
      // One corner that is not flat keeps a triangle in the silhouette. If the middle one of three
      // triangles from index 6 is flat, it moves to the end and the silhouette is {6, 6} out of
      // {6, 9}.
      if (std::ranges::all_of(triangle, [&](uint32_t corner) { return data_.vertices[corner].flat > 0.99f; })) {
        details.insert(details.end(), triangle.begin(), triangle.end());
      } else {
        for (uint32_t corner : triangle) indices[solid++] = corner;
      }
    }
    std::ranges::copy(details, indices.begin() + solid);
    silhouettes_.push_back({part.first, solid - part.first});
  }

  glGenVertexArrays(1, &vertex_array_);
  // Bound before the buffers, because the vertex array records the index buffer and the attribute
  // layouts.
  glBindVertexArray(vertex_array_);
  glGenBuffers(std::size(buffers_), buffers_);
  const auto fill = [](GLenum target, GLuint buffer, const auto& list) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), GL_STATIC_DRAW);
  };
  GLuint location = 0;
  // Locations count up from 0 in the order of the calls, so moving a call renumbers the shader
  // inputs. An attribute reads from the array buffer bound at that moment.
  const auto attribute = [&](int size, GLenum type, bool normalised, size_t offset,
                             GLsizei stride = sizeof(MeshVertex)) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, size, type, normalised, stride, reinterpret_cast<const void*>(offset));
  };
  fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[0], indices);
  fill(GL_ARRAY_BUFFER, buffers_[1], data_.vertices);
  attribute(3, GL_FLOAT, false, offsetof(MeshVertex, position));
  attribute(3, GL_FLOAT, false, offsetof(MeshVertex, normal));
  attribute(2, GL_FLOAT, false, offsetof(MeshVertex, uv));
  attribute(4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
  attribute(4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joints));
  attribute(4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, weights));
  attribute(1, GL_FLOAT, false, offsetof(MeshVertex, flat));
  fill(GL_ARRAY_BUFFER, buffers_[2], HullOffsets(data_));
  attribute(3, GL_FLOAT, false, 0, sizeof(Vec3));
}

void Mesh::DrawPart(size_t part, bool silhouette) {
  // silhouettes_ is empty until Upload has run, so this comes before the lookup.
  if (!vertex_array_) Upload();
  const SubMesh run = silhouette ? silhouettes_[part] : data_.parts[part];
  if (run.count == 0) return;
  glBindVertexArray(vertex_array_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.first * sizeof(uint32_t)));
}

}  // namespace marl
