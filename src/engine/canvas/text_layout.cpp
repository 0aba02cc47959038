/*
 * Turns tagged UTF-8 into styled characters, shapes them once and then places the glyphs on lines
 * for whatever size and width is asked. ParseRichText makes the RichText from which a ShapedText
 * is built; its constructor shapes the glyphs and finds the preferred breaks, Lay reuses both, and
 * LayToFit calls Lay repeatedly to search for a scale. Positions in the text count whole code
 * points, while ICU counts UTF-16 units, so FindBreaks translates between the two.
 */
#include "engine/canvas/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace marl {
namespace {

// A line's room above and below the baseline, in em; it centres capitals and Han characters.
constexpr float kAscent = 0.99f;
constexpr float kDescent = 0.26f;
constexpr float kTolerance = 0.01f;
constexpr int kFitSteps = 7;
constexpr int kLargestTagSize = 500;

icu::UnicodeString ToUtf16(std::u32string_view text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x3096; }
bool IsHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// The places where a line should break, or all those where it may if nothing else fits.
enum class Breaks { kPreferred, kAllowed };

// Both iterators are made on the first call and shared from then on, so a caller must set its own
// text and finish its walk before the next one starts. Text without any hiragana goes by
// character.
icu::BreakIterator& BreakerFor(std::u32string_view text, Breaks kind) {
  const auto make = [](const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
  };
  // The strict Japanese rules keep small kana, long-vowel marks and closing signs off line starts.
  static const auto by_character = make("ja@lb=strict"), by_phrase = make("ja@lb=strict;lw=phrase");
  return kind == Breaks::kPreferred && std::ranges::any_of(text, IsHiragana) ? *by_phrase : *by_character;
}

// Whether a break that the general rules allow before `text[at]` would read badly.
bool IsAwkwardBreak(std::u32string_view text, size_t at) {
  // Reads the character before `at`, so `at` must be at least 1. Settling blanks first is what
  // lets Korean break at its spaces despite the next rule.
  if (IsBlank(text[at - 1])) return false;
  // Korean breaks between words, and its particles stay with numbers and Latin names.
  if (IsHangul(text[at]) || IsHangul(text[at - 1])) return true;
  // The dictionary of phrases misreads words that are spelt in hiragana; after a particle is safe.
  if (IsHiragana(text[at - 1])) return std::u32string_view(U"をはがにのでとへやてらば").find(text[at - 1]) == text.npos;
  if (IsHan(text[at - 1]) && IsHiragana(text[at])) return true;
  // Chinese breaks anywhere, but should not leave a character or two on a line of their own.
  constexpr size_t kShortestLastLine = 4;
  // In a paragraph of ten Han characters a break before index 6 leaves four and passes; one before
  // index 7 leaves three and is refused.
  return IsHan(text[at]) && IsHan(text[at - 1]) && std::min(text.find(U'\n', at), text.size()) - at < kShortestLastLine;
}

std::vector<bool> FindBreaks(std::u32string_view text, Breaks kind) {
  icu::BreakIterator& breaker = BreakerFor(text, kind);
  std::vector<bool> breaks(text.size());
  const icu::UnicodeString utf16 = ToUtf16(text);
  breaker.setText(utf16);
  int32_t next = breaker.next();
  // `i` counts code points and `unit` the UTF-16 units before them. After one character above
  // 0xFFFF the boundary at unit 2 thus sets breaks[1]. The first flag stays false, as next() skips
  // the boundary at 0.
  for (int32_t i = 0, unit = 0; i < std::ssize(text); unit += text[i++] > 0xFFFF ? 2 : 1) {
    if (unit != next) continue;
    breaks[i] = kind == Breaks::kAllowed || !IsAwkwardBreak(text, i);
    next = breaker.next();
  }
  return breaks;
}

// The open tags, each kind on its own stack so that they may overlap.
class TagState {
 public:
  // False when `tag` (the text between the brackets) is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Count(bold_, tag);
    if (tag == "i" || tag == "/i") return Count(italic_, tag);
    if (tag == "/size") return Pop(sizes_);
    if (tag == "/color") return Pop(colors_);
    // Without an equals sign npos + 1 wraps to 0, so `value` is the whole tag and the prefix
    // checks below turn it down.
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (tag.starts_with("size=")) {
      int size = 0;
      // Reading stops at the first character that is no digit, so 40px gives 40. No number, or one
      // too large for an int, leaves 0, and the tag is shown as text.
      std::from_chars(value.data(), value.data() + value.size(), size);
      if (size <= 0) return false;
      sizes_.push_back(static_cast<float>(std::min(size, kLargestTagSize)));
      return true;
    }
    const std::optional<Color> color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt;
    if (color) colors_.push_back(*color);
    return color.has_value();
  }

  CharacterStyle Style() const {
    return {sizes_.empty() ? 0 : sizes_.back(), colors_.empty() ? std::nullopt : std::optional(colors_.back()),
            bold_ > 0, italic_ > 0};
  }

