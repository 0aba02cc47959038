/*
 * Builds the GL programs for surfaces from one vertex and one fragment source, which #define lines
 * switch between variants. FindShader maps a shader's name to its row of features, and
 * SurfaceProgram turns feature bits into a program. The vertex stage first deforms and places the
 * mesh, by bounce, bones or sway, and then either swells it for HULL and HALO, flattens it onto
 * the ground for SHADOW, or works out its light. It passes on two colours, lit and shade, for the
 * fragment stage to choose between.
 */
#include "engine/render/shaders.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace marl {
namespace {

// A row gives only the features that belong to the look itself. Skinning, hull, shadow and halo
// appear in none of them, so they have to be added to the bits before SurfaceProgram is called; so
// does texturing, except for the page curl. The bounce keeps the volume: with a bounce of 0.1 the
// height goes from 0.9 to 1.1 times its own, and x and z are divided by the square root of that.
constexpr ShaderInfo kShaders[] = {
    {.name = shader::kToon, .features = kShaded, .sunlit = true},
    {.name = shader::kToonTransparent, .features = kShaded, .sunlit = true, .transparent = true},
    {.name = shader::kLightBulb, .features = kShaded | kGlowing, .sunlit = true},
    {.name = shader::kSway, .features = kShaded | kSwaying, .sunlit = true},
    {.name = shader::kBounce, .features = kShaded | kBouncing, .sunlit = true},
    {.name = shader::kFlat, .sunlit = true},
    {.name = shader::kUnlit},
    {.name = shader::kUnlitTransparent, .transparent = true},
    {.name = shader::kAdditive, .transparent = true, .additive = true},
    {.name = shader::kGradient, .features = kGraded},
    {.name = shader::kPageCurl, .features = kCurling | kTextured},
};

// In the order of ShaderFeature.
constexpr std::string_view kFeatureNames[] = {"SHADED", "TEXTURED", "SKINNED", "SWAYING", "BOUNCING", "GLOWING",
                                              "GRADED", "CURLING",  "HULL",    "SHADOW",  "HALO"};

// Whatever can be worked out for each vertex is: a software renderer pays dearly for every step of a pixel.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in float flatness;
layout(location = 7) in vec3 hull;

uniform mat4 view_projection, model, normal_matrix;
uniform vec4 tint, tiling, top_color, bottom_color;
uniform vec3 to_sun, highlight, sky, equator, ground, sway;
uniform vec3 shadow_plane;  // slide along x and z for each unit of height; the plane's height
uniform vec2 width;         // of the outline in world units: constant, and for each unit of distance
uniform vec2 span;          // the mesh's lowest y, and 1 / its height
uniform float bounce, time;
#ifdef SKINNED
uniform vec4 bones[3 * MAX_BONES];
#endif
out vec4 lit, shade;
out vec2 coord;

void main() {
  vec4 local = vec4(position, 1.0);
#ifdef BOUNCING
  float hop = abs(sin(time * 4.0 + model[3].x * 1.7 + model[3].z * 2.3));
  float stretch = 1.0 + bounce * (hop * 2.0 - 1.0);
  local.xz /= sqrt(stretch);
  local.y = span.x + (local.y - span.x) * stretch + bounce * hop * hop / span.y;
#endif
#ifdef SKINNED
  ivec4 j = ivec4(joints) * 3;
  mat3x4 skin = mat3x4(bones[j.x], bones[j.x + 1], bones[j.x + 2]) * weights.x +
                mat3x4(bones[j.y], bones[j.y + 1], bones[j.y + 2]) * weights.y +
                mat3x4(bones[j.z], bones[j.z + 1], bones[j.z + 2]) * weights.z +
                mat3x4(bones[j.w], bones[j.w + 1], bones[j.w + 2]) * weights.w;
  vec3 world = local * skin / dot(weights, vec4(1.0));
  vec3 facing = vec4(normal, 0.0) * skin;
  vec3 swell = vec4(hull, 0.0) * skin;
#else
  vec3 world = (model * local).xyz;
  vec3 facing = mat3(normal_matrix) * normal;
  vec3 swell = mat3(model) * hull;
#endif
#ifdef SWAYING
  world += sway * (position.y - span.x) * span.y;
#endif

#if defined(HULL)
  float wanted = width.x + width.y * (view_projection * vec4(world, 1.0)).w;
  world += swell * min(1.0, wanted * inversesqrt(dot(swell, swell) + 1e-12));
#elif defined(HALO)
  float reach = length(swell) + 1e-6;
  world += swell * min(12.0, width.x / reach);
  lit = tint * pow(max(dot(swell, to_sun) / reach, 0.0), 4.0);
#elif defined(SHADOW)
  world.xz += shadow_plane.xy * max(world.y - shadow_plane.z, 0.0);
  world.y = shadow_plane.z;
#else
  lit = color * tint;
  lit.rgb *= color.a;
#ifdef GRADED
  lit *= mix(bottom_color, top_color, (position.y - span.x) * span.y);
#endif
#ifdef SHADED
  facing = normalize(facing);
  vec3 ambient = mix(equator, facing.y > 0.0 ? sky : ground, abs(facing.y));
  shade = vec4(lit.rgb * mix(ambient, vec3(1.0), flatness), (dot(facing, to_sun) - 0.07) * 8.0);
  lit.rgb *= mix(highlight * (1.0 + 0.06 * max(facing.y, 0.0)), vec3(1.0), flatness);
#endif
#ifdef GLOWING
  lit.rgb = mix(lit.rgb, top_color.rgb * lit.a, top_color.a);
  shade.rgb = mix(shade.rgb, top_color.rgb * lit.a, top_color.a);
#endif
  coord = uv * tiling.xy + tiling.zw;
#endif
  gl_Position = view_projection * vec4(world, 1.0);
}
)";

