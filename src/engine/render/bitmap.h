// A picture in memory: 8-bit RGBA, straight alpha, top row first. Safe to use on worker threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace marl {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  // Files. Decode takes PNG or JPEG from any source and gives nothing for bytes that are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<glm::ivec2> DecodeSize(std::string_view bytes);  // reads the header only
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 85) const;
  void SavePng(const std::filesystem::path& file) const;  // throws when it cannot be written

  // Pixels; y counts from the top.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  uint8_t* Data() { return pixels_.data(); }
  const uint8_t* Data() const { return pixels_.data(); }
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  // The part inside a rectangle whose y counts from the BOTTOM, as on the screen.
  Bitmap Cropped(Rect area) const;
  void FlipVertically();

 private:
  size_t Offset(int x, int y) const;

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace marl
