#include "tools/bake/bake.h"

#include "tools/bake/build_facts.h"
#include "tools/bake/bundle/bundle_stage.h"
#include "tools/bake/files/files_stage.h"
#include "tools/bake/language/language_stage.h"
#include "tools/bake/model/model_stage.h"
#include "tools/bake/oven.h"
#include "tools/bake/sound/sound_stage.h"
#include "tools/bake/sprite/sprite_stage.h"
#include "tools/bake/table/table_stage.h"

namespace marl::bake {
namespace {

struct Stage {
  std::string_view folder;  // Where its code is, under tools/bake/.
  void (*add_jobs)(Plan&);
};

// The stages with the longest jobs come first, so that the cores finish together.
constexpr Stage kStages[] = {
    {"model", AddModelJobs}, {"sound", AddSoundJobs}, {"sprite", AddSpriteJobs},
    {"table", AddTableJobs}, {"files", AddFileJobs},  {"language", AddLanguageJobs},
};

}  // namespace

BakeResult Bake(const BakeFolders& folders) {
  Oven oven(folders.assets, folders.out, folders.cache);
  std::vector<std::string> errors;
  const auto load = [&](std::string_view stage, const std::function<void(Plan&)>& add_jobs) {
    Plan plan(folders.assets);
    try {
      add_jobs(plan);
    } catch (const SourceError& error) {
      errors.emplace_back(error.what());
    }
    oven.Load(stage, CodeDigest(stage), plan);
  };
  const auto run = [&] {
    oven.Run();
    errors.insert(errors.end(), oven.Errors().begin(), oven.Errors().end());
    return errors.empty();
  };

  for (const Stage& stage : kStages) load(stage.folder, stage.add_jobs);
  // Each of these packs the files of the round before it.
  for (const auto add_jobs : {AddBundleJobs, AddCatalogJobs}) {
    if (!run()) return {errors};
    load("bundle", [&](Plan& plan) { add_jobs(plan, folders.out, oven.Made()); });
  }
  if (!run()) return {errors};
  oven.Sweep();
  return {{}, oven.Made().size(), oven.RunCount()};
}

}  // namespace marl::bake
