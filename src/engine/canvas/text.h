// A text on a canvas: sharp at any size, with rich tags, best fit, an outline and tappable links.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace marl {

class Text : public Copyable<Text, Graphic> {
 public:
  // ---- What it says. May hold <b>, <i>, <size=N> and <color=#hex|name> unless `rich` is off.
  void SetText(std::string text);
  const std::string& GetText() const;
  std::string PlainText() const;  // Without the tags.
  // Asks `source` when the text is first needed, unless SetText comes sooner.
  void SetTextLater(std::function<std::string()> source) { source_ = std::move(source); }
  bool rich = true;  // Switch off for what players typed.

  // ---- How it looks. `color` is the colour of the letters.
  float font_size = 36;
  bool bold = false;
  Vec2 alignment = anchor::kCenter;
  float line_spacing = 1;
  bool wrap = true;
  // Shrinks from `font_size` as far as `min_font_size` to stay inside the rectangle.
  bool best_fit = false;
  float min_font_size = 14;
  float outline = 0;  // In em, up to 0.16, so that it shrinks with the letters.
  Color outline_color = kBlack;
  float arc_radius = 0;  // Bends the lines around a point this far below (above, if negative).

  // ---- Measures.
  Vec2 PreferredSize(std::optional<float> wrap_width = std::nullopt) const;  // At `font_size`.
  bool Overflows() const;
  // The upright line before a character, and the caret place nearest to a point; in local space.
  Rect CaretRect(int character) const;
  int CaretNear(Vec2 point) const;

  // ---- Links: spans of characters, underlined in `link_color`. See TextLinks.
  struct Span {
    int begin = 0, end = 0;
    bool operator==(const Span&) const = default;
  };
  std::vector<Span> links;
  Color link_color = Rgb(0x2a7fc1);
  std::optional<Span> LinkAt(Vec2 point) const;
  // One rectangle for each line that the span touches.
  std::vector<Rect> SpanRects(Span span) const;

  void Paint(Painter& painter, const Rect& rect) override;
  // Tags and the outline take only the alpha of `color`.
  Color Tint() const override { return WithAlpha(kWhite, color.a); }

 private:
  struct LayoutKey {
    Vec2 box{0};
    float size = 0, min_size = 0, spacing = 0;
    bool wrap = false;
    bool operator==(const LayoutKey&) const = default;
  };
  const ShapedText& Shaped() const;
  const TextLayout& Layout() const;
  Vec2 LineOrigin(const TextLayout::Line& line, const Rect& rect) const;  // At the top of the text.
  void PaintGlyphs(Painter& painter, const Rect& rect, bool as_outline) const;

  mutable std::string text_;
  mutable std::function<std::string()> source_;
  mutable std::optional<ShapedText> shaped_;
  mutable bool shaped_rich_ = true;
  mutable TextLayout layout_;
  mutable std::optional<LayoutKey> layout_key_, preferred_key_;
  mutable Vec2 preferred_size_{0};
};

}  // namespace marl
