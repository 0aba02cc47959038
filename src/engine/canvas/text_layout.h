// Turns a text with rich tags into glyphs placed on lines. Knows nothing of objects or drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/fonts.h"

namespace marl {

std::u32string DecodeUtf8(std::string_view text);  // Broken sequences become U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

struct CharacterStyle {
  float size = 0;  // 0: the text's own.
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
};

struct RichText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  // One for each character.
};
// Understands <b>, <i>, <size=N> and <color=#hex|name>. Anything else in angle brackets is text.
RichText ParseRichText(std::string_view markup, bool read_tags = true);

// Lengths are canvas units; x runs from the line's start, y down from the top of the text.
struct TextLayout {
  struct Line {
    int first_glyph = 0, end_glyph = 0;
    int first_character = 0;
    float width = 0;  // Without the blanks at its end.
    float top = 0, baseline = 0, bottom = 0;
  };
  struct Place {
    float x = 0, size = 0;
  };
  std::vector<Line> lines;
  std::vector<Place> places;  // One for each glyph.
  Vec2 extent{0};
  bool split_a_word = false;
};

class ShapedText {
 public:
  ShapedText() = default;
  explicit ShapedText(RichText text);

  struct Options {
    float size = 36;
    float scale = 1;  // Multiplies every size, those of tags too.
    float line_spacing = 1;
    std::optional<float> wrap_width;
  };
  TextLayout Lay(const Options& options) const;
  // The largest layout that fits `box`, down to `min_size`; it avoids splitting words.
  TextLayout LayToFit(Options options, Vec2 box, float min_size) const;

  const RichText& Source() const { return text_; }
  const std::vector<fonts::Glyph>& Glyphs() const { return glyphs_; }

 private:
  RichText text_;
  std::vector<fonts::Glyph> glyphs_;
  std::vector<bool> may_break_before_;  // By character.
};

}  // namespace marl
