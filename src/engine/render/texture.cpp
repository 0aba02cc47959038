/*
 * Pixels wait in main memory, decoded or still encoded, until the first Bind or render target
 * needs a GL handle; Upload then hands them to the GPU and drops the copy here. On the way it
 * flips the rows and multiplies colours by alpha, and Read undoes both when it has to fetch them
 * back. A render texture takes the same path without pixels, then hangs up to two framebuffers on
 * its handle: one draws straight into the texture, the other into multisampled buffers that
 * Resolve copies over. These calls leave their GL bindings changed.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace marl {
namespace {

constexpr int kSamples = 4;
constexpr int kLargePicture = 1 << 20;  // pixels

// Skips opaque pixels because both conversions used here would leave them as they are. Alpha is
// passed to `change` but never altered.
template <class F>
void ForTranslucentChannels(Bitmap& bitmap, F change) {
  uint8_t* const end = bitmap.Data() + size_t{4} * bitmap.Width() * bitmap.Height();
  for (uint8_t* pixel = bitmap.Data(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(change(pixel[i], pixel[3]));
  }
}

// Attaches to whatever framebuffer is bound, so the caller binds one first, and it must delete the
// returned buffer.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

TexturePtr Texture::Create(Bitmap bitmap, TextureOptions options) {
  // Keeps both sides at least 1 and `pixels_` filled, since an empty `pixels_` tells Upload and
  // Read that the picture is elsewhere.
  if (bitmap.Empty()) bitmap = Bitmap(1, 1);
  TexturePtr texture(new Texture({bitmap.Width(), bitmap.Height()}, options));
  texture->pixels_ = std::move(bitmap);
  return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, TextureOptions options) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? Create(std::move(*bitmap), options) : nullptr;
}

TexturePtr Texture::DecodeLater(std::string bytes, TextureOptions options) {
  const auto size = Bitmap::DecodeSize(bytes);
  if (!size) return nullptr;
  TexturePtr texture(new Texture(*size, options));
  texture->encoded_ = std::move(bytes);
  return texture;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = Create(Bitmap(1, 1, kWhite), {.mipmaps = false});
  return white;
}

Texture::~Texture() {
  if (handle_ && HasGl()) glDeleteTextures(1, &handle_);
}

void Texture::SetRepeat(bool repeat) {
  // Only the flag changes here; the next Bind makes the GL call, so this needs no GL context.
  if (std::exchange(options_.repeat, repeat) != repeat) wrap_is_set_ = false;
}

void Texture::Upload() {
  EnsureGl();
  if (!encoded_.empty()) {
    auto decoded = Bitmap::Decode(std::exchange(encoded_, {}));
    if (!decoded) LogError("the picture '{}' is damaged", name);
    pixels_ = decoded ? std::move(*decoded) : Bitmap(size_.x, size_.y);
  }
  Bitmap pixels = std::exchange(pixels_, {});
  pixels.FlipVertically();
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
  ForTranslucentChannels(pixels, [](int value, int alpha) { return (value * alpha + 127) / 255; });
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  // For a render texture this only reserves storage with undefined contents, which Framebuffer
  // clears.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.Empty() ? nullptr : pixels.Data());
  if (!pixels.Empty() && size_.x * size_.y > kLargePicture) {
    // The allocator would keep the room of an atlas for good, and cannot even reuse what a worker asked for.
    pixels = {};
    malloc_trim(0);
  }
  // The smaller levels are averaged from premultiplied colours, so the hidden colour of
  // transparent pixels does not bleed into edges.
  if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two levels would double the cost of every textured pixel on a software renderer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

unsigned Texture::Handle() {
  if (!handle_) Upload();
  return handle_;
}

void Texture::Bind(int unit) {
  EnsureGl();
  // Must come before Handle: a first use uploads, and that binds the texture on the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Handle());
  // Wrapping is stored in the texture object, so it is set once and again only after SetRepeat
  // changes it.
  if (!std::exchange(wrap_is_set_, true)) {
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

Bitmap Texture::Read() {
  if (!pixels_.Empty()) return pixels_;
  Bitmap bitmap(size_.x, size_.y);
  // Decodes without consuming `encoded_`, so a later upload still has its bytes.
  if (!handle_) return Bitmap::Decode(encoded_).value_or(bitmap);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  // A framebuffer is needed because GLES cannot read a texture directly. Only the read binding is
  // touched, so the current drawing target stays.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  glDeleteFramebuffers(1, &framebuffer);
  bitmap.FlipVertically();
  // Rounding loses a little: 200 at alpha 128 was stored as 100 and returns as 199. Colour above
  // its alpha is capped at 255.
  ForTranslucentChannels(bitmap, [](int value, int alpha) { return alpha ? std::min(255, value * 255 / alpha) : 0; });
  return bitmap;
}

RenderTexturePtr RenderTexture::Create(int width, int height) {
  // Mipmaps are built only at upload, so drawing would leave them out of date.
  return RenderTexturePtr(new RenderTexture(glm::max(glm::ivec2(width, height), 1), {.mipmaps = false}));
}

RenderTexture::~RenderTexture() {
  for (const Target& target : {plain_, smooth_}) {
    if (!target.framebuffer || !HasGl()) continue;
    // The plain target has no colour buffer, and GL ignores the 0. The base destructor deletes the
    // texture afterwards.
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
  }
}

unsigned RenderTexture::Framebuffer(bool smooth) {
  Target& target = smooth ? smooth_ : plain_;
  if (target.framebuffer) return target.framebuffer;
  const GLuint texture = Handle();
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  if (smooth) {
    target.color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, Size());
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  // Sample counts must match the colour attachment, or the framebuffer is incomplete.
  target.depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, smooth ? kSamples : 0, Size());
  // A scissor left on would confine the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearBufferfv(GL_COLOR, 0, &kClear.x);
  return target.framebuffer;
}

void RenderTexture::BindTarget(bool smooth) { glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(smooth)); }

void RenderTexture::Resolve() {
  const GLuint from = Framebuffer(true);
  // Binds for both drawing and reading, so the multisampled source has to be bound for reading
  // after it.
  BindTarget(false);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace marl
