/*
 * Builds the equipment that is in use, then the decorations and adornments that are switched on.
 * AddArticleItemObject picks a stand by item family, and BronGameObject puts the model on it.
 * Building a cleaner also sets SetFunbaPosRange, the home that props are kept out of when they are
 * put down.
 */
#include "farm/items/item_mode_manager.h"

#include "content/loaders/adornment_slots.h"
#include "content/loaders/item_manager.h"
#include "content/loaders/item_mode_data.h"
#include "datastore/numbers.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/items/deco_manager.h"
#include "gamestate/other_data_manager.h"

namespace marl {
namespace {

std::map<int, int> FarmItems() { return OtherDataManager::GetInstance().CheckItem(Farm_GameDirector::kFarmItems); }

}  // namespace

// FarmItems returns a map by value, so looking up an unknown id adds a zero entry to a temporary
// and changes no stored data.
bool Farm_ItemModeManager::CheckItemDataContent(int id) { return FarmItems()[id] == OtherDataManager::ITEM_USE; }

void Farm_ItemModeManager::AddArticleItemObject() {
  IgnoreErrors([this] {
    for (const auto& [id, state] : FarmItems()) {
      if (state != OtherDataManager::ITEM_USE) continue;
      const LayoutScope scope;
      const int family = gamestate::Store().GetItemAbout(id).value().itemtype;
      if (family == item_family::kCleaner) {
        BronGameObject(BuildCleaner("FunbaMainObject", false)->object(), id, 2);
        // A plain cleaner takes its home from the layout, a cleaner pig from its own record. If
        // both are in use, the higher id is handled later and its home stays.
        SetFunbaPosRange = MachineRange;
      }
      if (family == item_family::kAirConditioner) BronGameObject(BuildAirconStand(), id, 1.5f);
      if (family == item_family::kCleanerPig) BornFunbaGameObject(id);
    }
  });
}

Object& Farm_ItemModeManager::BronGameObject(Object& stand, int id, float size) {
  Object& model = Instantiate(Rovo_ItemModeData::Instance().LoadItemObject(id), stand);
  model.name = TemplateName(model);
  model.SetAsFirstSibling();
  // The scale goes on the stand, so it applies to whatever else hangs below it as well as to the
  // model.
  stand.SetLocalScale(size);
  return model;
}

void Farm_ItemModeManager::BornFunbaGameObject(int id) {
  const ClearPigData* record = ModelSettings().CallClearPigControl.Find(id);
  // Without a record neither the cleaner nor its home is set.
  if (!record) return;
  SetFunbaPosRange = record->SetFunbaPos;
  const auto cleaner = BuildCleaner(record->ObjectName, true);
  if (const auto animator = BronGameObject(cleaner->object(), id, 1).Get<Animator>()) cleaner->SetAnimator(animator);
}

void Farm_ItemModeManager::AddAdornmentItemObject() {
  // Decorations must exist before the dressing loop below, or their lamps would be missed. Each
  // has its own IgnoreErrors, so one that throws does not stop the rest.
  for (const int item_no : Rovo_ItemManager::Instance().SwitchedOn(adornment_type::kDecoration)) {
    IgnoreErrors([item_no] { Farm_DecoManager::Instance->CreateDecoObject(item_no); });
  }
  // This also lights the decorations' lamps.
  for (const Ref<Object>& root : GetAdornmentSystemObj) DressAdornments(*root);
}

void Farm_ItemModeManager::TurnSunflowers() {
  for (const Ref<Object>& root : GetAdornmentSystemObj) {
    // Inactive slots are passed over and do not turn.
    for (const auto& slot : root->GetAllInChildren<Rovo_AdornmentSystem>(Search::kActive)) {
      if (slot->IsSunflower) slot->FollowSun();
    }
  }
}

}  // namespace marl
