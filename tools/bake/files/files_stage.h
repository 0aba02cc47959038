// Sources that reach the game or the server as they are, after a check of their syntax: texts,
// settings, web pages and the server's seed data.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

void AddFileJobs(Plan& plan);

}  // namespace marl::bake
