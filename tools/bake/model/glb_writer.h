// Writes a model as binary glTF 2.0, which is right-handed: X is negated on the way.
#pragma once

#include "tools/bake/model/model.h"

namespace marl::bake::model {

std::string WriteGlb(const Model& model);

}  // namespace marl::bake::model
