// Bakes the recipes of assets/models/ (docs/models.md) into glTF models and their icons.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

// Every recipe that is a model, which those in a folder named lib/ are not.
std::vector<std::filesystem::path> ModelRecipes(const Plan& plan);

void AddModelJobs(Plan& plan);

}  // namespace marl::bake
