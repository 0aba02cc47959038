// Vectors, rotations, colours and simple shapes. Space is left-handed: Y up, +Z forward, +X right.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace marl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1, not premultiplied

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kUp{0, 1, 0}, kRight{1, 0, 0}, kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

// Colours
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic name such as "red".
std::optional<Color> ParseColor(std::string_view text);

// Numbers
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float SqrMagnitude(Vec3 v) { return glm::dot(v, v); }
inline float SqrMagnitude(Vec2 v) { return glm::dot(v, v); }
// The zero vector stays zero.
template <class V>
V Normalized(V v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}
template <class T>
T MoveTowards(T from, T to, float max_step) {
  const float distance = glm::distance(from, to);
  return distance <= max_step ? to : from + (to - from) * (max_step / distance);
}

// Angles, in degrees. Euler angles apply Z, then X, then Y; positive yaw turns clockwise seen from above.
float WrapDegrees(float degrees);        // into 0..360
float DeltaAngle(float from, float to);  // the shortest turn, -180..180
float Angle(Vec3 a, Vec3 b);
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
Vec3 EulerAngles(Quat rotation);  // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }
Quat RotateTowards(Quat from, Quat to, float max_degrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// (x, y) is the corner with the least coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 center{0}, extents{0};

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }
  bool Contains(Vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
  // The box that holds this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace marl
