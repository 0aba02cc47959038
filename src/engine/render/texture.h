// Pictures for drawing. They reach the GPU at their first use, where alpha is premultiplied and uv (0, 0) is the
// bottom left corner.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace marl {

class Texture;
class RenderTexture;
using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

struct TextureOptions {
  bool repeat = false;
  bool mipmaps = true;
};

class Texture {
 public:
  static TexturePtr Create(Bitmap bitmap, TextureOptions options = {});
  // From PNG or JPEG bytes; null when they are damaged.
  static TexturePtr Decode(std::string_view bytes, TextureOptions options = {});
  // The same for our own content: only the header is read until the texture is drawn.
  static TexturePtr DecodeLater(std::string bytes, TextureOptions options = {});
  static const TexturePtr& White();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vec2 Size() const { return size_; }
  void SetRepeat(bool repeat);

  Bitmap Read();  // its pixels, wherever they are by now
  void Bind(int unit = 0);

  std::string name;

 protected:
  Texture(glm::ivec2 size, TextureOptions options) : size_(size), options_(options) {}
  unsigned Handle();

 private:
  void Upload();

  glm::ivec2 size_;
  TextureOptions options_;
  std::string encoded_;
  Bitmap pixels_;
  unsigned handle_ = 0;
  bool wrap_is_set_ = false;
};

// A texture that cameras draw into. It has depth and stencil, and starts out transparent.
class RenderTexture : public Texture {
 public:
  static RenderTexturePtr Create(int width, int height);
  ~RenderTexture() override;

  // For the renderer: directs drawing here. Smooth drawing is multisampled and shows only after Resolve.
  void BindTarget(bool smooth);
  void Resolve();

 private:
  struct Target {
    unsigned framebuffer = 0, color = 0, depth = 0;
  };

  using Texture::Texture;
  unsigned Framebuffer(bool smooth);

  Target plain_, smooth_;
};

}  // namespace marl
