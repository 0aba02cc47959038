// Packs the "bundled/" files into content bundles, as assets/bundles.table groups them, and lists
// the bundles in the catalogs. docs/content.md describes the formats.
#pragma once

#include <map>

#include "tools/bake/job.h"

namespace marl::bake {

// The files baked so far, by their path in `out`, each with a text that stands for its content.
using BakedFiles = std::map<std::string, std::string>;

void AddBundleJobs(Plan& plan, const std::filesystem::path& out, const BakedFiles& baked);
void AddCatalogJobs(Plan& plan, const std::filesystem::path& out, const BakedFiles& baked);

}  // namespace marl::bake
