// The interface's typefaces: shaping with fallback, and glyph pictures kept as distance fields so
// that one picture is sharp at every size and yields outlines for free.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace marl::fonts {

// Han characters have regional forms; the edition's region decides which face draws them.
enum class Region { kJapan, kKorea, kSimplifiedChinese, kTraditionalChinese };
void SetRegion(Region region);
Region CurrentRegion();

// ---- Shaping. All lengths are in em.
struct Glyph {
  int face = 0;
  uint32_t id = 0;
  int character = 0;  // Index of the first character that it draws.
  float advance = 0;
  Vec2 offset{0};
};
// A character that no face has is logged as an error, once, and drawn as a box.
std::vector<Glyph> Shape(std::u32string_view text);
bool CanDraw(char32_t character);

// ---- Pictures.
inline constexpr int kPageSize = 1024;
inline constexpr int kTexelsPerEm = 64;
inline constexpr int kSpreadTexels = 12;  // A texel of 0 or 255 lies this far from the edge.

struct GlyphPicture {
  int page = -1;  // -1: nothing to draw.
  Vec2 min{0}, max{0};
  Vec2 uv_min{0}, uv_max{0};
  float extra_weight = 0;  // Brings a lighter fallback face up to the main one.
};
const GlyphPicture& PictureOf(int face, uint32_t id);

struct Page {
  std::vector<uint8_t> texels = std::vector<uint8_t>(size_t{kPageSize} * kPageSize);
  int version = 0;  // Rises with each glyph added.
};
const Page& PageAt(int index);

}  // namespace marl::fonts
