/*
 * Fills the content folders straight from the server's files on this machine, with no download.
 * The version file names the catalog, the catalog names the bundles, and each bundle is copied and
 * then decoded before the catalog is recorded as current.
 */
#include "content/download/baked_content.h"

#include "content/download/bundle_system.h"
#include "content/download/container.h"
#include "content/loaders/bundle_manager.h"
#include "content/loaders/item_manager.h"
#include "content/loaders/landscape_manager.h"
#include "content/loaders/sync_addressables.h"

namespace marl {

void InstallBakedContent() {
  const auto& folders = Rovo_AssetBundleSystem::Instance();
  const paths::Path served = paths::ServerContent() / "ab" / "v17";
  // value() throws when the version file cannot be read, before a folder is touched.
  const std::string catalog = "catalog_" + paths::ReadFile(served / "DataVersion.txt").value() + ".json";
  std::string& current = Rovo_LoadAssetBundleManager::Instance().GetABVersion;
  if (current != catalog || !paths::DirectoryExists(folders.NewDecryptorPath())) {
    // The old containers must go first, because copy_file throws when its target already exists.
    RemoveFolder(folders.NewCreatePath());
    std::filesystem::create_directories(folders.NewCreatePath());
    std::filesystem::create_directories(folders.NewDecryptorPath());
    std::filesystem::copy_file(served / catalog, folders.NewCreatePath() / catalog);
    const auto loaded = Catalog::Load(served / catalog);
    for (const std::string& name : loaded->Bundles()) {
      const paths::Path container = folders.NewCreatePath() / name;
      std::filesystem::copy_file(served / folders.PlatformCheck() / name, container);
      if (!DecodeContainer(container, folders.NewDecryptorPath() / name))
        throw std::runtime_error(name + " is damaged");
    }
    // Set after the loop, so a new catalog is not recorded as current when one of its bundles
    // fails.
    current = catalog;
    Rovo_SyncAddressables::Init();
  }
  Rovo_ItemManager::Instance().InitialSetting();
  Rovo_LandscapeManager::Instance().CheckID();
}

}  // namespace marl
