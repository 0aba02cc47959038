/*
 * Keeps the lists of switched-on adornments, grouped by item type, in the shared ItemData.
 * InitialSetting rebuilds them from the save, UpdateAdornmentItem changes one number at a time,
 * and entering the loading scene clears them.
 */
#include "content/loaders/item_manager.h"

#include "datastore/util.h"
#include "engine/scene/scenes.h"

namespace marl {

Rovo_ItemManager::Rovo_ItemManager() {
  Scenes::ActiveChanged().Add(this, [this](const std::string& scene) {
    if (scene == "LoadingScene") ReSetting();
  });
}

std::vector<int> Rovo_ItemManager::SwitchedOn(int item_type) const {
  return ItemData.AdornmentUserData.SaveItemNo.ValueOr(item_type, {}).ItemNo;
}

void Rovo_ItemManager::InitialSetting() {
  // Clearing comes first because UpdateAdornmentItem appends without looking for the number; a
  // second call would otherwise list each item twice.
  ReSetting();
  Util& store = Util::GetInstance();
  for (int type : ItemData.AdornmentUserData.AdornmentType) {
    for (const auto& item : store.GetItemTypeList(type)) {
      const auto owned = store.GetUserItemData(item.no);
      if (owned && owned->isUse == 1) UpdateAdornmentItem(type, item.no, true);
    }
  }
}

void Rovo_ItemManager::UpdateAdornmentItem(int item_type, int item_no, bool is_setting) {
  auto& switched_on = ItemData.AdornmentUserData.SaveItemNo;
  std::vector<int>& numbers = switched_on[item_type].ItemNo;
  if (is_setting) {
    numbers.push_back(item_no);
  } else if (const auto found = std::ranges::find(numbers, item_no); found != numbers.end()) {
    numbers.erase(found);
  }
  // Looking up the type above creates its entry, so an empty one is removed again. Switching off
  // the last item of a type therefore drops the type.
  if (numbers.empty()) switched_on.erase(item_type);
}

}  // namespace marl
