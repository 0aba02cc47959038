// One SVG file, drawn.
#pragma once

#include <array>
#include <cstdint>

#include "tools/bake/job.h"

namespace marl::bake {

struct SvgPicture {
  using Pixel = std::array<uint8_t, 4>;  // RGBA with straight alpha.

  int width = 0, height = 0;
  std::vector<Pixel> pixels;       // Rows from the top.
  double scale = 1;                // Pixels per SVG unit.
  std::array<double, 4> border{};  // From data-border: left, bottom, right, top, in SVG units.
};

// The root element's data-scale sets the scale. Without one, a picture of at most `double_up_to`
// units each way gets two pixels a unit, so that it stays sharp when enlarged, and others get one.
SvgPicture DrawSvg(const std::filesystem::path& file, double double_up_to);
// Draws `svg` in place of the file's own source.
SvgPicture DrawSvg(const std::filesystem::path& file, const std::string& svg, double double_up_to);

}  // namespace marl::bake
