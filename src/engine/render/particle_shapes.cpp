/*
 * Draws small white or grey pictures for particles from formulas, one for each shape, when first
 * asked for. Distance describes a shape by how far a point lies from its edge, Paint turns that
 * into tone and alpha, and ParticleTexture runs it over a square bitmap and keeps the result.
 */
#include "engine/render/particle_shapes.h"

namespace marl {
namespace {

constexpr int kSide = 96;

// Clamping holds the nearest point between the ends: for (2, 1) and a segment from (0, 0) to (1,
// 0) it is (1, 0). The ends must differ, or this divides by zero.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
  return glm::distance(p, a + (b - a) * Clamp01(glm::dot(p - a, b - a) / SqrMagnitude(b - a)));
}

// Positive to the right of the line from a to b.
float PastLine(Vec2 p, Vec2 a, Vec2 b) { return glm::dot(p - a, glm::normalize(Vec2(b.y - a.y, a.x - b.x))); }

// Roughly the distance to the shape's edge, negative inside, for a point within -1..1. All but the Z are symmetric.
float Distance(ParticleShape shape, Vec2 point) {
  // Folding x lets the right half describe both. Below, min joins areas and max keeps their
  // overlap.
  const Vec2 p(std::abs(point.x), point.y);
  const float radius = glm::length(p);
  switch (shape) {
    case ParticleShape::kPuff:
      return std::min({glm::distance(p, {0, 0.25f}) - 0.58f, glm::distance(p, {0.45f, -0.1f}) - 0.47f,
                       glm::distance(p, {0, -0.3f}) - 0.48f});
    case ParticleShape::kStar: {
      // Folds the circle into fifths, giving 0 at a tip and 36 degrees at a notch, so one edge
      // serves all ten. Cutting at radius 0.93 blunts the tips.
      const float angle = std::abs(std::fmod(std::atan2(p.x, p.y) + kPi / 5, 2 * kPi / 5) - kPi / 5);
      return std::max(PastLine(radius * Vec2(std::sin(angle), std::cos(angle)), {0.31f, 0.43f}, {0, 1.02f}),
                      radius - 0.93f);
    }
    case ParticleShape::kSparkle: return (std::sqrt(p.x) + std::sqrt(std::abs(p.y)) - 1) * 0.5f;
    case ParticleShape::kHeart:
      return std::min(glm::distance(p, {0.42f, 0.3f}) - 0.5f,
                      std::max(PastLine(p, {0, -0.86f}, {0.78f, -0.05f}), p.y + 0.05f - (0.78f - p.x) * 0.6f));
    case ParticleShape::kSquare: return std::max(p.x - 0.8f, std::abs(p.y) - 0.55f);
    case ParticleShape::kRing: return std::abs(radius - 0.82f) - 0.1f;
    // One circle left of the centre, mirrored by the fold, leaves the lens where both overlap.
    case ParticleShape::kPetal: return glm::distance(p, {-0.6f, 0}) - 1.1f;
    case ParticleShape::kDrop:
      return std::min(glm::distance(p, {0, -0.35f}) - 0.56f,
                      std::max(PastLine(p, {0.5f, -0.1f}, {0, 0.92f}), -0.1f - p.y));
    case ParticleShape::kLetterZ: {
      const Vec2 corner(0.55f, 0.65f);
      return std::min({ToSegment(point, {-corner.x, corner.y}, corner), ToSegment(point, corner, -corner),
                       ToSegment(point, -corner, {corner.x, -corner.y})}) -
             0.2f;
    }
    default: return radius - 0.92f;
  }
}

Color Paint(ParticleShape shape, Vec2 point) {
  // The glow has no edge: halfway out its alpha is 0.75 cubed, about 0.42.
  if (shape == ParticleShape::kGlow) return WithAlpha(kWhite, std::pow(Clamp01(1 - SqrMagnitude(point)), 3.f));
  const float distance = Distance(shape, point);
  // A darker rim lets the emblems stand out on any ground, like the outline of everything else.
  const bool rimmed = shape == ParticleShape::kStar || shape == ParticleShape::kHeart ||
                      shape == ParticleShape::kDrop || shape == ParticleShape::kLetterZ;
  const float tone = rimmed ? Lerp(1.f, 0.68f, InverseLerp(-0.1f, -0.07f, distance)) : 1;
  // A pixel is 1/48 wide here, so alpha falls from 1 to 0 across one pixel, with 0.5 on the edge.
  return {Vec3(tone), Clamp01(0.5f - distance * kSide / 2)};
}

}  // namespace

const TexturePtr& ParticleTexture(ParticleShape shape) {
  static std::map<ParticleShape, TexturePtr> textures;
  TexturePtr& texture = textures[shape];
  if (texture) return texture;
  Bitmap bitmap(kSide, kSide);
  // Samples pixel centres, so x runs from about -0.99 to 0.99. Flipping y puts the shape's top in
  // row 0.
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      bitmap.SetPixel(x, y, Paint(shape, (Vec2(x, kSide - 1 - y) + 0.5f) / (kSide / 2.f) - 1.f));
  }
  return texture = Texture::Create(std::move(bitmap));
}

}  // namespace marl
