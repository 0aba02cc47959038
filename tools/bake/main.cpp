// marl-bake: turns assets/ into the content that ships with the game and the content it downloads.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/bake.h"
#include "tools/bake/build_facts.h"
#include "tools/bake/model/sheets.h"

namespace {

// Separates a wrong command line from a bake or a drawing that failed, which returns 1.
constexpr int kBadUsage = 2;

int BakeAndReport(const marl::bake::BakeFolders& folders) {
  const auto result = marl::bake::Bake(folders);
  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (!result.errors.empty()) return 1;
  // A bake that ran no job succeeds without printing anything.
  if (result.run_count > 0) {
    fmt::print("Baked {} jobs; the content has {} files.\n", result.run_count, result.file_count);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults are filled in first, and an option that is given overwrites its own field.
  marl::bake::BakeFolders folders = marl::bake::DefaultFolders();
  CLI::App app("Bakes Marl's content from its sources.", "marl-bake");
  app.add_option("--assets", folders.assets, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--out", folders.out, "The folder to bake into");
  app.add_option("--cache", folders.cache, "The folder that keeps results between bakes")->envname("MARL_BAKE_CACHE");

  std::filesystem::path sheet_folder;
  marl::bake::PreviewRequest preview;
  app.add_option("--sheet", sheet_folder, "Instead of baking, draw every model and clip into this folder");
  app.add_option("--preview", preview.recipes, "Instead of baking, draw recipes: FILE.model... OUT.png")
      ->expected(2, -1);
  app.add_option("--clip", preview.clips, "With --preview: draw strips of these clips, or of all")->needs("--preview");
  app.add_option("--view", preview.view, "With --preview: one large picture from YAW PITCH [ZOOM]")
      ->expected(2, 3)
      ->needs("--preview");

  try {
    app.parse(argc, argv);
    // The sheets come first, so --preview has no effect beside --sheet.
    if (!sheet_folder.empty()) {
      marl::bake::WriteSheets(folders.assets, sheet_folder);
      return 0;
    }
    if (preview.recipes.empty()) return BakeAndReport(folders);
    const std::filesystem::path png = preview.recipes.back();
    // This catches a forgotten output name before the last recipe is taken for the picture. A
    // ValidationError is a ParseError, so it ends with kBadUsage.
    if (png.extension() != ".png") throw CLI::ValidationError("--preview", "must end with OUT.png");
    preview.recipes.pop_back();
    // Climbs from the first recipe to the root without stopping at a match, so the outermost
    // "assets" folder wins: /work/assets/models/a.model gives /work/assets. Without a match, the
    // folder from --assets stays. The other recipes use the same library.
    for (auto up = std::filesystem::absolute(preview.recipes[0]); up.has_relative_path(); up = up.parent_path()) {
      // A recipe is drawn with the library that it lies beside.
      if (up.filename() == "assets") folders.assets = up;
    }
    marl::bake::WritePreview(preview, folders.assets, png);
    return 0;
  } catch (const CLI::Success& help) {
    // --help arrives as an exception too. Success derives from ParseError, and that from
    // std::exception, so the handlers must stay in this order.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "marl-bake: {}\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "marl-bake: {}\n", error.what());
    return 1;
  }
}
