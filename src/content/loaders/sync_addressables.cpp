/*
 * Resolves an asset's address through the registered catalog to a bundle and an entry in it, and
 * loads that entry before returning. The LoadAsset specializations share the Load template and
 * pass it a lambda that takes their kind of asset out of the bundle. One registry holds the
 * catalog, the flag that Init sets and the bundles now open. Init must run before the first load,
 * while the catalog can be replaced or cleared at any time.
 */
#include "content/loaders/sync_addressables.h"

#include "content/download/bundle_system.h"
#include "content/loaders/bundle.h"
#include "engine/base/text.h"

namespace marl {
namespace {

struct Registry : Rovo_Singleton<Registry> {
  std::shared_ptr<Bundle> Open(const std::string& file) {
    // The map holds only weak pointers, so the handles decide how long a bundle stays open. While
    // one lives, further loads from that file share its bundle; afterwards lock() gives null and
    // the file is opened anew.
    std::shared_ptr<Bundle> bundle = open[file].lock();
    if (!bundle) bundle = std::make_shared<Bundle>(RovoAddressablesLoadPath::LoadPath() / file);
    open[file] = bundle;
    return bundle;
  }

  bool initialized = false;
  CatalogPtr catalog;
  std::map<std::string, std::weak_ptr<Bundle>> open;
};

template <class T, class Take>
AssetHandle<T> Load(const std::string& key, const std::string& type, Take take) {
  Registry& registry = Registry::Instance();
  // Checked outside the try block, so this message reaches the caller without the prefix that the
  // others get below.
  if (!registry.initialized) throw std::runtime_error("Whoa there friend!  We haven't init'd yet!");
  try {
    const Catalog::Location* location = registry.catalog ? registry.catalog->Locate(key, type) : nullptr;
    if (!location) throw std::runtime_error("the catalog has no such " + type);
    const auto bundle = registry.Open(location->bundle);
    std::shared_ptr<T> asset = take(*bundle, location->entry);
    if (!asset) throw std::runtime_error(location->entry + " has no such " + type);
    return {asset, bundle};
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Sync LoadAsset has null result {} Exception: {}", key, error.what()));
  }
}

}  // namespace

void Rovo_SyncAddressables::Init() {
  const auto catalogs = ListCatalogs(Rovo_AssetBundleSystem::Instance().NewCreatePath());
  // A catalog that fails to load throws before the assignment in RegisterCatalog, so the one in
  // force stays.
  if (!catalogs.empty()) IgnoreErrors([&] { RegisterCatalog(catalogs.front()); });
  // Set even when no catalog was found; loads then fail for want of a location.
  Registry::Instance().initialized = true;
}

bool Rovo_SyncAddressables::Ready() { return Registry::Instance().initialized; }

CatalogPtr Rovo_SyncAddressables::RegisterCatalog(const paths::Path& file) {
  return Registry::Instance().catalog = Catalog::Load(file);
}

CatalogPtr Rovo_SyncAddressables::CurrentCatalog() { return Registry::Instance().catalog; }

void Rovo_SyncAddressables::ClearLocators() { Registry::Instance().catalog = nullptr; }

template <>
AssetHandle<Object> Rovo_SyncAddressables::LoadAsset(const std::string& key) {
  return Load<Object>(key, "model", [](Bundle& bundle, const auto& entry) { return bundle.LoadModel(entry).root; });
}

template <>
AssetHandle<Material> Rovo_SyncAddressables::LoadAsset(const std::string& key) {
  // The entry finds the model, but the material inside it is looked up by the full key.
  return Load<Material>(key, "material",
                        [&](Bundle& bundle, const auto& entry) { return bundle.LoadModel(entry).FindMaterial(key); });
}

template <>
AssetHandle<Texture> Rovo_SyncAddressables::LoadAsset(const std::string& key) {
  return Load<Texture>(key, "texture", [](Bundle& bundle, const auto& entry) { return bundle.LoadTexture(entry); });
}

template <>
AssetHandle<ClipList> Rovo_SyncAddressables::LoadAsset(const std::string& key) {
  return Load<ClipList>(key, "clips", [](Bundle& bundle, const auto& entry) {
    return std::make_shared<ClipList>(bundle.LoadModel(entry).clips);
  });
}

Object& Rovo_SyncAddressables::Instantiate(const std::string& key, Ref<Object> parent, bool in_world_space) {
  // The handle is a temporary that ends with this statement, so the instance does not keep the
  // bundle open.
  Object& instance = marl::Instantiate(*LoadAsset<Object>(key).Result);
  instance.SetParent(parent, in_world_space ? Keep::kWorld : Keep::kLocal);
  return instance;
}

std::string TemplateName(const Object& instance) { return Replace(instance.name, "(Clone)", ""); }

}  // namespace marl
