// One whole bake: every stage's jobs, then the bundles, then the catalogs.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

struct BakeFolders {
  std::filesystem::path assets, out, cache;
};

struct BakeResult {
  std::vector<std::string> errors;
  size_t file_count = 0;
  int run_count = 0;  // Jobs that neither the output folder nor the cache had.
};

BakeResult Bake(const BakeFolders& folders);

}  // namespace marl::bake
