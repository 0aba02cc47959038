/*
 * Puts the player's switched-on items onto the slots found below a root object. DressAdornments
 * goes through the adornment types and looks each item up, first among the fences of the scene and
 * then among the flowers; what is left is dressed only if its type is the truck. Slots are matched
 * by TypeID, and within fences and flowers their ID picks the kind. The two lamp calls come last,
 * when the meshes have been requested.
 */
#include "content/loaders/adornment_slots.h"

#include "content/loaders/item_manager.h"
#include "content/loaders/item_mode_data.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

using Slots = std::vector<Ref<Rovo_AdornmentSystem>>;

// A truck with this many parts has more wheels than the plain one.
constexpr size_t kPartsOfALongTruck = 9;

Slots OfType(Object& root, std::string_view type) {
  Slots slots = root.GetAllInChildren<Rovo_AdornmentSystem>();
  std::erase_if(slots, [&](const auto& slot) { return slot->TypeID != type; });
  return slots;
}

void DressWhole(const Slots& slots, int item_no) {
  for (const auto& slot : slots)
    Rovo_ItemModeData::Instance().LoadItemMeshManager(fmt::format("Item{}", item_no), *slot);
}

void DressByKind(const Slots& slots, int item_no, const FenceKindIdData& kinds) {
  for (const auto& slot : slots) {
    // IDs count from 1, so ID 2 takes FenceKind[1]. A slot with ID 0, or one beyond the item's
    // kinds, stays plain.
    if (slot->ID < 1 || slot->ID > std::ssize(kinds.FenceKind)) continue;
    const FenceKindInfo& kind = kinds.FenceKind[slot->ID - 1];
    Rovo_ItemModeData::Instance().LoadItemMeshManager(fmt::format("Item{}_{}", item_no, kind.FenceKindId), *slot);
    // This turns the piece inside its holder, which keeps the direction of the fence side. A zero
    // rotation leaves the slot as it is.
    if (kind.FenceKindRotation != Vec3(0)) slot->SettingTransform(kind.FenceKindRotation);
  }
}

void AddWheels(Object& root, int item_no) {
  const auto* parts = AdornmentSettings().TruckData.Find(item_no);
  if (!parts || parts->size() < kPartsOfALongTruck) return;
  for (const auto& slot : OfType(root, slot_type::kTruckPart)) {
    if (slot->object().name != "rear_wheel") continue;
    const Ref<Object> truck = slot->object().Parent();
    for (const auto& [name, place] : *parts) {
      // The wheel's copy brings its slot component along, so it can be dressed like the others.
      // The search by name keeps a second dressing from adding the same wheel twice.
      if (Contains(name, "wheel_") && !truck->Find(name)) Instantiate(slot->object(), truck).name = name;
    }
  }
}

}  // namespace

void DressAdornments(Object& root) {
  const AdornmentUserDataInfo& settings = AdornmentSettings();
  const auto& fences = Scenes::ActiveName() == "MapScene" ? settings.MapSceneFenceData : settings.FarmSceneFenceData;
  for (int type : settings.AdornmentType) {
    for (int item_no : Rovo_ItemManager::Instance().SwitchedOn(type)) {
      if (const auto* fence = fences.Find(item_no)) {
        DressWhole(OfType(root, slot_type::kFencePost), item_no);
        DressByKind(OfType(root, slot_type::kFenceSection), item_no, *fence);
        DressByKind(OfType(root, slot_type::kGate), item_no, *fence);
      } else if (const auto* flowers = settings.FarmSceneSettingFlowerbushData.Find(item_no)) {
        const Slots beds = OfType(root, slot_type::kFlowerBush);
        // Flower beds are built hidden and appear only when a flower item is switched on.
        for (const auto& bed : beds) bed->object().SetActive(true);
        DressByKind(beds, item_no, *flowers);
      } else if (type == adornment_type::kTruck) {
        // Has to come before the slots are collected on the next line, or the added wheels would
        // stay undressed.
        AddWheels(root, item_no);
        DressWhole(OfType(root, slot_type::kTruckPart), item_no);
      }
    }
  }
  Rovo_ItemModeData::Instance().MaterialFlickerControl();
  Rovo_ItemModeData::Instance().MaterialConstantLightControl();
}

}  // namespace marl
