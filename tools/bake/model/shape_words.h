// The words of a recipe that stand for shapes, and the arguments each takes.
#pragma once

#include "tools/bake/model/arguments.h"
#include "tools/bake/model/shapes.h"

namespace marl::bake::model {

struct ShapeWord {
  // May also place the shape, through the matrix.
  Shape (*read)(Arguments& arguments, glm::mat4& placement);
  bool on_ground = false;
};

// Null for any other word.
const ShapeWord* FindShapeWord(const std::string& word);

}  // namespace marl::bake::model
