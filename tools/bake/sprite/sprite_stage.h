// Draws SVG files: each folder of assets/sprites/ into one atlas, and each file of assets/images/
// into a picture for the server.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

void AddSpriteJobs(Plan& plan);

}  // namespace marl::bake
