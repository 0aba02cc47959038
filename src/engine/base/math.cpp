/*
 * Reads colours and does the angle, rotation and box arithmetic that is too long for the header.
 * Angles are in degrees outside and radians inside, and WrapDegrees brings results back into one
 * turn. The rotations rest on matrices whose columns are the turned right, up and forward axes.
 */
#include "engine/base/math.h"

#include <charconv>
#include <utility>

namespace marl {

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
      {"red", 0xff0000},    {"green", 0x008000}, {"blue", 0x0000ff}, {"yellow", 0xffff00}, {"orange", 0xffa500},
      {"purple", 0x800080}, {"brown", 0xa52a2a}, {"grey", 0x808080}, {"white", 0xffffff},  {"black", 0x000000}};
  for (auto [name, hex] : kNames) {
    if (text == name) return Rgb(hex);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
  if (digits == 0) return std::nullopt;
  // Starts opaque, so that the forms without an alpha digit keep alpha 1.
  Color color = kWhite;
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit is divided by 15, which equals doubling it: 8 / 15 is the same as 0x88 / 255.
    color[i] = value / (digits == 1 ? 15.f : 255.f);
  }
  return color;
}

float WrapDegrees(float degrees) {
  // -90 gives a floor of -1 and so 270; 725 gives 2 and so 5.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // Rounding noise just below zero must not read back as a full turn.
  return wrapped > 360 - 1e-3f ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, wrapped to 20. The way back wraps to 340 and becomes -20.
  const float delta = WrapDegrees(to - from);
  return delta > 180 ? delta - 360 : delta;
}

// Neither vector needs unit length, since both arguments of atan2 grow alike. Unlike an arccosine,
// this stays precise for nearly parallel vectors.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  // Yaw and roll then turn about the same line, so roll is set to 0 and yaw, read from the right
  // axis, takes the whole turn.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};  // looking straight up or down
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With up parallel to forward the cross product vanishes, so another up is chosen. Looking
  // straight up uses -Z, which keeps +X as the right.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward * -z.y + kUp * z.x : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotateTowards(Quat from, Quat to, float max_degrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The minimum
  // keeps rounding above 1 from making acos return NaN.
  const float degrees = glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(from, to)))));
  return degrees <= max_degrees ? to : Slerp(from, to, max_degrees / degrees);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 reach(0);
  // Adds up how far each turned axis can reach. Extents (2, 1, 1) turned 90 degrees about Y give
  // (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
  return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace marl
