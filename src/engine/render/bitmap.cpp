/*
 * Stores pictures as tightly packed RGBA bytes and converts them from and to PNG and JPEG through
 * the stb libraries. Decode passes through DecodeSize first, so format and dimensions are checked
 * before memory is claimed for the pixels. Pixel access, cropping and flipping find their bytes
 * through Offset, which throws outside the picture; loops over rows therefore skip empty pictures.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <fstream>

namespace marl {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;  // a few bytes from the network must not claim gigabytes

// stb may deliver the output in several pieces; `text` is the std::string that gathers them.
void Append(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

const stbi_uc* Unsigned(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t{kChannels} * width_ * height_) {
  if (fill == kClear || Empty()) return;
  SetPixel(0, 0, fill);
  // Each byte repeats the one four places back, so the first pixel spreads through the whole
  // picture. This works only from front to back.
  for (size_t i = kChannels; i < pixels_.size(); ++i) pixels_[i] = pixels_[i - kChannels];
}

std::optional<glm::ivec2> Bitmap::DecodeSize(std::string_view bytes) {
  // stb reads other formats too; the signatures restrict it to PNG and JPEG. It takes lengths as
  // int, hence the INT_MAX test.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  glm::ivec2 size{0};
  if (bytes.size() > INT_MAX ||
      !stbi_info_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) ||
      std::max(size.x, size.y) > kLargestSide) {
    return std::nullopt;
  }
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!DecodeSize(bytes)) return std::nullopt;
  Bitmap bitmap;
  // Frees stb's buffer on every way out, even if the copy below throws. Asking for kChannels gives
  // RGBA whatever the file holds.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &bitmap.width_, &bitmap.height_, nullptr,
                            kChannels),
      stbi_image_free);
  if (!data) return std::nullopt;
  bitmap.pixels_.assign(data.get(), data.get() + size_t{kChannels} * bitmap.width_ * bitmap.height_);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  if (!Empty()) stbi_write_png_to_func(Append, &bytes, width_, height_, kChannels, Data(), width_ * kChannels);
  return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  std::string bytes;
  // JPEG has no transparency: stb ignores the alpha channel.
  if (!Empty()) stbi_write_jpg_to_func(Append, &bytes, width_, height_, kChannels, Data(), quality);
  return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  stream << EncodePng();
  // Closing writes out what is still buffered, so a full disk may show only now; the test must
  // come after.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

size_t Bitmap::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return (static_cast<size_t>(y) * width_ + x) * kChannels;
}

Color Bitmap::Pixel(int x, int y) const {
  const uint8_t* pixel = &pixels_[Offset(x, y)];
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void Bitmap::SetPixel(int x, int y, Color color) {
  uint8_t* pixel = &pixels_[Offset(x, y)];
  // Rounds to the nearest step, so 0.5 becomes 128, and a colour read by Pixel is stored back as
  // the same bytes.
  for (int i = 0; i < kChannels; ++i) pixel[i] = static_cast<uint8_t>(std::lround(Clamp01(color[i]) * 255));
}

Bitmap Bitmap::Cropped(Rect area) const {
  const Vec2 size(width_, height_);
  const glm::ivec2 low = glm::clamp(glm::round(area.Min()), Vec2(0), size);
  const glm::ivec2 high = glm::clamp(glm::round(area.Max()), Vec2(0), size);
  Bitmap part(high.x - low.x, high.y - low.y);
  for (int y = 0; y < part.height_ && !part.Empty(); ++y) {
    // Turns the bottom-based rectangle into top-based rows: with height 100 and y from 10 to 30,
    // copying starts at row 70 and ends at row 89. Whatever lies outside the picture was clamped
    // away.
    std::copy_n(&pixels_[Offset(low.x, height_ - high.y + y)], part.width_ * kChannels,
                &part.pixels_[part.Offset(0, y)]);
  }
  return part;
}

void Bitmap::FlipVertically() {
  // Stops at the middle: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height_ / 2 && !Empty(); ++y) {
    uint8_t* row = &pixels_[Offset(0, y)];
    std::swap_ranges(row, row + width_ * kChannels, &pixels_[Offset(0, height_ - 1 - y)]);
  }
}

}  // namespace marl
