// Puts an edition's words into a picture that was drawn with English ones.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

// The SVG source of `file` in `language`. The row `name` of `words_table` gives what replaces its
// <text> elements, in order and with '/' between them. A text that is drawn twice is given once.
std::string TranslatePicture(const std::filesystem::path& file, const std::string& name,
                             const std::filesystem::path& words_table, const std::string& language);

}  // namespace marl::bake
