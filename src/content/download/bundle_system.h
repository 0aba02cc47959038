// The folders in which the content lies on the device.
#pragma once

#include <string>
#include <vector>

#include "datastore/singleton.h"
#include "engine/platform/paths.h"

namespace marl {

class Rovo_AssetBundleSystem : public Rovo_Singleton<Rovo_AssetBundleSystem> {
 public:
  Rovo_AssetBundleSystem();

  paths::Path NewCreatePath() const { return root_ / "CompressAddressablesAB"; }       // containers and the catalog
  paths::Path NewDecryptorPath() const { return root_ / "DecompressAddressablesAB"; }  // decoded, for this run only

  // Older layouts, which are only ever deleted.
  paths::Path DeleteOldAddressablesABPath() const { return root_ / "AddressablesAB"; }
  paths::Path DeleteOldAddressablesABDecryptorPath() const { return root_ / "NewAddressablesAB"; }
  paths::Path DeleteOldPath() const { return root_ / "ABFileMain"; }
  paths::Path DeleteOldDecryptorPath() const { return root_ / "NewABFileMain"; }

  static std::string PlatformCheck() { return "android"; }

 private:
  paths::Path root_;
};

struct RovoAddressablesLoadPath {
  // Where the loader opens the bundles.
  static paths::Path LoadPath() { return Rovo_AssetBundleSystem::Instance().NewDecryptorPath(); }
};

struct RovoAddressablesBuildPath {
  // Where a content build that is given no folder would leave them. marl-bake always has one.
  static paths::Path BuildPath() { return std::filesystem::absolute("AssetBundles/AddressablesAB"); }
};

// The files "*.bundle" and "catalog_*.json" of a folder, sorted; none when it does not exist.
std::vector<paths::Path> ListBundles(const paths::Path& folder);
std::vector<paths::Path> ListCatalogs(const paths::Path& folder);
// Removes a folder with all it holds. Never throws.
void RemoveFolder(const paths::Path& folder);
// Whether a name from outside is safe to use as a file's: it cannot lead out of its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace marl
