// Loads assets from the decoded bundles by address, within the call.
#pragma once

#include "content/loaders/catalog.h"
#include "engine/render/model.h"

namespace marl {

class Bundle;
using ClipList = std::vector<ClipPtr>;

// Keeps an asset's bundle open. Dropping the last handle closes it; what is still in use lives on by itself.
template <class T>
struct AssetHandle {
  std::shared_ptr<T> Result;
  std::shared_ptr<Bundle> bundle;
};

struct Rovo_SyncAddressables {
  // Registers the catalog that lies with the containers, if a sound one does, and allows loading.
  static void Init();
  static bool Ready();

  // The catalog in force. Registering a file replaces it, and throws when that file is malformed.
  static CatalogPtr RegisterCatalog(const paths::Path& file);
  static CatalogPtr CurrentCatalog();  // may be null
  static void ClearLocators();

  // T is Object (a model's template), Material, Texture or ClipList. Throws when it cannot be loaded.
  template <class T>
  static AssetHandle<T> LoadAsset(const std::string& key);
  static Object& Instantiate(const std::string& key, Ref<Object> parent, bool in_world_space);
};

template <>
AssetHandle<Object> Rovo_SyncAddressables::LoadAsset(const std::string& key);
template <>
AssetHandle<Material> Rovo_SyncAddressables::LoadAsset(const std::string& key);
template <>
AssetHandle<Texture> Rovo_SyncAddressables::LoadAsset(const std::string& key);
template <>
AssetHandle<ClipList> Rovo_SyncAddressables::LoadAsset(const std::string& key);

// An instance's name without "(Clone)".
std::string TemplateName(const Object& instance);

}  // namespace marl
