/*
 * Takes a string through parsing, shaping and layout to glyph quads, keeping the result of each
 * stage. The getters are const and rebuild a stage when its inputs differ, so a change costs
 * nothing until something asks. Layout() brings all earlier stages up to date; helpers that read
 * shaped_ or layout_ directly rely on it having run. Carets, link areas and painting all place
 * their lines through LineOrigin.
 */
#include "engine/canvas/text.h"

#include <algorithm>
#include <cmath>

namespace marl {
namespace {

constexpr float kBoldWeight = 0.014f;
constexpr float kItalicSlant = 0.2f;
constexpr float kSpread = float{fonts::kSpreadTexels} / fonts::kTexelsPerEm;
// Kept short of the whole spread, which is the margin a glyph's picture has around it.
constexpr float kLargestGrowth = kSpread - 0.025f;
constexpr float kEdgeRoom = 0.07f;  // Kept around a glyph for its smoothed edge.
constexpr float kUnderlineHeight = 0.06f;

}  // namespace

void Text::SetText(std::string text) {
  // Dropped even when the text is equal, or a pending source would later replace what was set
  // here.
  source_ = nullptr;
  if (text == text_) return;
  text_ = std::move(text);
  shaped_.reset();
}

const std::string& Text::GetText() const {
  if (source_) {
    // The source runs once, when the text is first needed. It is cleared before the call, so a
    // source that asks for the text gets the old one instead of calling itself.
    text_ = std::exchange(source_, nullptr)();
    shaped_.reset();
  }
  return text_;
}

std::string Text::PlainText() const { return EncodeUtf8(Shaped().Source().characters); }

const ShapedText& Text::Shaped() const {
  const std::string& text = GetText();
  // `rich` is compared with the value last used, so changing it needs no call. Both layout keys
  // are reset because they do not contain the text.
  if (!shaped_ || shaped_rich_ != rich) {
    shaped_.emplace(ParseRichText(text, rich));
    shaped_rich_ = rich;
    layout_key_.reset();
    preferred_key_.reset();
  }
  return *shaped_;
}

const TextLayout& Text::Layout() const {
  const ShapedText& shaped = Shaped();
  // Holds all that the layout depends on besides the shaped text. Without best fit the smallest
  // size equals the font size, which leaves no room to shrink.
  const LayoutKey key{RectOf(*this).Size(), font_size, best_fit ? min_font_size : font_size, line_spacing, wrap};
  if (layout_key_ != key) {
    layout_key_ = key;
    layout_ = shaped.LayToFit({font_size, 1, line_spacing, wrap ? std::optional(key.box.x) : std::nullopt}, key.box,
                              key.min_size);
  }
  return layout_;
}

Vec2 Text::PreferredSize(std::optional<float> wrap_width) const {
  const ShapedText& shaped = Shaped();
  // Has a key of its own, so measuring does not discard the layout in use. The last field tells a
  // wrap width of 0 from no wrapping.
  const LayoutKey key{{wrap_width.value_or(0), 0}, font_size, font_size, line_spacing, wrap_width.has_value()};
  if (preferred_key_ != key) {
    preferred_key_ = key;
    preferred_size_ = shaped.Lay({font_size, 1, line_spacing, wrap_width}).extent;
  }
  return preferred_size_;
}

bool Text::Overflows() const {
  // One unit of tolerance keeps rounding from counting as overflow.
  return !GetText().empty() && glm::any(glm::greaterThan(Layout().extent, RectOf(*this).Size() + 1.f));
}

Vec2 Text::LineOrigin(const TextLayout::Line& line, const Rect& rect) const {
  // The line's left edge and the top of the whole block, from which lines count downwards. In a
  // rectangle from -50 to 50, a block 40 high at alignment 0.5 starts at -50 + 30 + 40 = 20. Needs
  // a current layout_.
  return rect.Min() + (rect.Size() - Vec2(line.width, layout_.extent.y)) * alignment + Vec2(0, layout_.extent.y);
}

Rect Text::CaretRect(int character) const {
  const TextLayout& layout = Layout();
  const auto& glyphs = shaped_->Glyphs();
  const TextLayout::Line* line = layout.lines.data();
  // The last line that starts at or before the character wins.
  for (const TextLayout::Line& candidate : layout.lines)
    if (candidate.first_character <= character) line = &candidate;
  float x = 0;
  // Ends up at the right edge of the last glyph before the character, or at 0 at the start of a
  // line.
  for (int i = line->first_glyph; i < line->end_glyph && glyphs[i].character < character; ++i)
    x = layout.places[i].x + glyphs[i].advance * layout.places[i].size;
  const Vec2 origin = LineOrigin(*line, RectOf(*this).LocalRect());
  return {origin.x + x, origin.y - line->bottom, 0, line->bottom - line->top};
}

int Text::CaretNear(Vec2 point) const {
  const auto distance = [&](int character) {
    const Rect caret = CaretRect(character);
    // Pairs compare their first members first, so the nearest line is chosen and x decides only
    // within it.
    return std::pair(std::abs(caret.Center().y - point.y), std::abs(caret.x - point.x));
  };
  int nearest = 0;
  // Runs one past the last character, for the caret at the end of the text.
  for (int i = 1; i <= std::ssize(Shaped().Source().characters); ++i)
    if (distance(i) < distance(nearest)) nearest = i;
  return nearest;
}

std::vector<Rect> Text::SpanRects(Span span) const {
  const TextLayout& layout = Layout();
  const auto& glyphs = shaped_->Glyphs();
  std::vector<Rect> rects;
  for (const TextLayout::Line& line : layout.lines) {
    // A line with no glyph in the span keeps an infinite left edge and fails the test below, so it
    // adds no rectangle.
    float left = INFINITY, right = 0;
    for (int i = line.first_glyph; i < line.end_glyph; ++i) {
      if (glyphs[i].character < span.begin || glyphs[i].character >= span.end) continue;
      left = std::min(left, layout.places[i].x);
      right = layout.places[i].x + glyphs[i].advance * layout.places[i].size;
    }
    const Vec2 origin = LineOrigin(line, RectOf(*this).LocalRect());
    if (left < right) rects.push_back(RectBetween(origin + Vec2(left, -line.bottom), origin + Vec2(right, -line.top)));
  }
  return rects;
}

std::optional<Text::Span> Text::LinkAt(Vec2 point) const {
  for (const Span link : links)
    for (const Rect& rect : SpanRects(link))
      if (rect.Contains(point)) return link;
  return std::nullopt;
}

void Text::Paint(Painter& painter, const Rect& rect) {
  if (GetText().empty()) return;
  // All outlines go first, so that none covers the ink of a neighbouring glyph.
  if (outline > 0) PaintGlyphs(painter, rect, true);
  PaintGlyphs(painter, rect, false);
  for (const Span link : links)
    for (const Rect& line : SpanRects(link))
      painter.DrawShape({line.x, line.y + line.height * 0.04f, line.width, line.height * kUnderlineHeight},
                        {.fill = link_color});
}

void Text::PaintGlyphs(Painter& painter, const Rect& rect, bool as_outline) const {
  const TextLayout& layout = Layout();
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 origin = LineOrigin(line, rect) - Vec2(0, line.baseline);
    for (int i = line.first_glyph; i < line.end_glyph; ++i) {
      const fonts::Glyph& glyph = shaped_->Glyphs()[i];
      const fonts::GlyphPicture& picture = fonts::PictureOf(glyph.face, glyph.id);
      if (picture.page < 0) continue;
      const CharacterStyle& style = shaped_->Source().styles[glyph.character];
      const auto [x, size] = layout.places[i];
      // The font's extra weight, bold and outline add up, but are capped so the edge stays within
      // the picture.
      const float grow = std::min(
          kLargestGrowth, picture.extra_weight + (bold || style.bold ? kBoldWeight : 0) + (as_outline ? outline : 0));

      // Most of the picture's margin is empty unless an outline reaches into it.
      const Vec2 trim(std::max(0.f, kSpread - grow - kEdgeRoom));
      // Converts the trim from em to texture units: for a picture 1 em wide that spans 0.1 of its
      // page, 0.05 em is 0.005.
      const Vec2 uv_trim = trim * (picture.uv_max - picture.uv_min) / (picture.max - picture.min);
      Painter::Quad quad = Painter::MakeQuad(RectBetween(picture.min + trim, picture.max - trim),
                                             RectBetween(picture.uv_min + uv_trim, picture.uv_max - uv_trim));
      const float middle = x + glyph.advance * size / 2;
      for (Painter::Corner& corner : quad) {
        // Measured from the glyph's middle, so that on an arc each glyph turns about its own
        // centre.
        Vec2 at = (corner.position + glyph.offset) * size + Vec2(x - middle, 0);
        // Slants in proportion to the height above the baseline, which itself stays put: 10 units
        // up shifts by 2.
        if (style.italic) at.x += at.y * kItalicSlant;
        if (arc_radius == 0) {
          at.x += middle;
        } else {
          // Distance along the line becomes an angle: 50 right of the middle at radius 100 is 0.5
          // radians. The circle's centre lies one radius below the middle of the baseline, so a
          // positive radius lowers the ends of the line and a negative one raises them.
          const float angle = (middle - line.width / 2) / arc_radius;
          const Vec2 up(std::sin(angle), std::cos(angle));
          at = Vec2(line.width / 2, -arc_radius) + up * (arc_radius + at.y) + Vec2(up.y, -up.x) * at.x;
        }
        corner.position = origin + at;
      }

      const bool is_link = std::ranges::any_of(
          links, [&](Span link) { return glyph.character >= link.begin && glyph.character < link.end; });
      // A link's colour wins over one set in the rich text, and an outline ignores both.
      const Color ink = as_outline ? outline_color : is_link ? link_color : style.color.value_or(WithAlpha(color, 1));
      painter.DrawGlyph(quad, picture.page, ink, grow);
    }
  }
}

}  // namespace marl
