/*
 * Plans the jobs that turn SVG files into PNG images. Each folder of sprites becomes one atlas
 * with a JSON index: BakeAtlas draws the sprites, has Shelve place them at growing widths until
 * they fit, then copies the pixels. Each file under images becomes one PNG per language. Drawing
 * and translating wait until the jobs run, so a missing word fails just that language's picture.
 */
#include "tools/bake/sprite/sprite_stage.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/bake/editions.h"
#include "tools/bake/sprite/picture_words.h"
#include "tools/bake/sprite/svg_picture.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

// Each sprite's edge pixels are repeated this far, so that filtering never picks up a neighbour.
constexpr int kPadding = 4;
constexpr int kMaxAtlasSide = 8192;
constexpr double kSmallSprite = 256;

struct Sprite {
  std::string name;
  SvgPicture picture;
  int x = 0, y = 0;
};

// Places the sprites, tallest first, on shelves of that width. Returns the height they take.
int Shelve(std::vector<Sprite>& sprites, int width) {
  int x = 0, top = 0, bottom = 0;
  for (Sprite& sprite : sprites) {
    const int room = sprite.picture.width + 2 * kPadding;
    // Too wide even for an empty shelf. The result is above any height BakeAtlas accepts, so it
    // goes on to a wider atlas.
    if (room > width) return kMaxAtlasSide + 1;
    if (x + room > width) {
      x = 0;
      top = bottom;
    }
    // x and y mark the picture itself, inside its padding. At width 128, sprites 50 wide take 58
    // each, so two fit and the third opens a new shelf. If the first is 40 high, that shelf starts
    // at 48 and the picture at 52.
    sprite.x = x + kPadding;
    sprite.y = top + kPadding;
    x += room;
    bottom = std::max(bottom, sprite.y + sprite.picture.height + kPadding);
  }
  return bottom;
}

Outputs BakeAtlas(const std::string& name, const std::vector<fs::path>& files) {
  std::vector<Sprite> sprites;
  for (const fs::path& file : files) sprites.push_back({file.stem(), DrawSvg(file, kSmallSprite)});
  // The name settles equal heights, so the layout does not depend on the order in which the files
  // were listed.
  std::ranges::sort(sprites, {}, [](auto& s) { return std::pair(-s.picture.height, s.name); });
  int width = 128, height = 0;
  // The height may reach 1.5 times the width, 192 at 128, but never more than 8192. Each doubling
  // places all sprites anew.
  while ((height = Shelve(sprites, width)) > std::min(width * 3 / 2, kMaxAtlasSide)) {
    width *= 2;
    if (width > kMaxAtlasSide) {
      throw SourceError(files.front().parent_path(), 0, "too many sprites for one atlas");
    }
  }

  std::vector<SvgPicture::Pixel> atlas(static_cast<size_t>(width) * height);
  nlohmann::json index;
  for (const auto& [sprite, picture, left, top] : sprites) {
    for (int y = -kPadding; y < picture.height + kPadding; ++y) {
      // Rows -4 to -1 clamp to row 0 and those below the picture to its last row, which fills the
      // padding.
      const auto* row = &picture.pixels[std::clamp(y, 0, picture.height - 1) * picture.width];
      for (int x = -kPadding; x < picture.width + kPadding; ++x) {
        atlas[(top + y) * width + left + x] = row[std::clamp(x, 0, picture.width - 1)];
      }
    }
    index[sprite] = {{"x", left},
                     {"y", top},
                     {"w", picture.width},
                     {"h", picture.height},
                     {"scale", picture.scale},
                     {"border", picture.border}};
  }
  const std::string path = "packaged/sprites/" + name;
  return {{path + ".png", EncodePng(width, height, atlas.front().data())}, {path + ".json", index.dump()}};
}

}  // namespace

void AddSpriteJobs(Plan& plan) {
  std::map<std::string, std::vector<fs::path>> atlases;
  for (const fs::path& file : plan.Files("sprites", ".svg")) {
    const std::string folder = file.parent_path().lexically_relative(plan.Assets() / "sprites");
    if (folder == ".") throw SourceError(file, 0, "a sprite belongs in a folder");
    atlases[folder].push_back(file);
  }
  for (const auto& atlas : atlases) {
    // Copies the name and the file list, as the map is gone when the job runs.
    plan.Add({atlas.first, atlas.second, "", [=] { return BakeAtlas(atlas.first, atlas.second); }});
  }

  const fs::path words = plan.Assets() / "images/words.table";
  for (const fs::path& file : plan.Files("images", ".svg")) {
    const std::string name = file.lexically_relative(plan.Assets() / "images").replace_extension();
    std::vector<fs::path> inputs = {file};
    if (fs::exists(words)) inputs.push_back(words);
    for (const std::string language : kLanguages) {
      const std::string path = "server/image/" + language + "/" + name + ".png";
      plan.Add({path, inputs, "", [=] {
                  const SvgPicture picture = DrawSvg(file, TranslatePicture(file, name, words, language), 0);
                  return Outputs{{path, EncodePng(picture.width, picture.height, picture.pixels.front().data())}};
                }});
    }
  }
}

}  // namespace marl::bake
