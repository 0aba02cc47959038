// The flat archive of named files that bundles and cache entries are made of (docs/content.md).
#pragma once

#include <optional>

#include "tools/bake/job.h"

namespace marl::bake {

std::string PackArchive(const Outputs& entries);
// Nothing when the bytes are not one whole archive.
std::optional<Outputs> UnpackArchive(std::string_view bytes);

// SHA-256 in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace marl::bake
