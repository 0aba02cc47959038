/*
 * Checks one text for characters that the game's fonts lack and for placeholders that differ from
 * the English. CheckAgainst tests the cheap conditions first and ends with CheckGlyphs. The set of
 * drawable characters is read from the fonts once and then shared by all threads.
 */
#include "tools/bake/language/wording.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unicode/utf8.h>

#include <regex>
#include <set>
#include <unordered_set>

#include "engine/base/font_files.h"

namespace marl::bake {
namespace {

// The regional faces of the CJK collection all have the same characters, so its first stands for them.
std::unordered_set<FT_ULong> ReadDrawableCharacters() {
  std::unordered_set<FT_ULong> characters;
  FT_Library freetype = nullptr;
  FT_Init_FreeType(&freetype);
  for (const char* path : {fonts::kMainPath, fonts::kCjkPath, fonts::kSymbolPath}) {
    FT_Face face = nullptr;
    if (FT_New_Face(freetype, path, 0, &face) != 0) {
      FT_Done_FreeType(freetype);
      throw SourceError(path, 0, "cannot open this font");
    }
    FT_UInt glyph = 0;
    // FreeType gives glyph 0 when a face has no more characters, which ends the loop.
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph)) {
      characters.insert(c);
    }
  }
  // This also frees the faces opened above, so they are not closed one by one.
  FT_Done_FreeType(freetype);
  return characters;
}

std::string Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^{}]*\}|href="[^"]*")");
  // The set sorts the matches and drops repeats, so "{1} {0} {0}" and "{0} {1}" compare as equal.
  // Link targets must match to the letter.
  const std::set<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {});
  return found.empty() ? "none" : fmt::format("{}", fmt::join(found, " "));
}

}  // namespace

void Wording::CheckGlyphs() const {
  // The first call fills this while other threads wait. If a font cannot be opened, the next call
  // tries again.
  static const auto kDrawable = ReadDrawableCharacters();
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  int at_line = line;
  for (size_t i = 0; i < text.size();) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, text.size(), c);
    if (c < 0) throw SourceError(file, at_line, name + " is not UTF-8");
    if (c == '\n') ++at_line;
    // Control characters such as tabs and newlines need no glyph.
    if (c >= ' ' && !kDrawable.contains(c)) {
      throw SourceError(file, at_line, fmt::format("no font has U+{:04X}, in {}", c, name));
    }
  }
}

void Wording::CheckAgainst(const std::string& english) const {
  if (text.empty() && !english.empty()) throw SourceError(file, line, name + " is missing");
  const std::string own = Placeholders(text), wanted = Placeholders(english);
  if (own != wanted) {
    throw SourceError(file, line, fmt::format("placeholders differ: {} has {}, the English {}", name, own, wanted));
  }
  CheckGlyphs();
}

}  // namespace marl::bake
