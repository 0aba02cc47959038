// Collects what the elements of one canvas paint, and sorts it into as few draw calls as keep the
// picture the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace marl {

class Texture;

// Distances from the four sides of a rectangle.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}  // NOLINT(google-explicit-constructor)
  constexpr Insets(float sides, float top_and_bottom) : Insets(sides, top_and_bottom, sides, top_and_bottom) {}
  constexpr Insets(float left, float bottom, float right, float top)
      : left(left), bottom(bottom), right(right), top(top) {}
  Vec2 Total() const { return {left + right, bottom + top}; }
};

inline Rect Inset(const Rect& rect, const Insets& by) {
  return {rect.x + by.left, rect.y + by.bottom, rect.width - by.Total().x, rect.height - by.Total().y};
}
inline Rect RectBetween(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
// Width or height is not positive when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}
inline bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

class Painter {
 public:
  // ---- Painting, in the element's own units.
  struct Shape {
    float radius = 0;
    Color fill = kWhite;
    float border = 0;  // Lies inside the rectangle.
    Color border_color = kClear;
  };
  void DrawShape(const Rect& rect, const Shape& shape);

  struct Corner {
    Vec2 position, uv;
  };
  using Quad = std::array<Corner, 4>;
  static Quad MakeQuad(const Rect& rect, const Rect& uv = {0, 0, 1, 1});
  // Without a texture the quad is plain colour.
  void DrawQuad(const Quad& quad, Texture* texture, Color color = kWhite);
  // `grow` thickens the glyph by that many em.
  void DrawGlyph(const Quad& quad, int page, Color color, float grow);

  // ---- Driving it.
  struct Clip {
    Rect bounds;   // Pixels.
    Rect rounded;  // The innermost mask with round corners, if `radius` is not 0.
    float radius = 0;
    bool operator==(const Clip&) const = default;
  };
  void Begin(const Rect& viewport);
  // Sets the place, tint and clip of what is painted next.
  void SetElement(const Mat4& local_to_clip, Color tint, float greyness, const Clip& clip);
  // Pixel bounds of a rectangle of the element; none when it lies behind the camera.
  static std::optional<Rect> Project(const Rect& rect, const Mat4& local_to_clip, const Rect& viewport);

  enum class Kind { kPlain, kTextured, kShape, kGlyph };
  struct Vertex {
    Vec4 position;
    Vec4 uv;     // Shapes: offset from the centre, then half the size less the radius.
    Vec2 shape;  // Shapes: radius, border. Glyphs: the level of the edge.
    uint32_t color, border_color;
  };
  struct State {
    Kind kind = Kind::kPlain;
    Texture* texture = nullptr;
    int glyph_page = 0;
    Clip clip;
    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    std::vector<Vertex> vertices;  // Four for each quad.
    std::vector<Rect> areas;       // What it covers, in pixels.
    int last_element = 0;
  };
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

 private:
  void Add(State state, const Quad& quad, Vertex model);
  Batch& BatchFor(const State& state, const Rect& area);
  uint32_t Pack(Color color) const;

  std::vector<Batch> batches_;  // Kept between frames for their memory.
  size_t used_ = 0;
  Rect viewport_;
  Mat4 matrix_{1};
  Color tint_ = kWhite;
  float greyness_ = 0;
  Clip clip_;
  int element_ = 0;
};

}  // namespace marl
