/*
 * Sells one ware at a time: ShowItemPopup creates the popup and fills it, edits of the count
 * update the total, and BuyItem carries out the purchase. BuyItem checks the count, the ware, the
 * room and the points in that order, and the first failure stops it before anything is stored. The
 * ware is looked up again at the purchase, so price and held amount are those of that moment.
 * After the store is written the popup animates out, and ShowResult then reports and runs on to
 * the caller's handlers.
 */
#include "ui/features/buy_item_popup_controller.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/base/text.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using PointType = OtherDataManager::PointType;

// Keys of the "center" texts
constexpr int kBuy = 16, kBuyOne = 17, kExpand = 23, kBuilt = 25, kBought = 46, kTotal = 59, kHeld = 60, kUseNow = 64;

constexpr int kUnknownError = -1, kStoreFullError = 36, kTooManyHeldError = 46, kNoCountError = 90,
              kCountTooHighError = 91;
constexpr int kTooFewPointsText = 35, kEarnPointsText = 36;
constexpr int kByCount = 1, kMaxCount = 99;

OtherDataManager& Goods() { return OtherDataManager::GetInstance(); }

// The steps of an expansion share one picture.
int IconNumber(int item_no, int buytype) {
  struct Family {
    int first, last, icon;
  };
  // The first range that holds buytype decides, both ends included: buytype 203 gives icon 200
  // whatever the item number, while buytype 1 matches none and keeps item_no.
  constexpr Family kFamilies[] = {{101, 199, 8}, {200, 299, 200}, {301, 399, 23}, {401, 499, 400}, {601, 610, 600}};
  for (const Family& family : kFamilies) {
    if (buytype >= family.first && buytype <= family.last) return family.icon;
  }
  return item_no;
}

// How many auctions an item lets the player bid in, and exhibit in, at a time.
std::optional<int> AuctionLimit(int item_no) {
  if (item_no == item::kAuctionStart) return 2;
  // The limit grows by one with each item of the range: kAuctionFirst gives 3, the next one 4.
  if (item_no >= item::kAuctionFirst && item_no <= item::kAuctionLast) return item_no - item::kAuctionFirst + 3;
  return std::nullopt;
}

}  // namespace

void BuyItemPopupController::ShowItemPopup(int kind, int type, Action handler, Action use_handler, int item_num) {
  Instantiate(BuildBuyItemPopup, *CommonUIManager::Instance->FrontCanvasChild)
      ->CreateBuyItemPopup(kind, type, std::move(handler), std::move(use_handler), item_num);
}

// Brings the three kinds of goods into one form. An unknown kind gives an empty Ware, and callers
// take an empty name to mean that there is nothing to sell.
BuyItemPopupController::Ware BuyItemPopupController::ReadWare() const {
  if (mKind == Common::FOOD) {
    const FoodAbout food = Goods().GetFoodAbout(mType);
    return {food.name, food.about, food.price, Goods().GetFoodNum(mType)};
  }
  if (mKind == Common::SEED) {
    const SeedAbout seed = Goods().GetSeedAbout(mType);
    return {seed.name, seed.about, seed.price, Goods().GetSeedNum(mType)};
  }
  if (mKind != Common::ITEM) return {};
  const ItemData item = Goods().GetItemAbout(mType).value_or(ItemData());
  return {item.name, item.about, item.price, Goods().GetUserItemNum(mType), item.buytype};
}

