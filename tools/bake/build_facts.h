// What the build knows and the tool needs. cmake/bake_facts.cmake generates the definitions.
#pragma once

#include "tools/bake/bake.h"

namespace marl::bake {

// This checkout's assets/, and the share and cache folders of this build.
BakeFolders DefaultFolders();

// A digest of the sources in tools/bake/<stage>/ and of the helpers that all stages use, so that a
// change to one stage's code bakes that stage again, and only that one.
std::string_view CodeDigest(std::string_view stage);

}  // namespace marl::bake
