/*
 * Turns rectangles, pictures and glyphs into clip-space quads and gathers them into as few batches
 * as the painting order allows. Begin starts a frame, SetElement sets the matrix, tint, greyness
 * and clip, and the Draw calls that follow use them. Those calls end in Add, which drops what the
 * clip hides and simplifies the clip where it can. BatchFor then finds a batch with an equal state
 * or opens another.
 */
#include "engine/canvas/painter.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>

#include "engine/canvas/fonts.h"

namespace marl {
namespace {

// Bounds the search through earlier batches that each new quad may cost.
constexpr size_t kLookBack = 12;
constexpr Vec3 kLuma{0.3f, 0.59f, 0.11f};
constexpr Vec3 kDarkestGrey{0.56f, 0.52f, 0.47f}, kLightestGrey{1, 0.98f, 0.94f};
constexpr float kGreyedPictureFade = 0.5f;
// Above this area a shape's middle is worth drawing with the plain shader.
constexpr float kLargeArea = 200 * 200;
// Room for the smoothed edge; covers one pixel down to a window 360 high.
constexpr float kFringe = 3;

Rect Union(const Rect& a, const Rect& b) { return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }

// Gives nothing when a corner has w of 0 or less, since dividing by it yields no usable pixel.
// Otherwise -1 to 1 maps onto the viewport: 0.5 in one 200 wide lands at 150.
std::optional<Rect> PixelBounds(const std::array<Vec4, 4>& corners, const Rect& viewport) {
  Vec2 min(1e9f), max(-1e9f);
  for (const Vec4& corner : corners) {
    if (corner.w <= 0) return std::nullopt;
    const Vec2 pixel = viewport.Min() + (Vec2(corner) / corner.w * 0.5f + 0.5f) * viewport.Size();
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return RectBetween(min, max);
}

// The same as multiplying by (x, y, 0, 1), so the matrix's third column drops out.
std::array<Vec4, 4> ToClipSpace(const Painter::Quad& quad, const Mat4& matrix) {
  std::array<Vec4, 4> corners{};
  for (size_t i = 0; i < 4; ++i)
    corners[i] = matrix[0] * quad[i].position.x + matrix[1] * quad[i].position.y + matrix[3];
  return corners;
}

}  // namespace

// The corners run around the rectangle, as the two triangles per quad in the index buffer require.
Painter::Quad Painter::MakeQuad(const Rect& rect, const Rect& uv) {
  return {{{rect.Min(), uv.Min()},
           {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}},
           {rect.Max(), uv.Max()},
           {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}}}};
}

std::optional<Rect> Painter::Project(const Rect& rect, const Mat4& local_to_clip, const Rect& viewport) {
  return PixelBounds(ToClipSpace(MakeQuad(rect), local_to_clip), viewport);
}

// Resets only the count, so the batches keep their memory for the next frame.
void Painter::Begin(const Rect& viewport) {
  viewport_ = viewport;
  used_ = 0;
}

void Painter::SetElement(const Mat4& local_to_clip, Color tint, float greyness, const Clip& clip) {
  greyness_ = greyness;
  matrix_ = local_to_clip;
  tint_ = tint;
  clip_ = clip;
  ++element_;
}

void Painter::DrawShape(const Rect& rect, const Shape& shape) {
  if (IsEmpty(rect)) return;
  const Vec2 half = rect.Size() / 2.f;
  // Limits the radius to half the shorter side: 50 on a box of 100 by 40 becomes 20, a pill.
  const float radius = std::min({shape.radius, half.x, half.y});
  // Without a border its colour equals the fill, so the shader's blend between the two shows no
  // rim.
  const Vertex model{.position = {},
                     .uv = {0, 0, half - radius},
                     .shape = {radius, shape.border},
                     .color = Pack(shape.fill),
                     .border_color = Pack(shape.border > 0 ? shape.border_color : shape.fill)};
  if (model.color == 0 && model.border_color == 0) return;
  // The uv holds offsets from the shape's middle, so each strip below measures its distance to the
  // same outline.
  const auto add = [&](Vec2 min, Vec2 max) {
    Add({.kind = Kind::kShape}, MakeQuad(RectBetween(min, max), RectBetween(min - rect.Center(), max - rect.Center())),
        model);
  };

  const Rect outer = Inset(rect, -kFringe);
  // A corner's arc cuts 0.3 radii off the diagonal.
  const Rect middle = Inset(rect, radius * 0.3f + shape.border + kFringe);
  if (IsEmpty(middle) || middle.width * middle.height < kLargeArea) return add(outer.Min(), outer.Max());
  // The four strips and the middle meet without overlapping, so a translucent fill is not blended
  // twice.
  add(outer.Min(), {outer.Max().x, middle.y});
  add({outer.x, middle.Max().y}, outer.Max());
  add({outer.x, middle.y}, {middle.x, middle.Max().y});
  add({middle.Max().x, middle.y}, {outer.Max().x, middle.Max().y});
  DrawQuad(MakeQuad(middle), nullptr, shape.fill);
}

