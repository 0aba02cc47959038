// The font files that the game draws with. The bake checks every text against the same files.
#pragma once

namespace marl::fonts {

inline constexpr const char* kMainPath = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf";
inline constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
inline constexpr const char* kSymbolPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Pictures only, at one size; they are drawn in the text's colour like any other glyph.
inline constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace marl::fonts