void BuyItemPopupController::CreateBuyItemPopup(int kind, int type, Action handler, Action use_handler, int item_num) {
  mKind = kind;
  mType = type;
  mNeedItemNum = item_num;
  mHandler = std::move(handler);
  mUseHandler = std::move(use_handler);

  const Ware ware = ReadWare();
  // Neither handler runs in this case, since nothing was bought.
  if (ware.name.empty()) {
    Destroy(object());
    return Messages().ShowError(kUnknownError);
  }
  const int count = kind == Common::ITEM && ware.buytype == kByCount ? item_num : 1;
  // The field is filled even when ConfigLayout hides its row, because BuyItem takes the count from
  // it. A ware that is not bought by count therefore needs the 1 here.
  regist_input_field->SetText(std::to_string(count));
  // Widened before multiplying, so a high price times the count cannot overflow an int.
  item_info_text->SetText(ware.name + "\n" + FormatGrouped(int64_t{ware.price} * count) + "pt");
  detail_text->SetText(ware.about);
  current_num_text->object().SetActive(ware.buytype == kByCount);
  current_num_text->SetText(Tr("center", kHeld, FormatGrouped(ware.held)));
  ShowTotal(count);
  ShowIcon(ware);
  ConfigLayout(ware.buytype);
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0, true);
}

void BuyItemPopupController::ShowIcon(const Ware& ware) {
  if (mKind == Common::ITEM) {
    item_image->sprite = ItemIcon(IconNumber(mType, ware.buytype));
  } else {
    item_image->sprite = LoadSprite(fmt::format("icons/icon_{}{}", mKind == Common::FOOD ? "food" : "seed", mType));
  }
}

void BuyItemPopupController::ConfigLayout(int buytype) {
  input_num_area->SetActive(buytype == kByCount);
  // The expansion caption covers the first two ranges of IconNumber, 101 to 299. Buytypes from 301
  // up get the plain caption.
  const bool is_single = buytype == 2 || buytype == 3, is_expansion = buytype >= 101 && buytype <= 299;
  purchase_button_text->SetText(Tr("center", is_single ? kBuyOne : is_expansion ? kExpand : kBuy));
}

void BuyItemPopupController::ShowTotal(int count) {
  total_price_text->SetText(Tr("center", kTotal, FormatGrouped(int64_t{ReadWare().price} * count)));
}

std::optional<int> BuyItemPopupController::TypedCount() const {
  // Empty or unreadable text becomes 0, which is below the range and so gives no count.
  const int count = TryParseInt(regist_input_field->GetText()).value_or(0);
  if (count >= 1 && count <= kMaxCount) return count;
  return std::nullopt;
}

std::optional<int> BuyItemPopupController::ReadCount() {
  if (const auto count = TypedCount()) return count;
  const int typed = TryParseInt(regist_input_field->GetText()).value_or(0);
  // Reached just for counts outside 1 to 99: an empty field or 0 gets the first error, 120 the
  // second.
  Messages().ShowError(typed < 1 ? kNoCountError : kCountTooHighError);
  return std::nullopt;
}

void BuyItemPopupController::OnEndEdit() {
  // Leaving the field empty brings no error yet. BuyItem still refuses it through ReadCount.
  if (Trim(regist_input_field->GetText()).empty()) return;
  if (const auto count = ReadCount()) ShowTotal(*count);
}

// Half-typed counts say nothing: the total keeps the last count that may be bought, and the purchase, which reads
// the field again, refuses any other.
void BuyItemPopupController::OnInputValueChanged() {
  if (const auto count = TypedCount()) ShowTotal(*count);
}

void BuyItemPopupController::StepCount(int step) {
  PlaySound("click");
  // Clamping after the step brings odd input back into range: an empty field gives 1 for either
  // button, 99 plus 1 stays 99, and a typed 500 minus 1 becomes 99.
  const int count = std::clamp(TryParseInt(regist_input_field->GetText()).value_or(0) + step, 1, kMaxCount);
  regist_input_field->SetText(std::to_string(count));
  ShowTotal(count);
}

// Seeds and items are limited by the amount held of that one ware, food by the total in the food
// store. On a refusal this also tells the player why, or starts the expansion of the store, so
// BuyItem just has to stop.
bool BuyItemPopupController::HasRoomFor(const Ware& ware, int count) {
  if (mKind != Common::FOOD) {
    if (ware.held + count <= Common::MAX_ITEM_NUM) return true;
    Messages().ShowError(kTooManyHeldError);
  } else if (Goods().GetFoodStoreCountNum() + count <= Goods().GetFoodStoreCountMax()) {
    return true;
  } else if (Goods().IsFoodStoreMax()) {
    Messages().ShowError(kStoreFullError);
  } else {
    // The callback may run after the popup is gone, so it holds a Ref and tests it before closing.
    Goods().ExpansionFoodStoreManager(true, {}, [self = Ref(this)] {
      if (self) self->ClosePopup();
    });
  }
  return false;
}

