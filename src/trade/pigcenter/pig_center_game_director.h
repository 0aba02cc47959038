// The shop: a tab of piglets, four tabs of items, and one panel that describes and sells whatever is selected.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "trade/pigcenter/shop_rules.h"

namespace marl {

// The card of one item.
class PigCenter_ItemToggleController : public Component {
 public:
  void SetItemInfo(const ItemData& data);

  Ref<Toggle> toggle;
  Ref<Image> item_image;
  Ref<Text> name_text, price_text, having_num;
  Ref<Object> count_badge, buy_badge, set_badge, lock_image;
};

class PigCenter_GameDirector : public Component {
 public:
  enum class PanelType { ARRIVAL = 1, PIGFARM, PIGLAND, HUNT, OTHER, FENCE, TRUCK, DECORATION, FLOWER };

  static inline Ref<PigCenter_GameDirector> Instance;

  void ChangePanel(PanelType type);
  void CancelAdPiglet();
  void WatchAdPigletManager(int sex);

  // ---- Set by the layout

  std::vector<Ref<Toggle>> tabs;  // in the order of the first five panels
  Ref<Object> arrival_panel, decoration_panel;
  std::map<PanelType, Ref<ScrollView>> lists;  // the four kinds of adornment share one

  struct PigletCell {
    Ref<Toggle> toggle;
    Ref<Object> lock;
  };
  std::map<int, PigletCell> piglets;  // by shop::Piglet
  Ref<ToggleGroup> piglet_group;

  Ref<Object> detail_panel, tips_fukidashi;
  Ref<Text> CommentText, ConditionTitleText, ConditionText, ButtonText, tips_text;
  Ref<Button> PurchaseButton;

  Ref<Object> WatchAdPigletPopupObj;
  Ref<Text> WatchAdPigletMessage;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDisable() override;

  void ShowDetail(const shop::Offer& offer, Action purchase);
  void HideDetail();

  // Piglets
  void ConfigPigArrivalPanel();
  void SelectPiglet(int piglet);
  void ReleasePiglet();
  void ArrivalNewPig(int piglet);
  void ShowArrivalPopup(int pig_no);
  void CloseWatchAdPigControl();

  // Items
  void RefreshItemPanel(PanelType panel_type, std::optional<int> selected = {});
  void SetDetailPanel(PanelType panel_type, const ItemData& item);
  bool MakeRoomFor(const ItemData& item);
  void BuyItem(PanelType panel_type, const ItemData& item);
  void SetUseItemState(PanelType panel_type, const ItemData& item, bool isUse);
};

void BuildPigCenterScene();
Ref<PigCenter_ItemToggleController> BuildShopItemCell(Object& list, int item_no);
Ref<Button> BuildShopCategoryCell(Object& list, PigCenter_GameDirector::PanelType category);

}  // namespace marl
