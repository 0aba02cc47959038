// Draws models without a GPU, in the game's look: two tones and a brown outline.
#pragma once

#include <glm/gtc/type_precision.hpp>

#include "tools/bake/model/model.h"

namespace marl::bake::model {

struct Picture {
  Picture(int w, int h, glm::u8vec4 fill = glm::u8vec4(0)) : width(w), height(h), pixels(size_t(w * h), fill) {}
  std::string Png() const;

  int width, height;
  std::vector<glm::u8vec4> pixels;  // Rows from the top, straight alpha.
};

// A camera without perspective. At yaw 0 it sees the model's front; at 90, its right side.
struct View {
  glm::ivec2 size{256};
  float yaw = 0, pitch = 0;
  float outline = 2;  // In pixels.
  float zoom = 1;
};

// One picture for each pose, all framed alike and as large as fits.
std::vector<Picture> Draw(const Model& model, const std::vector<std::vector<glm::mat4>>& poses, const View& view);

Picture DrawIcon(const Model& model, const Icon& icon);

}  // namespace marl::bake::model
