// Checks that every edition is whole: no text is missing, each has the placeholders of its English,
// and the game's fonts can draw all of it. It makes no files.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

void AddLanguageJobs(Plan& plan);

}  // namespace marl::bake
