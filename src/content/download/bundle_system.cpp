/*
 * Finds, lists and removes the content folders under the app's data path, and vets file names.
 */
#include "content/download/bundle_system.h"

#include "datastore/util.h"

namespace marl {
namespace {

std::vector<paths::Path> List(const paths::Path& folder, std::string_view prefix, std::string_view suffix) {
  std::vector<paths::Path> files;
  std::error_code absent;
  // With an error code, a missing folder gives an empty loop and not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(prefix) && name.ends_with(suffix)) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace

Rovo_AssetBundleSystem::Rovo_AssetBundleSystem() : root_(Util::GetInstance().GetAppDataPath()) {}

std::vector<paths::Path> ListBundles(const paths::Path& folder) { return List(folder, "", ".bundle"); }

std::vector<paths::Path> ListCatalogs(const paths::Path& folder) { return List(folder, "catalog_", ".json"); }

void RemoveFolder(const paths::Path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

bool IsPlainFileName(std::string_view name) {
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  // "../x" fails on its leading dot and "a/b" on the slash. The unsigned char above matters
  // because isalnum is undefined for negative values.
  return !name.empty() && name.size() <= 200 && name.front() != '.' && std::ranges::all_of(name, is_plain);
}

}  // namespace marl
