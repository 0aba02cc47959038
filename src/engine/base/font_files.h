// The font files that the game draws with. The bake checks every text against the same files.
#pragma once

namespace marl::fonts {

inline constexpr const char* kMainPath = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf";
inline constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
inline constexpr const char* kSymbolPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace marl::fonts
