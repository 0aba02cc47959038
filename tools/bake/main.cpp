// marl-bake: turns assets/ into the content that ships with the game and the content it downloads.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/bake.h"
#include "tools/bake/build_facts.h"

namespace {

constexpr int kBadUsage = 2;

int BakeAndReport(const marl::bake::BakeFolders& folders) {
  const auto result = marl::bake::Bake(folders);
  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (!result.errors.empty()) return 1;
  if (result.run_count > 0) {
    fmt::print("Baked {} jobs; the content has {} files.\n", result.run_count, result.file_count);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  marl::bake::BakeFolders folders = marl::bake::DefaultFolders();
  CLI::App app("Bakes Marl's content from its sources.", "marl-bake");
  app.add_option("--assets", folders.assets, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--out", folders.out, "The folder to bake into");
  app.add_option("--cache", folders.cache, "The folder that keeps results between bakes")->envname("MARL_BAKE_CACHE");

  try {
    app.parse(argc, argv);
    return BakeAndReport(folders);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "marl-bake: {}\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "marl-bake: {}\n", error.what());
    return 1;
  }
}
