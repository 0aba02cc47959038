/*
 * Runs the shop: it switches between the piglet shelf and the item lists, describes what is
 * selected and carries out the purchase. A selection ends in ShowDetail, which ties the one
 * purchase button to the action for that selection. Piglets go through ArrivalNewPig or the ad
 * popup to CreatePig, and items go through MakeRoomFor to a purchase or a switch on or off. After
 * a change the lists, locks and detail are rebuilt from the stored state instead of being patched.
 */
#include "trade/pigcenter/pig_center_game_director.h"

#include "content/loaders/icons.h"
#include "content/loaders/item_manager.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "trade/room_layout.h"
#include "ui/ads/ad_manager.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using gamestate::Store;
using Deed = shop::Offer::Deed;
using PanelType = PigCenter_GameDirector::PanelType;
using Rank = PigDataManager::Rank;

constexpr int kFarmFullError = 20;
constexpr int kTitleText = 57, kAdQuestionText = 76, kAdWaitTitle = 77, kAdWaitText = 78;
constexpr int kShownWhileOwned = 2;  // ItemData::isview

OtherDataManager& Other() { return OtherDataManager::GetInstance(); }
PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

}  // namespace

void PigCenter_ItemToggleController::SetItemInfo(const ItemData& data) {
  name_text->SetText(data.name);
  price_text->SetText(FormatGrouped(data.price));
  item_image->SetSprite(ItemIcon(data.no));

  const int count = Other().GetUserItemNum(data.no);
  const bool owned = count > 0;
  // An item of these two buy types is shown as owned or in use, not by its count.
  const bool is_single = data.buytype == 2 || data.buytype == 3;
  const bool in_use = owned && is_single && Other().IsSwitchedOn(data.no);
  // An owned item gets exactly one of the three badges: in use, owned or count. With a count of 3
  // and buytype 1, it shows the 3 unless ShowsOnlyOwned holds for it, and then it shows the owned
  // badge. An item that is not owned has no badge, but may have the lock.
  set_badge->SetActive(in_use);
  buy_badge->SetActive(owned && !in_use && (is_single || shop::ShowsOnlyOwned(data)));
  count_badge->SetActive(owned && !is_single && !shop::ShowsOnlyOwned(data));
  having_num->SetText(FormatGrouped(count));
  lock_image->SetActive(!owned && shop::IsLocked(data.no));
}

void PigCenter_GameDirector::Start() {
  CommonUIManager::Instance->BarMainControl(Tr("center", kTitleText));
  WatchAdPigletMessage->SetText(Tr("center", kAdQuestionText, shop::AdPigletMaxStars()));
  // Tab 0 opens ARRIVAL (1) and tab 4 opens OTHER (5), so the tabs must stand in the order of the
  // first five panel types.
  for (size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->on_changed.Add(this, [this, i](bool on) {
      if (!on) return;
      PlaySound("click");
      ChangePanel(static_cast<PanelType>(i + 1));
    });
  }
  for (const auto& [piglet, cell] : piglets) {
    cell.toggle->on_changed.Add(this, [this, piglet](bool on) {
      if (on) SelectPiglet(piglet);
    });
  }
  ChangePanel(PanelType::ARRIVAL);
}

// The sound controller may no longer exist when the scene is disabled, hence the check.
void PigCenter_GameDirector::OnDisable() {
  if (SoundController::instance) SoundController::instance->PlayingSoundStop();
}

void PigCenter_GameDirector::ChangePanel(PanelType type) {
  // Clears the old selection and its detail first, so the purchase button cannot act on something
  // from the panel being left.
  ReleasePiglet();
  arrival_panel->SetActive(type == PanelType::ARRIVAL);
  // The types after OTHER are the four kinds of adornment, whose shared list lies inside this
  // panel.
  decoration_panel->SetActive(type > PanelType::OTHER);
  // All lists are hidden before the chosen one is shown. Four types share one list, so deciding it
  // type by type in this loop would let a later type hide it again.
  for (const auto& [panel, list] : lists) list->object().SetActive(false);
  if (type == PanelType::ARRIVAL) return ConfigPigArrivalPanel();

  BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kShopPanel);
  lists.at(type)->object().SetActive(true);
  RefreshItemPanel(type);
  lists.at(type)->ScrollToStart();
}

void PigCenter_GameDirector::ShowDetail(const shop::Offer& offer, Action purchase) {
  detail_panel->SetActive(true);
  tips_fukidashi->SetActive(false);
  CommentText->SetText(offer.comment);
  ConditionTitleText->SetText(Tr("center", offer.condition_title));
  ConditionText->SetText(offer.condition);
  PurchaseButton->object().SetActive(offer.button.has_value());
  if (offer.button) ButtonText->SetText(Tr("center", *offer.button));
  // One button serves all selections. Without this, a press would also run the purchases of
  // whatever was selected before.
  PurchaseButton->on_click.Clear();
  PurchaseButton->on_click.Add(this, [purchase] {
    PlaySound("click");
    purchase();
  });
}

