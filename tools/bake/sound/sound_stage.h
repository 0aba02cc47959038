// Records each sound of assets/sounds/*.score as an Ogg Vorbis file.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

void AddSoundJobs(Plan& plan);

}  // namespace marl::bake
