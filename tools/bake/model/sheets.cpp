/*
 * Draws models through the rasteriser and lays the pictures out in labelled PNG grids. Pictures
 * gather as cells in reading order, and WriteGrid blends them onto one sheet and saves it. Still
 * makes a cell of a model in one pose, while WriteStrips gives each clip a row of ten moments.
 * WritePreview picks one kind of grid for a request; WriteSheets goes through the planned recipes
 * and splits long lists into numbered pages. Cells of one grid must share a size, and a grid needs
 * at least one cell.
 */
#include "tools/bake/model/sheets.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/model/clips.h"
#include "tools/bake/model/model_stage.h"
#include "tools/bake/model/rasteriser.h"
#include "tools/bake/model/recipe.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;
using namespace model;

constexpr int kStripFrames = 10;
constexpr size_t kModelsPerSheet = 48, kClipsPerSheet = 10;

struct Cell {
  Picture picture{0, 0};
  std::string label;
};

// The first cell sets the tile size for the whole sheet, with 14 more rows below the picture for
// the label. The row count rounds up: 13 cells in 4 columns give (13 + 3) / 4 = 4 rows.
void WriteGrid(const std::vector<Cell>& cells, size_t columns, const fs::path& png) {
  columns = std::min(columns, cells.size());
  const int w = cells[0].picture.width, h = cells[0].picture.height + 14;
  Picture sheet(w * int(columns), h * int((cells.size() + columns - 1) / columns), {200, 222, 226, 255});
  // Cairo draws straight into the sheet's pixels, so the sheet must outlive the surface. The pen
  // keeps its default black, which reads the same whatever order the colour channels have.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(&sheet.pixels[0].x, CAIRO_FORMAT_ARGB32, sheet.width,
                                                                 sheet.height, sheet.width * 4);
  cairo_t* pen = cairo_create(surface);
  cairo_set_font_size(pen, 13);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int left = int(i % columns) * w, top = int(i / columns) * h;
    for (int k = 0; k < std::ssize(cells[i].picture.pixels); ++k) {
      const glm::vec4 over = cells[i].picture.pixels[k];
      glm::u8vec4& under = sheet.pixels[(top + k / w) * sheet.width + left + k % w];
      under = glm::vec4(glm::mix(glm::vec3(under), glm::vec3(over), over.a / 255), 255);
    }
    cairo_move_to(pen, left + 6, top + h - 4);
    cairo_show_text(pen, cells[i].label.c_str());
  }
  // Destroying the surface finishes any pending drawing, so this comes before the pixels are
  // encoded.
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  WriteOutput(png, sheet.Png());
}

Cell Still(const Model& model, const View& view, const Clip* pose = nullptr) {
  return {Draw(model, {Pose(model, pose, 0)}, view)[0],
          fmt::format("{}  {} tris", model.nodes[0].name, model.TriangleCount())};
}

void WriteContactSheet(const std::vector<fs::path>& recipes, const fs::path& assets, const std::vector<float>& angles,
                       const fs::path& png) {
  // Tiles shrink as columns are added, which keeps a full row near 1600 pixels: 4 of 400, 6 of 266
  // or 8 of 200.
  const size_t columns = recipes.size() <= 12 ? 4 : recipes.size() <= 24 ? 6 : 8;
  std::vector<Cell> cells(recipes.size());
  ParallelFor(cells.size(), [&](size_t i) {
    const Model model = BuildModel(recipes[i], assets / "models");
    Icon icon = model.icon.value_or(Icon{.pitch = 25});
    // Given angles replace the recipe's whole icon, its pose included. They must hold at least yaw
    // and pitch.
    if (!angles.empty()) icon = {.yaw = angles[0], .pitch = angles[1]};
    cells[i] = Still(model, {glm::ivec2(1600 / int(columns)), icon.yaw, icon.pitch}, &icon.pose);
  });
  WriteGrid(cells, columns, png);
}

