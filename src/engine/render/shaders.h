// The shaders that materials can name, and the programs made from them. Only the renderer needs this.
#pragma once

#include <string_view>

#include "engine/render/gl_program.h"

namespace marl {

// Each switches on one block of the surface program.
enum ShaderFeature : unsigned {
  kShaded = 1 << 0,  // two tones; such surfaces also have an outline and a shadow
  kTextured = 1 << 1,
  kSkinned = 1 << 2,
  kSwaying = 1 << 3,
  kBouncing = 1 << 4,
  kGlowing = 1 << 5,
  kGraded = 1 << 6,
  kCurling = 1 << 7,
  kHullPass = 1 << 8,
  kShadowPass = 1 << 9,
  kHaloPass = 1 << 10,
};

struct ShaderInfo {
  std::string_view name;
  unsigned features = 0;
  bool sunlit = false;
  bool transparent = false;
  bool additive = false;
};

const ShaderInfo* FindShader(std::string_view name);
GlProgram& SurfaceProgram(unsigned features);

}  // namespace marl