 private:
  static bool Count(int& depth, std::string_view tag) {
    // Kept from going below zero, or a stray closing tag would cancel the next opening one.
    depth = std::max(0, depth + (tag[0] == '/' ? -1 : 1));
    return true;
  }
  static bool Pop(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  int bold_ = 0, italic_ = 0;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  const auto utf16 = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
  std::u32string result;
  for (int32_t i = 0; i < utf16.length(); i = utf16.moveIndex32(i, 1))
    result += static_cast<char32_t>(utf16.char32At(i));
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  return ToUtf16(text).toUTF8String(result);
}

RichText ParseRichText(std::string_view markup, bool read_tags) {
  const std::u32string source = DecodeUtf8(markup);
  RichText text;
  TagState tags;
  for (size_t i = 0; i < source.size(); ++i) {
    if (read_tags && source[i] == U'<') {
      // An opening bracket that meets another before a closing one, as the first in "1 < 2 <b>",
      // stays text, and the scan goes on to the real tag.
      const size_t close = source.find_first_of(U"<>", i + 1);
      if (close != std::u32string::npos && source[close] == U'>' &&
          tags.Apply(EncodeUtf8(source.substr(i + 1, close - i - 1)))) {
        i = close;
        continue;
      }
    }
    // Makes a Windows line end a single newline. Skipping both appends keeps `characters` and
    // `styles` the same length.
    if (source[i] == U'\r') continue;
    text.characters += source[i] == U'\t' ? U' ' : source[i];
    text.styles.push_back(tags.Style());
  }
  return text;
}

ShapedText::ShapedText(RichText text)
    : text_(std::move(text)),
      glyphs_(fonts::Shape(text_.characters)),
      may_break_before_(FindBreaks(text_.characters, Breaks::kPreferred)) {}

TextLayout ShapedText::Lay(const Options& options) const {
  TextLayout layout;
  const std::u32string& characters = text_.characters;
  const int glyph_count = static_cast<int>(glyphs_.size());
  layout.places.resize(glyphs_.size());

  // Closes a line over glyphs whose places are already set. The tallest sets the height; an empty
  // line takes the text's own size. At 36 the baseline is at 35.64 and the bottom at 45, and with
  // a spacing of 1.5 the next line's top is at 67.5.
  const auto add_line = [&](int first, int end, int first_character) {
    TextLayout::Line line{first, end, first_character};
    float size = first == end ? options.size * options.scale : 0;
    for (int i = first; i < end; ++i) {
      const TextLayout::Place& place = layout.places[i];
      size = std::max(size, place.size);
      if (!IsBlank(characters[glyphs_[i].character])) line.width = place.x + glyphs_[i].advance * place.size;
    }
    if (!layout.lines.empty()) {
      const TextLayout::Line& above = layout.lines.back();
      line.top = above.top + (above.bottom - above.top) * options.line_spacing;
    }
    line.baseline = line.top + kAscent * size;
    line.bottom = line.baseline + kDescent * size;
    layout.extent = {std::max(layout.extent.x, line.width), line.bottom};
    layout.lines.push_back(line);
  };

  int glyph = 0;
  // The `<=` gives an empty text one line, and a text that ends in a newline an empty last line.
  for (size_t paragraph = 0; paragraph <= characters.size();) {
    const size_t paragraph_end = std::min(characters.find(U'\n', paragraph), characters.size());
    int first = glyph, last_break = glyph, first_character = static_cast<int>(paragraph);
    float x = 0;
    while (glyph < glyph_count && static_cast<size_t>(glyphs_[glyph].character) < paragraph_end) {
      const int character = glyphs_[glyph].character;
      const float tag_size = text_.styles[character].size;
      const float size = (tag_size > 0 ? tag_size : options.size) * options.scale;
      const float advance = glyphs_[glyph].advance * size;
      // False for the first glyph of a line, so at least one is placed and the loop moves on even
      // where the width is narrower than a letter.
      const bool starts_character = glyph > first && glyphs_[glyph - 1].character != character;
      if (starts_character && may_break_before_[character]) last_break = glyph;
      if (starts_character && options.wrap_width && x + advance > *options.wrap_width + kTolerance &&
          !IsBlank(characters[character])) {
        // Goes back to the last preferred break; the glyphs after it are placed again from x = 0
        // on the next line.
        if (last_break > first) {
          glyph = last_break;
        } else {
          // The line holds no preferred break, so it ends at the nearest allowed one before the
          // overflow, or right before the overflowing glyph if there is none.
          layout.split_a_word = true;
          const std::vector<bool> allowed = FindBreaks(characters, Breaks::kAllowed);
          int split = glyph;
          while (split > first && !allowed[glyphs_[split].character]) --split;
          if (split > first) glyph = split;
        }
        add_line(first, glyph, first_character);
        first = last_break = glyph;
        first_character = glyphs_[glyph].character;
        x = 0;
        continue;
      }
      layout.places[glyph++] = {x, size};
      x += advance;
    }
    add_line(first, glyph, first_character);
    paragraph = paragraph_end + 1;
  }
  return layout;
}

TextLayout ShapedText::LayToFit(Options options, Vec2 box, float min_size) const {
  const auto fits = [&](const TextLayout& layout) {
    return !layout.split_a_word && layout.extent.x <= box.x + kTolerance && layout.extent.y <= box.y + kTolerance;
  };
  TextLayout best = Lay(options);
  if (fits(best) || min_size >= options.size) return best;

  float low = min_size / options.size, high = 1;
  options.scale = low;
  best = Lay(options);
  // A word too long for any size (an address, say) has to be split; then only the height counts.
  const bool must_split = best.split_a_word;
  for (int step = 0; step < kFitSteps; ++step) {
    // `best` is the layout at `low`, returned even if nothing fits. Between 36 and 14 the first
    // try is at 25; if that fits, the next is at 30.5.
    options.scale = (low + high) / 2;
    TextLayout layout = Lay(options);
    // Otherwise a try that splits the long word would be rejected, and the text held at its
    // smallest.
    if (must_split) layout.split_a_word = false;
    if (fits(layout)) {
      low = options.scale;
      best = std::move(layout);
    } else {
      high = options.scale;
    }
  }
  return best;
}

}  // namespace marl
