// Knows which adornments the player has switched on.
#pragma once

#include "content/settings/data_assets.h"
#include "engine/scene/ref.h"

namespace marl {

// ItemData::itemtype
namespace adornment_type {
inline constexpr int kFence = 5, kTruck = 6, kDecoration = 7, kFlowerBush = 8;
}

class Rovo_ItemManager : public Tracked, public Rovo_Singleton<Rovo_ItemManager> {
 public:
  Rovo_ItemManager();

  // The item numbers of one type that are switched on.
  std::vector<int> SwitchedOn(int item_type) const;

  void InitialSetting();  // reads them anew from the save
  void UpdateAdornmentItem(int item_type, int item_no, bool is_setting);
  void ReSetting() { ItemData.AdornmentUserData.SaveItemNo.clear(); }

  Rovo_CreatAssetBundleItemData& ItemData = DataAssets::Instance().ItemData;
};

}  // namespace marl
