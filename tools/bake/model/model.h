// A model as a recipe describes it, in the game's space (left-handed, Y up, facing +Z).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/model/mesh.h"

namespace marl::bake::model {

struct Material {
  std::string name;
  std::string shader = "Toon/Basic/TwoSteps";
  glm::vec4 colour{1};
  std::filesystem::path texture;  // An SVG file, or empty.
  float tile = 0;                 // Above 0, a texture repeats across the shapes at this size.
  std::map<std::string, std::vector<float>> parameters;

  bool IsTransparent() const { return shader.ends_with("Transparent") || shader.ends_with("Additive"); }
  bool IsShaded() const { return shader.starts_with("Toon") && shader != "Toon/Flat"; }
};

struct Transform {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};

  glm::mat4 Matrix() const { return Placement(position, rotation, scale); }
};

struct Node {
  std::string name;
  int parent = -1;  // Always before the node itself.
  Transform local;
  glm::mat4 world{1};
  bool is_bone = false;
  bool active = true;
  std::string tag;
  int layer = 0;
  std::map<int, Mesh> meshes;  // By material, in the model's space.
};

enum class Property { kPosition, kRotation, kScale };

struct Channel {
  int node;
  Property property;
  std::vector<float> times;
  std::vector<glm::vec4> values;  // A rotation is a quaternion, as x, y, z, w.
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<std::pair<float, std::string>> events;
};

struct Icon {
  std::string name;
  int size = 256;
  float yaw = 32, pitch = 16;
  float zoom = 1;
  Clip pose;  // Its start is drawn.
};

struct Model {
  std::vector<Node> nodes;  // The first is the root.
  std::vector<Material> materials;
  std::vector<Clip> clips;
  std::optional<Icon> icon;

  size_t TriangleCount() const {
    size_t count = 0;
    for (const Node& node : nodes)
      for (const auto& [material, mesh] : node.meshes) count += mesh.indices.size() / 3;
    return count;
  }
};

}  // namespace marl::bake::model
