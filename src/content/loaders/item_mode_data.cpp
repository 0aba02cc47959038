/*
 * Builds the models of equipment and adornments and lights their lamps. LoadItemObject and
 * LoadObject return whole models, while LoadItemMeshManager puts one mesh and its materials on a
 * slot. Both adornment paths go through GetFBXMaterial, which also files glowing materials in
 * flickering_ or constant_. The two light controls work from those lists, so adornments must be
 * loaded before they are called. ChangeSceneUnloaded drops everything that was kept for the scene.
 */
#include "content/loaders/item_mode_data.h"

#include "content/loaders/bundle_manager.h"
#include "content/loaders/controllers.h"
#include "content/loaders/model_loader.h"
#include "content/upcalls.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr char kSunflowers[] = "Item1505", kLampPost[] = "Item1409";
constexpr float kNoGlow = 0.01f, kSmallGlow = 0.02f, kFlickerGlow = 0.05f, kWideGlow = 0.12f;

bool IsNight() {
  const int hour = content::upcalls().GetHour();
  // Night runs from 19 through 4: hours 18 and 5 still count as day.
  return hour < 5 || hour > 18;
}

void Glow(Material& material, Color color, float range) {
  material.SetColor(color);
  material.SetColor("_GlowColor", color);
  material.SetFloat("_Strength", 10);
  material.SetFloat("_GlowRange", range);
}

}  // namespace

Rovo_ItemModeData::Rovo_ItemModeData() {
  Scenes::Unloaded().Add(this, [this](const std::string&) { ChangeSceneUnloaded(); });
}

void Rovo_ItemModeData::ChangeSceneUnloaded() {
  // The loops are stopped before the materials are released, because they keep writing to them and
  // would never end by themselves.
  for (const TaskHandle& loop : flicker_loops_) loop.Stop();
  flicker_loops_.clear();
  flickering_.clear();
  constant_.clear();
  equipment_.clear();
  adornments_.clear();
  materials_.clear();
}

Object& Rovo_ItemModeData::LoadItemObject(int id) try {
  const std::string address = fmt::format("Item{}", id);
  const ItemFBXMaterial* entry = ABInformation().ItemFBXMaterialData.Find(address);
  // An item without an entry raises the popup, whereas an exception further down is only logged.
  // Either way the caller gets a new empty object, so the returned reference can be used.
  if (!entry) {
    Rovo_LoadAssetBundleManager::Instance().ABDataError();
    return Object::Create();
  }
  // A list of fewer than two materials is passed over, and the item's address serves as the one
  // material name: "Item1101" with a single listed material asks for "Item1101".
  const auto prepared = Rovo_LoadAssetBundleFBX::RebootMaterials(
      entry->FBXMaterialData.size() >= 2 ? entry->FBXMaterialData : std::vector{address});
  Object& model = *equipment_.emplace_back(Rovo_SyncAddressables::LoadAsset<Object>(address)).Result;
  if (!entry->ItemAnimationStates.empty()) {
    AnimatorControllerPtr& controller = model.GetOrAdd<Farm_ItemModeAnimationManager>()->AnimatorController;
    // Any other non-empty value adds the component but leaves its controller as it was. If that is
    // null, Bind fails and no clips are loaded.
    if (entry->ItemAnimationStates == "air") controller = AirconController();
    if (entry->ItemAnimationStates == "pig") controller = Rovo_LoadAssetBundleFBX::PigAnimator();
  }
  return model;
} catch (const std::exception&) {
  LogCurrentException(LogLevel::kError, "loading equipment");
  return Object::Create();
}

Object& Rovo_ItemModeData::LoadObject(const std::string& address) try {
  // A cached model is returned as it is, without the material and animation steps below.
  if (const auto cached = adornments_.find(address); cached != adornments_.end()) return *cached->second.Result;
  const auto handle = Rovo_SyncAddressables::LoadAsset<Object>(address);
  Object& model = *handle.Result;
  // Only the root's materials are prepared and lit; a lamp keeps its glowing meshes there.
  if (const auto root = model.Get<MeshRenderer>()) GetFBXMaterial(*root, address);
  // Stored after the materials are ready, so a failure up to here leaves no entry and the next
  // call starts afresh.
  adornments_[address] = handle;

  const DecoSetData* decoration = AdornmentSettings().DecoData.Find(ItemNoOf(address));
  if (decoration && decoration->InteractiveAnimation) {
    model.GetOrAdd<Farm_ItemModeAnimationManager>()->AnimatorController = InteractiveController();
  }
  if (Contains(address, "Anniversary_")) {
    const auto animation = model.GetOrAdd<Rovo_ItemAdornmentAnimationManager>();
    // The controller has to be set before the call below, since Bind refuses to work without one.
    animation->AnimatorController = SpaceshipController();
    animation->InitializationSpaceshipAnimation(address);
  }
  return model;
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
  return Object::Create();
}

void Rovo_ItemModeData::LoadItemMeshManager(const std::string& address, Rovo_AdornmentSystem& slot) try {
  const auto cached = adornments_.find(address);
  const auto handle = cached != adornments_.end() ? cached->second : Rovo_SyncAddressables::LoadAsset<Object>(address);
  Object& model = *handle.Result;
  // With two or more children, the slot takes the mesh of the child that bears its own name.
  // Otherwise the model's root supplies the mesh. If no renderer is found, the slot keeps its
  // present look and no error is shown.
  const bool has_parts = model.ChildCount() > 1;
  const Ref<Object> part = has_parts ? model.Find(slot.object().name) : Ref<Object>(model);
  const Ref<Renderer> source = part ? part->Get<Renderer>() : nullptr;
  if (!source) return;

  // Materials are prepared before the slot is touched, so a load that throws here leaves its old
  // mesh and materials in place.
  auto materials = GetFBXMaterial(*source, address);
  adornments_[address] = handle;
  const auto renderer = slot.object().GetOrAdd<MeshRenderer>();
  renderer->mesh = source->mesh;
  renderer->SetMaterials(std::move(materials));
  if (has_parts) {
    if (slot.object().Parent() && slot.object().Parent()->name == "Truck") TruckAdornmentSetting(address, slot);
  } else if (model.Get<Animator>()) {
    SkinnedMeshRendererManager(slot, address);
  }
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
}

