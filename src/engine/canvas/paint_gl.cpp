/*
 * Uploads the vertices of all batches in one go and draws each batch with a single call. For each
 * batch, Apply binds the texture or glyph page, picks the program and sets the scissor before the
 * draw. The fragment shaders work out edge coverage from distances measured in pixels and scale
 * all four channels by it, which fits the premultiplied colours that Painter packs. Programs,
 * glyph textures and the index buffer are made when first needed and kept for later frames.
 */
#include "engine/canvas/paint_gl.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <map>

#include "engine/canvas/fonts.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"

namespace marl {
namespace {

// Positions arrive in clip space, so no matrix uniform is needed and elements with different
// transforms can share a draw call. Only v_uv varies across a quad; the flat values are equal at
// its four corners. For shapes, a_uv.xy is the offset from the middle and a_uv.zw half the size
// less the radius.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_uv;
layout(location = 2) in vec2 a_shape;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_border_color;
out vec2 v_uv;
flat out vec4 v_shape;
flat out vec4 v_color;
flat out vec4 v_border_color;
void main() {
  gl_Position = a_position;
  v_uv = a_uv.xy;
  v_shape = vec4(a_shape, a_uv.zw);
  v_color = a_color;
  v_border_color = a_border_color;
})";

// KIND follows Painter::Kind. Each kind is a program of its own, since the software renderer pays
// for every branch of a shader at every pixel.
constexpr const char* kFragmentShader = R"(
in vec2 v_uv;
flat in vec4 v_shape;
flat in vec4 v_color;
flat in vec4 v_border_color;
uniform sampler2D u_texture;
uniform vec4 u_clip;  // centre, and half the size less the radius
uniform float u_clip_radius;
out vec4 o_color;

float RoundedDistance(vec2 offset, vec2 inner, float radius) {
  vec2 q = abs(offset) - inner;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float PerPixel() { return inversesqrt(0.5 * (dot(dFdx(v_uv), dFdx(v_uv)) + dot(dFdy(v_uv), dFdy(v_uv)))); }

void main() {
#if KIND == 0
  o_color = v_color;
#elif KIND == 1
  o_color = texture(u_texture, v_uv, -0.5) * v_color;
#elif KIND == 2
  float pixels = PerPixel();
  float d = RoundedDistance(v_uv, v_shape.zw, v_shape.x) * pixels;
  o_color = mix(v_border_color, v_color, clamp(0.5 - d - v_shape.y * pixels, 0.0, 1.0)) * clamp(0.5 - d, 0.0, 1.0);
#else
  float d = (textureLod(u_texture, v_uv, 0.0).r - v_shape.x) * FIELD_RANGE * PerPixel();
  o_color = v_color * clamp(0.5 + d, 0.0, 1.0);
#endif
#if ROUND_CLIP
  o_color *= clamp(0.5 - RoundedDistance(gl_FragCoord.xy - u_clip.xy, u_clip.zw, u_clip_radius), 0.0, 1.0);
#endif
})";

class Device {
 public:
  Device() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array records the index buffer binding and the attribute pointers, so it must be
    // bound before them.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto attribute = [](int location, int count, GLenum type, size_t offset) {
      // Types other than float are normalised, so colour bytes from 0 to 255 reach the shader as 0
      // to 1. The locations must match those in the vertex shader.
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Painter::Vertex), AsPointer(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(Painter::Vertex, position));
    attribute(1, 4, GL_FLOAT, offsetof(Painter::Vertex, uv));
    attribute(2, 2, GL_FLOAT, offsetof(Painter::Vertex, shape));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, border_color));
  }

  void Draw(std::span<const Painter::Batch> batches) {
    staged_.clear();
    for (const Painter::Batch& batch : batches)
      staged_.insert(staged_.end(), batch.vertices.begin(), batch.vertices.end());
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(staged_).size_bytes(), staged_.data(), GL_STREAM_DRAW);
    // Needs array_ bound, because the upload goes to the index buffer recorded there.
    ReserveQuads(staged_.size() / 4);

    // All batches read from the one index buffer, six indices per four vertices. After a batch of
    // two quads the next starts at index 12, byte 48.
    size_t first_index = 0;
    for (const Painter::Batch& batch : batches) {
      Apply(batch.state);
      const size_t count = batch.vertices.size() / 4 * 6;
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     AsPointer(first_index * sizeof(uint32_t)));
      first_index += count;
    }
    // Keeps index buffers that other code binds later from being recorded in this array.
    glBindVertexArray(0);
  }

 private:
  // The GL copy of a glyph page, with the version of the texels last uploaded to it.
  struct PageTexture {
    GLuint handle = 0;
    int version = -1;
  };

  // With a buffer bound, GL reads its pointer arguments as byte offsets.
  static const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }  // NOLINT

  // The pattern is the same for any content, so it is rebuilt only to grow, and to twice the need:
  // asking for 100 quads makes 200, and a later 150 uploads nothing. Quad 1 gets 4, 5, 6, 4, 6, 7,
  // which relies on corners that run around the quad.
  void ReserveQuads(size_t count) {
    if (count <= quad_capacity_) return;
    quad_capacity_ = count * 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < quad_capacity_; ++quad)
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  }

  void Apply(const Painter::State& state) {
    if (state.texture) state.texture->Bind(0);
    if (state.kind == Painter::Kind::kGlyph) BindGlyphPage(state.glyph_page);
    const Painter::Clip& clip = state.clip;
    // A clip without a radius needs just the scissor below, so it gets the program without the
    // rounding test.
    GlProgram& program = ProgramFor(state.kind, clip.radius > 0);
    // Uniforms are written to the program in use, so this precedes Set.
    program.Use();
    if (clip.radius > 0) {
      program.Set("u_clip", Vec4(clip.rounded.Center(), clip.rounded.Size() / 2.f - clip.radius));
      program.Set("u_clip_radius", clip.radius);
    }
    // Rounding both edges, not the size, makes clips that share an edge meet on the same pixel:
    // 10.4 to 20.6 becomes 10 to 21.
    const glm::ivec2 min = glm::round(clip.bounds.Min()), max = glm::round(clip.bounds.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  }

  // Compiles a program at the first request for its pair of kind and clip. FIELD_RANGE is the
  // width of the glyph distance field in uv units; multiplied by the pixels per uv unit, it turns
  // a difference between field values into pixels.
  GlProgram& ProgramFor(Painter::Kind kind, bool round_clip) {
    auto& program = programs_[{kind, round_clip}];
    if (!program) {
      program = std::make_unique<GlProgram>(
          kVertexShader, kFragmentShader,
          fmt::format("#define KIND {}\n#define ROUND_CLIP {:d}\n#define FIELD_RANGE {:f}\n", static_cast<int>(kind),
                      round_clip, 2.f * fonts::kSpreadTexels / fonts::kPageSize));
    }
    return *program;
  }

  void BindGlyphPage(int index) {
    PageTexture& texture = pages_[index];
    const fonts::Page& page = fonts::PageAt(index);
    if (!texture.handle) glGenTextures(1, &texture.handle);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.handle);
    // Stores the new version and compares the old one in a single step, so an unchanged page is
    // not uploaded again. The bind above must come before this return, as the draw needs the
    // texture either way.
    if (std::exchange(texture.version, page.version) == page.version) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, fonts::kPageSize, fonts::kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.texels.data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  GLuint array_ = 0, vertices_ = 0, indices_ = 0;
  size_t quad_capacity_ = 0;
  std::vector<Painter::Vertex> staged_;
  std::map<std::pair<Painter::Kind, bool>, std::unique_ptr<GlProgram>> programs_;
  std::map<int, PageTexture> pages_;
};

}  // namespace

void DrawBatches(const Painter& painter) {
  if (painter.Batches().empty()) return;
  // Built at the first call that has something to draw, so a GL context must be current by then.
  static Device device;
  device.Draw(painter.Batches());
}

}  // namespace marl