void Painter::DrawQuad(const Quad& quad, Texture* texture, Color color) {
  // A tint cannot take the colour out of a picture, so a greyed one fades instead.
  if (texture) color.a *= 1 - kGreyedPictureFade * greyness_;
  if (const uint32_t packed = Pack(color))
    Add({.kind = texture ? Kind::kTextured : Kind::kPlain, .texture = texture}, quad, {{}, {}, {}, packed, 0});
}

void Painter::DrawGlyph(const Quad& quad, int page, Color color, float grow) {
  // The outline lies at 0.5 in the field. A positive `grow`, in ems, lowers the threshold and
  // fattens the glyph; at kSpreadTexels / kTexelsPerEm it reaches 0, the end of the field's range.
  const float edge = 0.5f - grow * fonts::kTexelsPerEm / (2 * fonts::kSpreadTexels);
  Add({.kind = Kind::kGlyph, .glyph_page = page}, quad, {{}, {}, {edge, 0}, Pack(color), 0});
}

uint32_t Painter::Pack(Color color) const {
  if (greyness_ > 0) {
    // Brightness picks a grey between the two limits: black gives the darkest and white the
    // lightest. The tint is applied afterwards and still colours the result.
    const Vec3 washed_out = glm::mix(kDarkestGrey, kLightestGrey, glm::dot(Vec3(color), kLuma));
    color = glm::mix(color, Color(washed_out, color.a), greyness_);
  }
  color = glm::clamp(color * tint_, 0.f, 1.f);
  // Premultiplied: red at alpha 0.5 packs as (0.5, 0, 0, 0.5). Full transparency packs to 0, which
  // DrawShape and DrawQuad test for.
  return glm::packUnorm4x8(Vec4(Vec3(color) * color.a, color.a));
}

void Painter::Add(State state, const Quad& quad, Vertex model) {
  const std::array<Vec4, 4> corners = ToClipSpace(quad, matrix_);
  // A quad whose bounds cannot be told counts as covering the viewport, so it is neither dropped
  // nor painted out of order.
  const Rect bounds = PixelBounds(corners, viewport_).value_or(viewport_);
  const Rect area = Intersection(bounds, clip_.bounds);
  if (IsEmpty(area)) return;

  state.clip = clip_;
  // What keeps clear of the round corners needs no test for them.
  const Rect safe = Inset(clip_.rounded, clip_.radius * 0.3f + 1);
  // Such a quad keeps only the plain bounds, which selects the simpler program and lets it share
  // batches with quads under no rounded clip.
  if (clip_.radius > 0 && bounds.x >= safe.x && bounds.y >= safe.y && bounds.Max().x <= safe.Max().x &&
      bounds.Max().y <= safe.Max().y)
    state.clip = {.bounds = clip_.bounds};

  Batch& batch = BatchFor(state, area);
  // The glyphs of one element share one area, which keeps the overlap test short for long texts.
  // The union may cover gaps and so prevent a join, but it cannot hide an overlap.
  if (batch.last_element == element_ && !batch.areas.empty() && state.kind == Kind::kGlyph) {
    batch.areas.back() = Union(batch.areas.back(), area);
  } else {
    batch.areas.push_back(area);
  }
  batch.last_element = element_;
  for (size_t i = 0; i < 4; ++i) {
    model.position = corners[i];
    model.uv.x = quad[i].uv.x;
    model.uv.y = quad[i].uv.y;
    batch.vertices.push_back(model);
  }
}

// A quad may join an earlier batch when nothing painted since then lies under it.
Painter::Batch& Painter::BatchFor(const State& state, const Rect& area) {
  // Goes from the newest batch back. An equal state is taken without an overlap test, since quads
  // within a batch paint in order. An overlap with a different batch ends the search, because
  // joining anything older would put the quad beneath it.
  for (size_t i = used_; i-- > 0 && used_ - i <= kLookBack;) {
    if (batches_[i].state == state) return batches_[i];
    if (std::ranges::any_of(batches_[i].areas, [&](const Rect& other) { return !IsEmpty(Intersection(area, other)); }))
      break;
  }
  // Batches left from earlier frames are reused, and a new one is added only when all are taken.
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state;
  batch.vertices.clear();
  batch.areas.clear();
  return batch;
}

}  // namespace marl