void PigCenter_GameDirector::HideDetail() {
  detail_panel->SetActive(false);
  tips_fukidashi->SetActive(false);
}

// ---- Piglets

void PigCenter_GameDirector::ConfigPigArrivalPanel() {
  // The ad piglet is locked while its wait lasts, the others while CheckGrade refuses them.
  for (const auto& [piglet, cell] : piglets) {
    cell.lock->SetActive(piglet == shop::kAdPiglet ? shop::AdPigletWait().has_value()
                                                   : shop::CheckGrade(piglet).has_value());
  }
}

void PigCenter_GameDirector::SelectPiglet(int piglet) {
  PlaySound("click");
  // The wait may have ended since the shelf was last drawn, so the locks are brought up to date
  // first.
  ConfigPigArrivalPanel();
  if (const auto wait = shop::AdPigletWait(); wait && piglet == shop::kAdPiglet) {
    HideDetail();
    // The cell is released once the message is done, so that the piglet can be chosen again later.
    return Messages().ShowError(Tr("center", kAdWaitTitle), Replace(Tr("center", kAdWaitText), "{HH:MM}", *wait),
                                [this] { ReleasePiglet(); });
  }
  ShowDetail(shop::DescribePiglet(piglet), [this, piglet] {
    Tutorials().SetEndTutorial(tutorial::kFirstPiglet);
    HideDetail();
    ArrivalNewPig(piglet);
  });
  // Must come after ShowDetail, which hides the tip.
  if (const auto refusal = shop::CheckGrade(piglet)) {
    tips_fukidashi->SetActive(true);
    tips_text->SetText(refusal->title + "\n" + refusal->detail);
  }
  if (piglet == shop::kGradeC && !TutorialManager::IsEndTutorial(tutorial::kFirstPiglet)) {
    Tutorials().ShowMaskAndArrow(PurchaseButton->object(), ShapeType::Square);
  }
}

void PigCenter_GameDirector::ReleasePiglet() {
  piglet_group->SetAllOff();
  HideDetail();
}

void PigCenter_GameDirector::ArrivalNewPig(int piglet) {
  if (Pigs().IsFarmFull()) return Messages().ShowError(kFarmFullError, [this] { ReleasePiglet(); });
  // The ad piglet costs no points. Its popup asks for the sex, and WatchAdPigletManager goes on
  // from there.
  if (piglet == shop::kAdPiglet) return CommonAnimation::Instance().PopUp(WatchAdPigletPopupObj, true, true);
  const int price = shop::PigletPrice(piglet);
  // Points equal to the price are enough.
  if (gamestate::OwnerPoints() < price) return;

  const Rank grade = piglet == shop::kGradeA   ? Rank::CENTER_A
                     : piglet == shop::kGradeB ? Rank::CENTER_B
                                               : Rank::CENTER_C;
  // The answer may come after the shop has gone, so the reference is tested before use.
  const auto arrived = [self = Ref(this)](int pig_no) {
    if (self) self->ShowArrivalPopup(pig_no);
  };
  // The charge is handed to CreatePig instead of being made here, and it reads the points as they
  // stand when it is called. With 500 points and a price of 300, it sets 200.
  Pigs().CreatePig(PigArrivalType::PIG_CENTER, grade, arrived, {}, [price](int) {
    Other().SetPoint(OtherDataManager::PointType::ARRIVAL, int64_t{gamestate::OwnerPoints()} - price);
  });
}

// The shelf is reset whether or not a piglet came. A number of 0 or less stands for none, and then
// no arrival is shown.
void PigCenter_GameDirector::ShowArrivalPopup(int pig_no) {
  ReleasePiglet();
  ConfigPigArrivalPanel();
  if (pig_no <= 0) return;
  PlaySound("pika");
  CreatePigArrivalModalPanel().ShowArrivalPopup(pig_no);
}

void PigCenter_GameDirector::WatchAdPigletManager(int sex) {
  Ads().StartAdMovie([self = Ref(this), sex] {
    // Noted before CreatePig is called, so the grant stands even if no piglet comes of it. Neither
    // step depends on the shop still being open; the popups do.
    shop::NoteAdPigletGranted();
    // Closed whatever becomes of the piglet, or a failed one could be asked for again inside the three hours.
    if (self) self->CloseWatchAdPigControl();
    const auto arrived = [self](int pig_no) {
      if (self) self->ShowArrivalPopup(pig_no);
    };
    Pigs().CreatePig(PigArrivalType::PIG_CENTER, Rank::CENTER_AD, arrived, PigData{.sex = sex});
  });
}

