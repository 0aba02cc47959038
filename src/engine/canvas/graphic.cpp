/*
 * Paints images and boxes as quads and rounded shapes handed to a Painter. An image takes one of
 * three ways: bordered sprites are cut into nine cells, partly filled round ones become a fan of
 * triangles, and the rest are one quad cropped to the filled part. A box is stacked from back to
 * front, shadow, body, face, then gloss, so the order of its draw calls matters. FadeGroup paints
 * nothing itself but changes the canvas state.
 */
#include "engine/canvas/graphic.h"

#include <algorithm>
#include <cmath>

namespace marl {
namespace {

// The piece of `whole` that `part` names in fractions.
Rect Portion(const Rect& whole, const Rect& part) {
  return RectBetween(whole.Min() + part.Min() * whole.Size(), whole.Min() + part.Max() * whole.Size());
}

Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::kFromRight: return {1 - amount, 0, amount, 1};
    case Image::Fill::kFromBottom: return {0, 0, 1, amount};
    case Image::Fill::kFromTop: return {0, 1 - amount, 1, amount};
    // Fills from the left, and also serves the round fills, which get here as a full rectangle
    // when the amount is 1.
    default: return {0, 0, amount, 1};
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = RectOf(*this);
  // With both anchors on one point the parent's size no longer adds to the rectangle, so the size
  // delta below is the size itself.
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
  rect.SetSizeDelta(sprite->size);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (!sprite || fill_amount <= 0 || IsEmpty(rect)) return;
  const Rect part = FilledPart(fill, Clamp01(fill_amount));
  // Borders take precedence: such a sprite is laid out anew in the filled part, without regard to
  // preserve_aspect, and a round fill becomes one from the left.
  if (sprite->border.Total() != Vec2(0)) return PaintSliced(painter, Portion(rect, part));

  Rect area = rect;
  if (preserve_aspect) {
    // A 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2; the smaller gives 100 by 100
    // and leaves 50 free on either side.
    const Vec2 ratio = rect.Size() / sprite->size;
    const Vec2 spare = rect.Size() - sprite->size * std::min(ratio.x, ratio.y);
    area = Inset(rect, {spare.x / 2, spare.y / 2});
  }
  if (fill_amount < 1 && (fill == Fill::kClockwise || fill == Fill::kAnticlockwise)) return PaintRadial(painter, area);
  // The same fraction is cut from the area and from the texture, so a partial fill reveals the
  // picture without squeezing it.
  painter.DrawQuad(Painter::MakeQuad(Portion(area, part), Portion(sprite->uv, part)), sprite->texture.get());
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
  const Insets& border = sprite->border;
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // Borders of 20 + 20 in a width of 30 shrink by 0.75 to 15 each, so opposite corners meet and do
  // not overlap. The lower bound avoids a division by zero where an axis has no border.
  const Vec2 shrink = glm::min(Vec2(1), rect.Size() / glm::max(border.Total(), 0.001f));
  const Vec2 uv_per_unit = sprite->uv.Size() / sprite->size;
  const Rect& uv = sprite->uv;
  const std::array<Vec2, 4> at{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
  const std::array<Vec2, 4> from{uv.Min(), uv.Min() + low * uv_per_unit, uv.Max() - high * uv_per_unit, uv.Max()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return RectBetween({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      };
      painter.DrawQuad(Painter::MakeQuad(cell(at), cell(from)), sprite->texture.get());
    }
  }
}

// A fan of triangles from the centre, one for each eighth of the turn.
void Image::PaintRadial(Painter& painter, const Rect& rect) const {
  const auto corner = [&](Vec2 offset) {
    return Painter::Corner{rect.Center() + offset * rect.Size() / 2.f,
                           sprite->uv.Center() + offset * sprite->uv.Size() / 2.f};
  };
  const auto on_rim = [&](float turn) {
    const float angle = turn * 2 * kPi * (fill == Fill::kClockwise ? 1.f : -1.f);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component moves the point from the circle out to the rectangle's rim:
    // an eighth of a turn, (0.71, 0.71), becomes the corner (1, 1).
    return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Corners fall on odd eighths, so no triangle has to bend around one. An amount of 0.3 makes
  // three: up to 0.125, 0.25 and 0.3.
  for (int eighth = 0; eighth < fill_amount * 8; ++eighth) {
    const Painter::Corner end = on_rim(std::min((eighth + 1) / 8.f, fill_amount));
    // Repeating the last corner folds the quad into a triangle.
    painter.DrawQuad({corner(Vec2(0)), on_rim(eighth / 8.f), end, end}, sprite->texture.get());
  }
}

void Box::Paint(Painter& painter, const Rect& whole) {
  Rect rect = whole;
  if (fill_amount < 1) {
    // A nearly empty bar shrinks to a dot, which stays inside the round end of its track.
    rect.width *= Clamp01(fill_amount);
    // With a radius of 10, a height of 20 and 8 left of the width, 6 comes off above and below,
    // which leaves a dot of 8 by 8.
    const float end = std::min(2 * style.radius, rect.height);
    if (rect.width < end) rect = Inset(rect, {0, (end - rect.width) / 2});
  }
  if (IsEmpty(rect)) return;
  if (style.radius == 0 && style.border == 0 && style.edge == 0 && style.shadow == 0 && style.gloss == 0)
    return painter.DrawQuad(Painter::MakeQuad(rect), nullptr, style.fill);

  const float radius = std::min({style.radius, rect.width / 2, rect.height / 2});
  if (style.shadow > 0) {
    // Only the strip that peeps out below is painted; the box hides the rest.
    const float height = std::min(rect.height, 2 * radius + 2 * style.shadow);
    painter.DrawShape({rect.x, rect.y - style.shadow, rect.width, height},
                      {.radius = radius, .fill = style.shadow_color});
  }
  Rect face = rect;
  if (style.edge > 0) {
    painter.DrawShape(rect, {radius, style.edge_color, style.border, style.border_color});
    // The face covers the body except for the border and a strip of the edge colour; its smaller
    // radius keeps its rounding parallel to the outer one.
    face = Inset(rect, {style.border, style.border + style.edge, style.border, style.border});
    painter.DrawShape(face, {std::max(0.f, radius - style.border), style.fill});
  } else {
    painter.DrawShape(rect, {radius, style.fill, style.border, style.border_color});
    face = Inset(rect, style.border);
  }
  if (style.gloss > 0) {
    // Both grow with the face up to a limit: a height of 50 gives 12 and 4, while 200 gives 26 and
    // 8.
    const float height = std::min(face.height * 0.24f, 26.f);
    const float gap = std::min(face.height * 0.08f, 8.f);
    // Where the ends are fully round, the radius being half the height, the gloss keeps further
    // away from them.
    const float side = std::max(radius * (2 * radius < rect.height ? 0.45f : 0.7f), gap);
    painter.DrawShape({face.x + side, face.Max().y - gap - height, face.width - 2 * side, height},
                      {height, WithAlpha(kWhite, style.gloss)});
  }
}

void FadeGroup::Affect(CanvasState& state) const {
  // Multiplied, so nested groups fade together; likewise a group cannot turn taps back on once the
  // state has them off. `interactable` is not applied here, since Selectable looks it up itself.
  state.tint.a *= Clamp01(alpha);
  state.takes_taps &= takes_taps;
}

}  // namespace marl
