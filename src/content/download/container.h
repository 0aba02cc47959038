// The form in which bundles travel and are stored: a header and one Brotli stream. Safe on worker threads.
#pragma once

#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {

inline constexpr std::string_view kContainerHeader = "RovoMarl";

// Decodes a container into `decoded`, calling `step` twice on the way. False, leaving no file, when the header is wrong
// or the stream is damaged or cut off. Throws when a file cannot be read or written.
bool DecodeContainer(const paths::Path& container, const paths::Path& decoded, const Action& step = nullptr);

}  // namespace marl
