/*
 * Loads pig and food models as templates, counts how often each is handed out, and drops them all
 * when a scene is unloaded. A request looks in the cache first; otherwise it loads the materials,
 * then the model, and stores the result. SpawnPig() and SpawnFood() make named copies of the
 * templates. A failed load is reported and gives an empty object, so callers always have something
 * to place.
 */
#include "content/loaders/model_loader.h"

#include "content/loaders/bundle_manager.h"
#include "content/loaders/controllers.h"
#include "content/text/text_manager.h"
#include "content/upcalls.h"
#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

constexpr int kPigLayer = 10;
constexpr int kLastPlainYoungForm = 752;

Object& SpawnNamed(const Object& original, Ref<Object> parent) {
  Object& instance = Instantiate(original, parent);
  instance.name = original.name;
  // Under a parent on layer 0 the copy keeps its template's layers, for instance kPigLayer on the
  // farm.
  if (parent && parent->layer != 0) instance.SetLayerRecursively(parent->layer);
  return instance;
}

}  // namespace

Object& SpawnPig(int kind, Ref<Object> parent) {
  Object& pig = SpawnNamed(Rovo_LoadAssetBundleFBX::Instance().LoadPigObject(kind), parent);
  // In the book, waking does not bind the clips, so it is done here; elsewhere the call finds them
  // bound and returns. The empty object of a failed load has no such component.
  if (const auto animation = pig.Get<Rovo_LoadingAssetBundleFBXAnimation>()) animation->LoadAnimFn();
  return pig;
}

Object& SpawnFood(int food_type, Ref<Object> parent) {
  return SpawnNamed(Rovo_LoadAssetBundleFBX::Instance().LoadFoodObject(fmt::format("{:03}", food_type)), parent);
}

Rovo_LoadAssetBundleFBX::Rovo_LoadAssetBundleFBX() {
  Scenes::ActiveChanged().Add(this, [this](const std::string&) {
    if (BarMainTitleText) BarMainTitleText->AdjustTextFontSize();
  });
  // Whichever scene is unloaded, both caches are emptied, so don't keep template references beyond
  // that.
  Scenes::Unloaded().Add(this, [this](const std::string&) {
    pigs_.clear();
    foods_.clear();
  });
}

const std::string& Rovo_LoadAssetBundleFBX::SceneName() { return Scenes::ActiveName(); }

AnimatorControllerPtr Rovo_LoadAssetBundleFBX::PigAnimator() { return PigController(SceneName()); }

Object& Rovo_LoadAssetBundleFBX::LoadPigObject(int nType, const std::string& states) {
  return LoadPigManager(fmt::format("Pig{:03}", nType), states);
}

Object& Rovo_LoadAssetBundleFBX::LoadPigObject(const std::string& three_digits) {
  return LoadPigManager("Pig" + three_digits, "");
}

Object& Rovo_LoadAssetBundleFBX::LoadPigManager(const std::string& name, const std::string& states) try {
  // A special form may borrow another model; a name that is not listed is its own address.
  const std::string address = ModelData.CallClassSpecialPigData.SpecialPigGrowingData.ValueOr(name, name);
  if (Object* cached = Reuse(pigs_, address)) return *cached;
  // Without an entry, the pig is taken to have one material, named like the model.
  const FBXMaterial materials = ABInformation().PigFBXMaterialData.ValueOr(address, {{address}});
  Object& pig = LoadInto(pigs_, address, materials.FBXMaterialData);
  const auto animation = pig.GetOrAdd<Rovo_LoadingAssetBundleFBXAnimation>();
  if (SceneName() == "FarmScene" || SceneName() == "SquareScene") pig.SetLayerRecursively(kPigLayer);
  // Set on the template; OnCopied() points each copy to its own part.
  if (SpecialParticles(address)) animation->AddSpecialParticle = pig.FindDescendant("Dummy064");
  return pig;
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad(states);
  return Object::Create();
}

Object& Rovo_LoadAssetBundleFBX::LoadFoodObject(const std::string& three_digits) try {
  const std::string address = "Food" + three_digits;
  if (Object* cached = Reuse(foods_, address)) return *cached;
  const FBXMaterial materials = ABInformation().FoodFBXMaterialData.ValueOr(address, {});
  // Unlike pigs, foods have no fallback: an unlisted one throws here, is caught below and counts
  // as a failed load.
  if (materials.FBXMaterialData.empty()) throw std::runtime_error(address + " has no materials listed");
  return LoadInto(foods_, address, materials.FBXMaterialData);
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
  return Object::Create();
}

Object* Rovo_LoadAssetBundleFBX::Reuse(ClassFBX& cache, const std::string& address) {
  const auto found = cache.find(address);
  if (found == cache.end()) return nullptr;
  // LoadInto() starts the count at 1 and each reuse adds 1, so two loads need two calls of
  // FreedAssetBundle().
  ++found->second.ObjCount;
  return found->second.FBXObj.Result.get();
}

Object& Rovo_LoadAssetBundleFBX::LoadInto(ClassFBX& cache, const std::string& address,
                                          const std::vector<std::string>& materials) {
  // Not used by name, but the handles must outlive the loading of the model that needs these
  // materials.
  const auto prepared = RebootMaterials(materials);
  const auto model = Rovo_SyncAddressables::LoadAsset<Object>(address);
  // Stored only after loading has succeeded, so a failure leaves no entry behind.
  cache[address] = {model};
  return *model.Result;
}

void Rovo_LoadAssetBundleFBX::FreedAssetBundle(int useClass, const std::string& name) {
  // Any class but kPigCache means foods. The name must be the address in the cache, such as
  // "Food007"; an unknown one is ignored.
  ClassFBX& cache = useClass == kPigCache ? pigs_ : foods_;
  const auto found = cache.find(name);
  if (found != cache.end() && --found->second.ObjCount == 0) cache.erase(found);
}

AssetHandle<Material> Rovo_LoadAssetBundleFBX::RebootMaterial(const std::string& name) {
  auto handle = Rovo_SyncAddressables::LoadAsset<Material>(name);
  // Reading the model has already looked up the game's own shader by its name.
  Material& material = *handle.Result;
  if (material.ShaderName() == shader::kToonTransparent || material.ShaderName() == shader::kLightBulb) {
    material.render_queue = kTransparentQueue + 1;
  }
  // Decided when the material is loaded; a later switch of the toggle does not reach it from here.
  if (Contains(name, "Pig")) material.SetFloat("_Scenelighting", content::upcalls().IsDayNightToggleOn() ? 0 : 1);
  return handle;
}

std::vector<AssetHandle<Material>> Rovo_LoadAssetBundleFBX::RebootMaterials(const std::vector<std::string>& names) {
  std::vector<AssetHandle<Material>> handles;
  // Handles keep the order of the names, which LoadSnow() relies on to match materials to parts.
  for (const std::string& name : names) handles.push_back(RebootMaterial(name));
  return handles;
}

int Rovo_LoadAssetBundleFBX::CheckPigEvent(int btype) {
  // The order of the tests decides: young forms up to 752 are 0 before the manager is asked, while
  // 753 goes on to it. A legend that is also an event counts as 2.
  if (btype >= pig_kind::kFirstYoung && btype <= kLastPlainYoungForm) return 0;
  PigDataManager& pigs = PigDataManager::Instance();
  if (pigs.IsLegend(btype)) return 2;
  if (pigs.IsEvent(btype) || pigs.IsMonthly(btype)) return 3;
  return btype == pig_kind::kOld || btype == pig_kind::kSick ? 1 : 0;
}

}  // namespace marl