Task<> Rovo_ItemModeData::LoadAdornmentItemObject(std::string address, Ref<Rovo_AdornmentSystem> slot) {
  LoadItemMeshManager(address, *slot);
  co_await NextFrame();
}

// Returns one material for each of the renderer's, in the same order, because a mesh matches its
// materials by position. Materials are cached by name, so parts that share a name share one
// material, and changing its glow changes them all.
std::vector<MaterialPtr> Rovo_ItemModeData::GetFBXMaterial(const Renderer& part, const std::string& address) {
  std::vector<MaterialPtr> prepared;
  for (const MaterialPtr& original : part.SharedMaterials()) {
    const std::string& name = original->name;
    if (!materials_.contains(name)) {
      const MaterialPtr material =
          materials_.emplace(name, Rovo_LoadAssetBundleFBX::RebootMaterial(name)).first->second.Result;
      const EffectsMaterial effect = AdornmentSettings().LightingEffectsItem.ValueOr(address, {}).ValueOr(name, {});
      // A lamp is filed when its material is first prepared, under the address that asked for it.
      // Later uses of the same name add no second lamp.
      const Lamp lamp{address, material, effect.Light.ToColor(), effect.Dark.ToColor()};
      if (effect.States == "flicker") flickering_.push_back(lamp);
      if (effect.States == "constant_light") constant_.push_back(lamp);
    }
    prepared.push_back(materials_.at(name).Result);
  }
  return prepared;
}

// A slot has no bones, so an animated adornment's clips move the slot itself.
void Rovo_ItemModeData::SkinnedMeshRendererManager(Rovo_AdornmentSystem& slot, const std::string& address) {
  // An animator on the slot means this setup has already been done.
  if (slot.SelfAnimator) return;
  slot.IsSunflower = Contains(address, kSunflowers);
  slot.SelfAnimator = slot.object().Add<Animator>();
  const auto animation = slot.object().Add<Farm_ItemSkinnedAnimationManager>();
  animation->selfName = address;
  animation->AnimatorController = InteractiveController();
  // Needs all of the above: Bind looks for the animator and the controller, and the clips are
  // found through selfName.
  animation->InitializationItemAnimation(slot);
  slot.FollowSun();
}

void Rovo_ItemModeData::TruckAdornmentSetting(const std::string& address, Rovo_AdornmentSystem& slot) {
  const auto* parts = AdornmentSettings().TruckData.Find(ItemNoOf(address));
  Object& truck = *slot.object().Parent();
  // The slots of a truck share one parent, and each of them may come here. The first whose name is
  // a key in the truck's settings adds the component, and its presence turns the others away.
  if (!parts || !parts->contains(slot.object().name) || truck.Get<Rovo_ItemAdornmentAnimationManager>()) return;
  const auto animation = truck.Add<Rovo_ItemAdornmentAnimationManager>();
  animation->AnimatorController = TruckController();
  animation->InitializationTruckAnimation(address);
}

// Each call at night adds a loop over the lamps loaded so far; the loops run side by side until the scene ends.
void Rovo_ItemModeData::MaterialFlickerControl() {
  if (flickering_.empty()) return;
  if (IsNight()) {
    flicker_loops_.push_back(DelayLightControl(flickering_));
  } else {
    for (const Lamp& lamp : flickering_) Glow(*lamp.material, lamp.dark, kNoGlow);
  }
}

// The lamps are taken by value so that the loop owns its list across the waits, whatever happens
// to flickering_ meanwhile.
Task<> Rovo_ItemModeData::DelayLightControl(std::vector<Lamp> lamps) {
  for (;;) {
    const int draw = Random().Range(1, 12);
    for (int i = 0; const Lamp& lamp : lamps) {
      // Draws up to 4 light the first and third lamps, 5 to 8 the second and fourth, and higher
      // ones all. With three lamps, a draw of 6 lights the second alone. A fifth lamp or later
      // lights only on a draw above 8.
      const bool lit = draw <= 4 ? i == 0 || i == 2 : draw <= 8 ? i == 1 || i == 3 : true;
      const bool is_small = lamp.material->name == "Item_common_05_3" || lamp.material->name == "Item_common_05_4";
      // The two small lamps shrink their glow from 0.02 to 0.01 when dark. The others stay at
      // 0.05, and just their colour changes.
      Glow(*lamp.material, lit ? lamp.light : lamp.dark, !is_small ? kFlickerGlow : lit ? kSmallGlow : kNoGlow);
      ++i;
    }
    co_await Milliseconds(1000);
  }
}

// Sets the lamps once for the present hour, so it must be called again for them to follow a change
// between day and night. At night the lamp post glows at 0.02 and the others at 0.12; by day all
// have their dark colour at 0.01.
void Rovo_ItemModeData::MaterialConstantLightControl() {
  const bool night = IsNight();
  for (const Lamp& lamp : constant_) {
    const float range = lamp.address == kLampPost ? kSmallGlow : kWideGlow;
    Glow(*lamp.material, night ? lamp.light : lamp.dark, night ? range : kNoGlow);
  }
}

}  // namespace marl