void WriteStrips(const Model& model, const std::vector<const Clip*>& clips, const fs::path& png) {
  std::vector<Cell> cells(clips.size() * kStripFrames);
  ParallelFor(clips.size(), [&](size_t row) {
    const Clip& clip = *clips[row];
    // A looping clip ends where it starts, so its end is left out; any other clip shows its end in
    // the last frame. At length 1.8 the step is 0.18 with a loop and 0.2 without.
    const float step = clip.length / float(kStripFrames - !clip.loop);
    std::vector<std::vector<glm::mat4>> poses;
    for (float i = 0; i < kStripFrames; ++i) poses.push_back(Pose(model, &clip, i * step));
    std::vector<Picture> frames = Draw(model, poses, {{170, 140}, 50, 12, 1.3f});
    for (size_t i = 0; i < kStripFrames; ++i)
      cells[row * kStripFrames + i] = {frames[i], i == 0 ? clip.name : fmt::format("{:.2f}", float(i) * step)};
  });
  WriteGrid(cells, kStripFrames, png);
}

template <class T, class Write>
void InPages(const std::vector<T>& items, size_t page_size, const fs::path& stem, Write write) {
  // 49 items at 48 to a page give "_1" with 48 and "_2" with one. An empty list writes nothing, so
  // WriteGrid gets no empty page from here.
  for (size_t first = 0; first < items.size(); first += page_size) {
    write(std::vector(items.begin() + first, items.begin() + std::min(first + page_size, items.size())),
          fmt::format("{}_{}.png", stem.string(), first / page_size + 1));
  }
}

}  // namespace

// Several recipes take precedence over clips, and clips over a view. The four standard sides are
// what remains when none of these is given.
void WritePreview(const PreviewRequest& request, const fs::path& assets, const fs::path& png) {
  if (request.recipes.size() > 1) return WriteContactSheet(request.recipes, assets, request.view, png);
  const Model model = BuildModel(request.recipes.at(0), assets / "models");
  std::vector<const Clip*> clips;
  for (const std::string& name : request.clips) {
    // Counted for each name, so that one unknown clip is reported even when others match. "all"
    // fails likewise on a model without clips.
    const size_t before = clips.size();
    for (const Clip& clip : model.clips)
      if (name == "all" || clip.name == name) clips.push_back(&clip);
    if (clips.size() == before) throw SourceError(request.recipes[0], 0, "has no clip '" + name + "'");
  }
  if (!clips.empty()) return WriteStrips(model, clips, png);
  if (const auto& v = request.view; !v.empty())
    return WriteGrid({Still(model, {{1280, 720}, v[0], v[1], 2, v.size() > 2 ? v[2] : 1})}, 1, png);
  std::vector<Cell> cells;
  for (glm::vec2 angles : {glm::vec2(32, 20), {90, 5}, {180, 35}, {0, 5}}) {
    cells.push_back(Still(model, {{640, 400}, angles.x, angles.y}));
    cells.back().label += fmt::format("  yaw {} pitch {}", angles.x, angles.y);
  }
  WriteGrid(cells, 2, png);
}

void WriteSheets(const fs::path& assets, const fs::path& folder) {
  std::map<std::string, std::vector<fs::path>> by_folder;
  for (const fs::path& recipe : ModelRecipes(Plan(assets))) {
    // The first path component below "models" names the group, so models/trees/oak falls under
    // "trees". A recipe directly in "models" forms a group under its own stem.
    const std::string name = recipe.lexically_relative(assets / "models").begin()->stem().string();
    by_folder[name].push_back(recipe);
    const Model model = BuildModel(recipe, assets / "models");
    std::vector<const Clip*> clips;
    for (const Clip& clip : model.clips) clips.push_back(&clip);
    InPages(clips, kClipsPerSheet, folder / fmt::format("clips_{}_{}", name, model.nodes[0].name),
            [&](const auto& page, const fs::path& png) { WriteStrips(model, page, png); });
  }
  for (const auto& [name, recipes] : by_folder)
    InPages(recipes, kModelsPerSheet, folder / name,
            [&](const auto& page, const fs::path& png) { WriteContactSheet(page, assets, {}, png); });
}

}  // namespace marl::bake
