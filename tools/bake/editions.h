// The language editions. English is the source, and the others are translated from it.
#pragma once

namespace marl::bake {

inline constexpr const char* kLanguages[] = {"en", "jp", "zh-TW", "zh", "kr"};

}  // namespace marl::bake