void PigCenter_GameDirector::CloseWatchAdPigControl() { CommonAnimation::Instance().PopDown(WatchAdPigletPopupObj); }

// Also releases the cell, which would otherwise stay selected behind the closed popup.
void PigCenter_GameDirector::CancelAdPiglet() {
  CloseWatchAdPigControl();
  ReleasePiglet();
}

// ---- Items

void PigCenter_GameDirector::RefreshItemPanel(PanelType panel_type, std::optional<int> selected) {
  HideDetail();
  ScrollView& list = *lists.at(panel_type);
  ClearCards(list);
  // Categories are numbered one below the panel types: PIGFARM (2) reads category 1 and FLOWER (9)
  // reads category 8.
  const int category = static_cast<int>(panel_type) - 1;
  for (const ItemData& item : Other().GetItemList(category, true)) {
    if (item.isview == kShownWhileOwned && !Other().Owns(item.no)) continue;
    const auto cell = Instantiate(BuildShopItemCell, *list.content, item.no);
    cell->SetItemInfo(item);
    // Marks the item without reporting a tap. When `selected` is empty, no number equals it and
    // nothing is marked.
    cell->toggle->SetOnSilently(item.no == selected);
    cell->toggle->on_changed.Add(this, [this, panel_type, item](bool on) {
      if (!on) return;
      PlaySound("click");
      SetDetailPanel(panel_type, item);
    });
  }
  // The adornments have no tabs of their own, so the last tab offers a cell for each kind after
  // its items.
  if (panel_type != PanelType::OTHER) return;
  for (const PanelType kind : {PanelType::FENCE, PanelType::TRUCK, PanelType::DECORATION, PanelType::FLOWER}) {
    Instantiate(BuildShopCategoryCell, *list.content, kind)->on_click.Add(this, [this, kind] {
      PlaySound("click");
      ChangePanel(kind);
    });
  }
}

void PigCenter_GameDirector::SetDetailPanel(PanelType panel_type, const ItemData& item) {
  const shop::Offer offer = shop::DescribeItem(item);
  // The deed is fixed together with the description, so the button does what its caption said. It
  // is tested before MakeRoomFor, because that call can switch cleaner pigs off or show a refusal.
  ShowDetail(offer, [this, panel_type, item, deed = offer.deed] {
    if (deed == Deed::kSwitchOff) SetUseItemState(panel_type, item, false);
    if (deed == Deed::kSwitchOn && MakeRoomFor(item)) SetUseItemState(panel_type, item, true);
    if (deed == Deed::kBuy && MakeRoomFor(item)) BuyItem(panel_type, item);
  });
}

// A decoration needs a free spot, and a cleaner pig the place of a pig. Shows the refusal itself.
bool PigCenter_GameDirector::MakeRoomFor(const ItemData& item) {
  if (item.itemtype != item_family::kCleanerPig) return Other().CanPutItem(item);
  // Cleaners of this type give up their places before the farm is checked, so a new one can
  // replace the old.
  for (const ItemData& cleaner : Store().GetItemTypeList(item.itemtype)) Store().SetUserItemData(cleaner.no, false);
  if (!Pigs().IsFarmFull()) return true;
  Messages().ShowError(kFarmFullError);
  return false;
}

void PigCenter_GameDirector::BuyItem(PanelType panel_type, const ItemData& item) {
  if (const auto refusal = shop::CheckPurchase(item)) return Messages().ShowError(refusal->title, refusal->detail);
  // Redraws without a selected item, which also closes the detail.
  BuyItemPopupController::ShowItemPopup(Common::ITEM, item.no, [this, panel_type] { RefreshItemPanel(panel_type); });
}

void PigCenter_GameDirector::SetUseItemState(PanelType panel_type, const ItemData& item, bool isUse) {
  Other().SetUseItemState(item.no, isUse);
  // Taking an adornment out of use also removes it from the item manager and deletes its stored
  // decoration data.
  if (!isUse && shop::IsAdornment(item.no)) {
    Rovo_ItemManager::Instance().UpdateAdornmentItem(item.itemtype, item.no, false);
    Store().DeleteDecoData(item.no);
  }
  // The order matters: the refresh hides the detail, and SetDetailPanel then opens it again with
  // the deed that now fits.
  RefreshItemPanel(panel_type, item.no);
  SetDetailPanel(panel_type, item);
}

}  // namespace marl
