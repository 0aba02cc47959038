// A pair of GLSL ES 3.00 shaders, compiled at first use. The version and precision lines are added here.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace marl {

class GlProgram {
 public:
  // `prelude` goes before both sources: the place for #define lines.
  GlProgram(std::string vertex, std::string fragment, std::string prelude = {});
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use();  // throws with the compiler's message

  // Uniforms of the program in use. Names that it lacks are passed over.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, const Mat4& value);
  void Set(std::string_view name, std::span<const Vec4> values);

 private:
  void Link();
  int Location(std::string_view name);

  std::string vertex_, fragment_, prelude_;
  unsigned handle_ = 0;
  std::map<std::string, int, std::less<>> locations_;
};

}  // namespace marl
