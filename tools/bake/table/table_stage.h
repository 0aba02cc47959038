// Makes the three master databases of each language edition from assets/tables/.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

void AddTableJobs(Plan& plan);

}  // namespace marl::bake