// Colours are premultiplied by alpha, so a layer goes over another as top + bottom * (1 - alpha).
// The toon edge is clamped for each pixel to keep it narrow: a sun cosine of 0.07 is full shade
// and 0.195 full light. In Curl, lift is 0 at both ends of the turn and 1 halfway, so roll and
// shadows fade out at rest, and the 1e-4 keeps the division by radius valid there. Its textures
// are read with textureLod because automatic mip levels are undefined after the early returns.
constexpr const char* kFragment = R"(
uniform sampler2D main_texture, back_texture;
uniform vec4 fill;
uniform float turn;
in vec4 lit, shade;
in vec2 coord;
out vec4 pixel;

#ifdef CURLING
// The right page of the front spread rolls over a slanting cylinder, showing the back spread's left page.
vec4 Curl() {
  const float kPi = 3.14159265;
  const vec2 kPage = vec2(0.5, 0.28);
  vec2 p = (coord - 0.5) * kPage * 2.0;
  if (turn <= 0.0) return textureLod(main_texture, coord, 0.0);
  float lift = sin(kPi * min(turn, 1.0));
  float radius = 0.055 * lift + 1e-4, slant = 0.3 * lift * (1.0 - turn);
  vec2 across = vec2(cos(slant), -sin(slant));
  float past = dot(p - vec2(kPage.x * (1.0 - turn) * (1.0 - 0.5 * lift), 0.0), across);
  vec4 under = p.x > 0.0 && past > 0.0 ? textureLod(back_texture, coord, 0.0) : textureLod(main_texture, coord, 0.0);
  if (past > radius) return vec4(under.rgb * (1.0 - 0.35 * lift * exp((radius - past) * 22.0)), under.a);

  float angle = asin(clamp(past / radius, 0.0, 1.0));
  vec2 foot = p - across * past;
  vec2 over = foot + across * (radius * (kPi - angle) - min(past, 0.0));
  if (past > 0.0) {
    vec2 rising = foot + across * radius * angle;
    under.rgb *= 1.0 - 0.35 * lift;
    vec4 face = textureLod(main_texture, rising / kPage * 0.5 + 0.5, 0.0);
    face.rgb *= 1.0 - 0.22 * angle;
    if (all(lessThan(abs(rising), kPage))) under = face + under * (1.0 - face.a);
  }
  float outside = max(max(over.x - kPage.x, -over.x), abs(over.y) - kPage.y);
  if (past <= 0.0) under.rgb *= 1.0 - 0.3 * lift * exp(-max(outside, 0.0) * 45.0);
  vec4 sheet = textureLod(back_texture, vec2(-over.x, over.y) / kPage * 0.5 + 0.5, 0.0);
  sheet.rgb *= 1.0 - 0.12 * angle * angle;
  sheet *= clamp(0.5 - outside * 900.0, 0.0, 1.0);
  return sheet + under * (1.0 - sheet.a);
}
#endif

void main() {
#if defined(HULL) || defined(SHADOW)
  pixel = fill;
#else
  pixel = lit;
#ifdef SHADED
  pixel.rgb = mix(shade.rgb, lit.rgb, clamp(shade.a, 0.0, 1.0));
#endif
#if defined(CURLING)
  pixel *= Curl();
#elif defined(TEXTURED)
  pixel *= texture(main_texture, coord);
#endif
#endif
}
)";

}  // namespace

// An unknown name gives null. The pointer otherwise leads into the constant table, so it stays
// valid and is not to be freed.
const ShaderInfo* FindShader(std::string_view name) {
  const auto* found = std::ranges::find(kShaders, name, &ShaderInfo::name);
  return found == std::end(kShaders) ? nullptr : found;
}

// Each mix of features is built at its first use and kept until the program ends. The map never
// moves its entries, so a returned reference stays valid while further programs are added.
GlProgram& SurfaceProgram(unsigned features) {
  static std::map<unsigned, GlProgram> programs;
  if (const auto known = programs.find(features); known != programs.end()) return known->second;
  // The shader's bone array gets its size from the mesh's own limit, at three rows a bone, so the
  // two cannot drift apart.
  std::string prelude = fmt::format("#define MAX_BONES {}\n", Mesh::kMaxBones);
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    // Bit 0 is the first name: features of 5 define SHADED and SKINNED. A new feature needs its
    // name at the matching place, or every later bit would switch on the wrong code.
    if (features >> bit & 1) prelude += fmt::format("#define {}\n", kFeatureNames[bit]);
  }
  return programs.try_emplace(features, kVertex, kFragment, prelude).first->second;
}

}  // namespace marl
