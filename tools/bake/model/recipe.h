// Builds models from their recipes (docs/models.md). Both functions throw SourceError.
#pragma once

#include "tools/bake/model/model.h"

namespace marl::bake::model {

// Includes and textures are named from `library`, which is assets/models/.
Model BuildModel(const std::filesystem::path& recipe, const std::filesystem::path& library);

// The recipe and every file it reads, found without building it.
std::vector<std::filesystem::path> RecipeInputs(const std::filesystem::path& recipe,
                                                const std::filesystem::path& library);

}  // namespace marl::bake::model
