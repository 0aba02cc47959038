// Shapes melted into one smooth surface, and coats of paint with crisp edges.
#pragma once

#include <optional>
#include <vector>

#include "tools/bake/model/shapes.h"

namespace marl::bake::model {

// A solid shape at its place in the model.
struct Lump {
  Lump(const Shape& shape, const glm::mat4& transform);

  Field distance;
  Bounds bounds;
  std::vector<float> key;
  float blend = 0;   // The width of the fillet towards the lumps before it.
  bool cut = false;  // Carves instead of adding.
  glm::vec3 colour{1};
  int bone = -1;
};

// The distance to the lumps, blended in their order.
float Distance(const std::vector<Lump>& lumps, glm::vec3 point);

struct Coat {
  Field region;
  glm::vec3 colour;
  float fade = 0;                 // The width of a soft edge; 0 cuts the mesh along the edge.
  std::optional<glm::vec3> over;  // Covers only this colour.
};

// Meshes the lumps on a grid `cells` long and reduces the result to about `triangles`, plus what
// the edges of the coats need. Every point takes the colour of its nearest lump, then the coats,
// and follows the bones of the lumps near it.
Mesh MeshBlob(const std::vector<Lump>& lumps, const std::vector<Coat>& coats, int cells, size_t triangles);

// Paints a directly meshed shape.
void PaintMesh(Mesh& mesh, const std::vector<Coat>& coats);

}  // namespace marl::bake::model
