/*
 * Renders SVG source with librsvg and Cairo into RGBA pixels with straight alpha. The size comes
 * from the document, while the scale and border come from a text search of the source, and the
 * scaled size is checked before the pixel buffer is allocated. Cairo draws directly into that
 * buffer, and a last pass rewrites each pixel in place. A failure to parse or draw becomes a
 * SourceError for the file.
 */
#include "tools/bake/sprite/svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 4000;

// The numbers in an attribute, of which librsvg knows nothing.
std::vector<double> Attribute(const fs::path& file, const std::string& svg, const std::string& name) {
  const size_t at = svg.find(name + "=");
  if (at == std::string::npos) return {};
  // Skips the name, the equals sign and the opening quotation mark, so no blanks may stand between
  // them.
  const size_t from = at + name.size() + 2;
  std::string text = svg.substr(from, svg.find_first_of("\"'", from) - from);
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double number; in >> number;) numbers.push_back(number);
  // A stream stopped short of its end met something other than a number. "4" and "4,4,8,8" pass,
  // but "1 2" does not.
  if (!in.eof() || (numbers.size() != 1 && numbers.size() != 4)) {
    throw SourceError(file, 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + at, '\n')),
                      name + " has the wrong form");
  }
  return numbers;
}

// Takes ownership of `error`, so the message is copied before it is freed.
[[noreturn]] void Fail(const fs::path& file, GError* error) {
  std::string reason = error->message;
  g_error_free(error);
  while (reason.ends_with('\n')) reason.pop_back();
  constexpr std::string_view kLine = "line ";
  const size_t at = reason.find(kLine);
  // The line number is read out of the message, and is 0 when the message gives none.
  throw SourceError(file, at == std::string::npos ? 0 : std::atoi(&reason[at + kLine.size()]), reason);
}

// Cairo keeps premultiplied ARGB words.
SvgPicture::Pixel Straighten(SvgPicture::Pixel pixel) {
  uint32_t argb;
  std::memcpy(&argb, pixel.data(), sizeof argb);
  const uint32_t alpha = argb >> 24;
  // A clear pixel has no colour to recover, and dividing by its alpha would fail.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128.
    return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

SvgPicture DrawSvg(const fs::path& file, double double_up_to) { return DrawSvg(file, ReadSource(file), double_up_to); }

SvgPicture DrawSvg(const fs::path& file, const std::string& svg, double double_up_to) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Fail(file, error);

  double width = 0, height = 0;
  // This fails for sizes that are not plain lengths, such as percentages. The viewBox then gives
  // the size, one pixel a unit before scaling.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
    gboolean has_box = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &has_box, &box);
    if (!has_box) throw SourceError(file, 1, "it needs a width and a height, or a viewBox");
    width = box.width;
    height = box.height;
  }

  SvgPicture picture;
  const auto scale = Attribute(file, svg, "data-scale");
  picture.scale = !scale.empty() ? scale.front() : std::max(width, height) <= double_up_to ? 2 : 1;
  const auto border = Attribute(file, svg, "data-border");
  // A single number serves all four sides, since i % 1 is always 0.
  for (size_t i = 0; i < 4 && !border.empty(); ++i) picture.border[i] = border[i % border.size()];
  // The lower limit also ensures that the buffer has a first pixel for Cairo to start from.
  if (std::min(width, height) * picture.scale < 1 || std::max(width, height) * picture.scale > kMaxSide) {
    throw SourceError(file, 1, "a side must be 1 to " + std::to_string(kMaxSide) + " pixels long");
  }
  picture.width = static_cast<int>(std::lround(width * picture.scale));
  picture.height = static_cast<int>(std::lround(height * picture.scale));
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);

  // The surface borrows the vector's memory, so the vector must not be resized while the surface
  // lives.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.pixels.front().data(), CAIRO_FORMAT_ARGB32,
                                                                 picture.width, picture.height, picture.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // Rounding can change a side slightly, so the drawing is stretched to fit: 10.3 units at scale 2
  // become 21 pixels, a factor of about 2.04.
  cairo_scale(cairo, picture.width / width, picture.height / height);
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Thrown only now, so that the Cairo objects are released on failure too.
  if (!drawn) Fail(file, error);
  std::ranges::transform(picture.pixels, picture.pixels.begin(), Straighten);
  return picture;
}

}  // namespace marl::bake
