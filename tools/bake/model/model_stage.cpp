/*
 * Turns the model sources into jobs for the plan. A recipe becomes a .glb, with a .png beside it
 * when it defines an icon, and an SVG becomes a .png of its own. Inputs are listed while planning,
 * but building and drawing wait until a job's `run` is called.
 */
#include "tools/bake/model/model_stage.h"

#include <algorithm>
#include <set>

#include "tools/bake/model/glb_writer.h"
#include "tools/bake/model/rasteriser.h"
#include "tools/bake/model/recipe.h"
#include "tools/bake/sprite/svg_picture.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

const std::set<fs::path> kBundledFolders = {"pigs", "foods", "items", "landscapes"};

// Where the baked form of a source under assets/models/ goes, without its extension.
fs::path Destination(fs::path relative) {
  relative.replace_extension();
  // The first folder decides: "foods/sweet/bun.svg" becomes "bundled/bun", while "hats/cap.model"
  // becomes "packaged/models/hats/cap". Bundled outputs lose their folders, so their file names
  // must differ from one another.
  return kBundledFolders.contains(*relative.begin()) ? "bundled" / relative.filename() : "packaged/models" / relative;
}

Outputs BakeModel(const fs::path& recipe, const fs::path& library) {
  const model::Model built = model::BuildModel(recipe, library);
  const fs::path to = Destination(recipe.lexically_relative(library));
  Outputs outputs = {{to.string() + ".glb", model::WriteGlb(built)}};
  if (built.icon)
    outputs.push_back(
        {(to.parent_path() / built.icon->name).string() + ".png", model::DrawIcon(built, *built.icon).Png()});
  return outputs;
}

std::vector<fs::path> Sources(const Plan& plan, std::string_view extension) {
  std::vector<fs::path> files = plan.Files("models", extension);
  // Only the folder that directly holds the file counts, so lib/trees/oak.model would still be a
  // source.
  std::erase_if(files, [](const fs::path& file) { return file.parent_path().filename() == "lib"; });
  return files;
}

}  // namespace

std::vector<fs::path> ModelRecipes(const Plan& plan) { return Sources(plan, ".model"); }

void AddModelJobs(Plan& plan) {
  const fs::path library = plan.Assets() / "models";
  for (const fs::path& recipe : ModelRecipes(plan)) {
    // The closure holds copies of the paths, since the loop's variables are gone by the time a
    // later call would read them.
    plan.Add({.name = recipe.lexically_relative(library).string(),
              .inputs = model::RecipeInputs(recipe, library),
              .run = [=] { return BakeModel(recipe, library); }});
  }
  // Textures and icons that the game loads by themselves.
  for (const fs::path& svg : Sources(plan, ".svg")) {
    const fs::path relative = svg.lexically_relative(library);
    plan.Add({.name = relative.string(), .inputs = {svg}, .run = [=]() -> Outputs {
                const SvgPicture picture = DrawSvg(svg, 0);
                return {{Destination(relative).string() + ".png",
                         EncodePng(picture.width, picture.height, picture.pixels[0].data())}};
              }});
  }
}

}  // namespace marl::bake