void BuyItemPopupController::BuyItem() {
  PlaySound("click");
  const std::optional<int> count = ReadCount();
  if (!count) return;
  const Ware ware = ReadWare();
  if (ware.name.empty()) {
    Messages().ShowError(kUnknownError);
    return ClosePopup();
  }
  if (!HasRoomFor(ware, *count)) return;
  // With 1000 points, a price of 300 and a count of 4 this is -200 and the purchase is refused.
  // Exactly 0 is allowed.
  const int64_t points_left = gamestate::OwnerPoints() - int64_t{ware.price} * *count;
  if (points_left < 0) {
    Messages().ShowMessage(Tr("error", kTooFewPointsText) + "\n" + Tr("error", kEarnPointsText), {});
    return;
  }

  PlaySound("purchase");
  // Goods and points are written inside one transaction, so they belong to the same change.
  Store().Transaction([&] { StorePurchase(ware, *count, points_left); });
  // BuyItem has returned by the time the animation ends, so the ware and the count are captured by
  // value.
  CommonAnimation::Instance().PopDown(object(), true, [=, this] { ShowResult(ware, *count); });
}

// Writes finished totals and checks nothing itself: BuyItem must have made sure of room and points
// first. The new amount is the held amount read there plus the count, so held 3 and count 2 stores
// 5.
void BuyItemPopupController::StorePurchase(const Ware& ware, int count, int64_t points_left) {
  if (mKind == Common::FOOD) {
    Goods().SetFoodNum(mType, ware.held + count);
    return Goods().SetPoint(PointType::BUY_FOOD, points_left);
  }
  if (mKind == Common::SEED) {
    Goods().SetSeedNum(mType, ware.held + count);
    return Goods().SetPoint(PointType::BUY_SEED, points_left);
  }
  // The last step of any of the three expansions counts towards the badge.
  if (mType == item::kFarmLast || mType == item::kSquareLast || mType == item::kPastureLast) {
    Goods().SetBadgeCountUp(badge::kExpansions);
  }
  Goods().SetUserItemNum(mType, ware.held + count);
  Goods().SetPoint(PointType::BUY_ITEM, points_left);
  // Bidding and exhibiting share one limit. Other items leave both settings as they are.
  if (const auto limit = AuctionLimit(mType)) {
    Store().SetUserDefaultInt("bidmax", *limit);
    Store().SetUserDefaultInt("exhibitmax", *limit);
  }
  Goods().SetUseItemState(mType, true);
  // Called for each item bought, with no test of its kind here.
  BuildingDataManager::GetInstance().StartConstructionFor(mType);
}

void BuyItemPopupController::ShowResult(const Ware& ware, int count) {
  const std::string text =
      ware.buytype == kByCount ? Tr("center", kBought, ware.name, count) : Tr("center", kBuilt, ware.name);
  // The question is asked just when the purchase covers the need: with mNeedItemNum 5, buying 3
  // gives the plain message, and mHandler follows.
  if (mUseHandler && count >= mNeedItemNum) {
    Messages().ShowMessage(text + "\n\n" + Tr("center", kUseNow), mUseHandler, mHandler);
  } else {
    Messages().ShowOKMessage(text, mHandler);
  }
  // Comes last because the handlers used above are members of this popup.
  Destroy(object());
}

void BuyItemPopupController::ClosePopup() {
  PlaySound("cancel");
  CommonAnimation::Instance().PopDown(object(), true, [this] { Destroy(object()); }, nullptr, 0);
}

}  // namespace marl
