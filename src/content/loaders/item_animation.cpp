/*
 * Connects item models to their controllers and clips. Each component first calls Bind, which
 * finds the animator and sets the controller, and then LoadAnimationClipData, which needs both.
 * The loaded handles stay in save_ani_ until the component is disabled. Trucks also have their
 * parts placed from the settings before their clips load.
 */
#include "content/loaders/item_animation.h"

#include "content/loaders/adornment_system.h"
#include "content/loaders/controllers.h"
#include "content/settings/data_assets.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr std::string_view kItemPrefix = "Item";

std::string ClipAddress(const std::string& item_address) {
  // Items can share clips: the table may name another address for this number, and without an
  // entry the item's own address is used.
  return ABInformation().CallItemFBXAnimationData.ValueOr(ItemNoOf(item_address), item_address);
}

}  // namespace

int ItemNoOf(const std::string& address) {
  return address.starts_with(kItemPrefix) ? TryParseInt(address.substr(kItemPrefix.size())).value_or(0) : 0;
}

bool ItemAnimation::Bind() {
  ItemAnimator = Get<Animator>();
  // A null controller also fails, so whoever adds the component must assign AnimatorController
  // before its initialization or Awake runs.
  if (!ItemAnimator || !AnimatorController) return false;
  ItemAnimator->SetController(AnimatorController);
  return true;
}

const ClipList& ItemAnimation::LoadAnimationClipData(const std::string& address) {
  const ClipList& clips = *save_ani_.emplace_back(Rovo_SyncAddressables::LoadAsset<ClipList>(address)).Result;
  PutClipsOverController(*ItemAnimator, clips);
  return clips;
}

void Farm_ItemModeAnimationManager::Awake() {
  if (Scenes::ActiveName() == "FarmScene" && Bind()) LoadAnimationClipData(ClipAddress(TemplateName(object())));
}

void Farm_ItemSkinnedAnimationManager::InitializationItemAnimation(Rovo_AdornmentSystem& slot) {
  if (Scenes::ActiveName() != "FarmScene" || !Bind()) return;
  // Each clip overwrites the length, so the slot ends up with that of the last clip. An empty list
  // leaves it unchanged.
  for (const ClipPtr& clip : LoadAnimationClipData(ClipAddress(selfName))) slot.GetAnimationLength = clip->length;
}

void Rovo_ItemAdornmentAnimationManager::InitializationTruckAnimation(const std::string& address) {
  const std::string& scene = Scenes::ActiveName();
  if ((scene != "FarmScene" && scene != "MapScene" && scene != "SquareScene") || !Bind()) return;
  for (const auto& [key, value] : AdornmentSettings().TruckData.ValueOr(ItemNoOf(address), {}))
    PlaceTruckPart(key, value);
  LoadAnimationClipData(address);
}

void Rovo_ItemAdornmentAnimationManager::PlaceTruckPart(const std::string& key, Vec3 value) {
  for (Object* child : object().Children()) {
    const std::string& name = child->name;
    const bool is_part = Contains(name, "body") || Contains(name, "front_wheel") || Contains(name, "rear_wheel");
    // The key need only be part of the name, so a key "wheel" would move front and rear wheels
    // alike.
    if (is_part && Contains(name, key)) child->SetLocalPosition(value);
  }
  Object& body = object().Child(0);
  if (body.name != "body") return;
  for (Object* part : body.Children()) {
    if (Contains(key, "Size")) {
      // A key such as "x_Size" scales the part named "x" instead of moving it.
      if (part->name == Replace(key, "_Size", "")) part->SetLocalScale(value);
    } else if (Contains(key, "LightLine")) {
      if (part->ChildCount() > 0 && part->Child(0).name.starts_with("LightLine_"))
        part->Child(0).SetLocalPosition(value);
    } else if (part->name == key) {
      part->SetLocalPosition(value);
    }
  }
}

void Rovo_ItemAdornmentAnimationManager::InitializationSpaceshipAnimation(const std::string& address) {
  // Unlike the truck's version, this one has no scene check.
  if (Bind()) LoadAnimationClipData(address);
}

}  // namespace marl
