// Triangles to draw, shared between renderers. Front faces run clockwise; uv (0, 0) is a picture's bottom left.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace marl {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  glm::u8vec4 color{255};
  glm::u8vec4 joints{0};
  glm::u8vec4 weights{255, 0, 0, 0};
  float flat = 0;  // 1 for details such as eyes, which take neither shade nor outline
};

// A run of indices drawn with one material.
struct SubMesh {
  uint32_t first = 0, count = 0;
};

struct MeshData {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> parts;    // empty: all of it is one part
  std::vector<Mat4> bind_poses;  // one for each bone; empty for a rigid mesh
  std::vector<std::string> bone_names;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  static constexpr size_t kMaxBones = 64;

  // Throws when an index or a joint points outside the data.
  explicit Mesh(MeshData data);
  static MeshPtr Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // Plain shapes, centred on the origin.
  static MeshPtr Quad(Vec2 size = Vec2(1));   // upright, seen by a camera that looks along +Z
  static MeshPtr Plane(Vec2 size = Vec2(1));  // level, seen from above
  static MeshPtr Box(Vec3 size = Vec3(1));
  static MeshPtr Sphere(float radius = 0.5f);

  const std::string& Name() const { return data_.name; }
  const MeshData& Data() const { return data_; }
  const Bounds& LocalBounds() const { return bounds_; }
  // Around the vertices that a bone moves, in the mesh's space; negative extents when it moves none.
  const Bounds& BoneBounds(size_t bone) const { return bone_bounds_[bone]; }

  // For the renderer. The silhouette leaves out flat details.
  void DrawPart(size_t part, bool silhouette);

 private:
  void Upload();

  MeshData data_;
  Bounds bounds_;
  std::vector<Bounds> bone_bounds_;
  std::vector<SubMesh> silhouettes_;
  unsigned vertex_array_ = 0;
  unsigned buffers_[3] = {};
};

}  // namespace marl
