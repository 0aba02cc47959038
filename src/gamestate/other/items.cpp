/*
 * Manages the owner's points and items: how many are held, which are switched on, when they end
 * and which expansion comes next. CheckItem goes through the items in use, asks IsExpired about
 * each, updates the store at once and afterwards shows the popups one after another.
 * SetUseItemState keeps items that exclude each other from being on together. IsExpired is more
 * than a query: for a machine it can draw a breakdown and save the time of the draw, so two calls
 * may give different answers.
 */
#include <algorithm>

#include "datastore/common.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;

constexpr int kMaxPoints = 1999999999;
constexpr int kEquipmentCategory = 4;
constexpr int kLastFamily = 8;

// Items that last a week, and the popup that announces their end.
const std::map<int, int> kExpiryPopupByItem = {
    {item::kFastBreeding, 10}, {item::kFastGrowth, 11}, {item::kSlowGrowth, 12}};
constexpr int kTimedItemSeconds = 7 * 86400;

// Equipment that may break down once it has run for three days.
struct Machine {
  // The preference that holds the time of the last draw; it is kept apart from the store.
  const char* last_roll_key;
  int popup;
};
const std::map<int, Machine> kMachineByFamily = {{item_family::kCleaner, {"last_check_date_funba", 13}},
                                                 {item_family::kAirConditioner, {"last_check_date_aircon", 14}}};
constexpr int kWarrantySeconds = 3 * 86400;
constexpr int kSecondsBetweenRolls = 60;

// By farm level, from 1.
constexpr int kDecorationLimits[] = {3, 4, 5};
constexpr int kDecorationLimitPopups[] = {39, 40, 41};
constexpr int kDecorationEndedText = 122, kDecorationRemovedText = 112;

// One chain of expansions. The starter is the listed item that stands for the chain, first to last
// are its steps in order, end is passed as the bound when the highest owned step is looked up, and
// done is the number given once last is owned. The food store's starter is also its first step.
struct Series {
  int starter, first, last, end, done;
};
constexpr Series kSeries[] = {
    {item::kFarmStart, item::kFarmFirst, item::kFarmLast, 200, item::kFarmDone},
    {item::kSquareStart, item::kSquareFirst, item::kSquareLast, 300, item::kSquareDone},
    {item::kAuctionStart, item::kAuctionFirst, item::kAuctionLast, 400, item::kAuctionDone},
    {item::kPastureStart, item::kPastureFirst, item::kPastureLast, 500, item::kPastureDone},
    {item::kFoodStoreFirst, item::kFoodStoreFirst, item::kFoodStoreLast, 700, item::kFoodStoreDone},
};

const Series* SeriesStartedBy(int item_no) {
  const auto found = std::ranges::find(kSeries, item_no, &Series::starter);
  return found == std::end(kSeries) ? nullptr : found;
}

// Draws at most once a minute, and the time is saved before the result is known, so a draw without
// a breakdown uses up the minute too. A saved time in the future gives a negative age and does not
// block the draw.
bool RollBreakdown(const Machine& machine) {
  const double since_last_roll = Util::PastGmtTimeCheck(preferences::GetString(machine.last_roll_key));
  if (since_last_roll >= 0 && since_last_roll <= kSecondsBetweenRolls) return false;
  preferences::SetString(machine.last_roll_key, gamestate::UtcNowText());
  return Random().Range(0, 10) == 9;
}

// Joins the scene's own category, the visible and hidden equipment and the decorations. The same
// item can appear twice, for instance when the scene's category is the equipment itself; CheckItem
// sorts that out.
std::vector<ItemData> ItemsToCheck(int category) {
  std::vector<ItemData> hidden = Store().GetItemList(kEquipmentCategory, false);
  std::erase_if(hidden, [](const ItemData& item) {
    return (item.no >= item::kAuctionFirst && item.no <= item::kAuctionLast) || item.no == item::kAuctionDone;
  });
  std::vector<ItemData> items;
  for (const auto& list : {Store().GetItemList(category, true), Store().GetItemList(kEquipmentCategory, true), hidden,
                           Store().GetItemTypeList(item_family::kDecoration)}) {
    items.insert(items.end(), list.begin(), list.end());
  }
  return items;
}

// Whether the scenes care that this item is in use.
bool IsReported(const ItemData& item) {
  // Families are reported by number, from 1 to kLastFamily, while plain items have to be named one
  // by one below.
  if (item.itemtype != item_family::kPlain) return item.itemtype > 0 && item.itemtype <= kLastFamily;
  if (item.no == item::kPastureStart) return OtherDataManager::GetInstance().IsHoboku();
  return item.no == item::kFarmStart || kExpiryPopupByItem.contains(item.no);
}

void SwitchOffFamily(int family) {
  for (const ItemData& item : Store().GetItemTypeList(family)) Store().SetUserItemData(item.no, false);
}

}  // namespace

// Takes the new total, not an amount to add. The history gets the change after clamping: from 100
// points, a newpoint of -50 stores 0 and records -100.
void OtherDataManager::SetPoint(PointType type, int64_t newpoint) {
  const int before = gamestate::OwnerPoints();
  // Clamped while still 64 bits wide, so that a large sum cannot overflow in the cast to int.
  const int total = static_cast<int>(std::clamp<int64_t>(newpoint, 0, kMaxPoints));
  Store().SetUserDefaultInt("point", total);
  Store().SetPointHistory(static_cast<int>(type), total - before, before);
}

void OtherDataManager::SetUserItemNum(int item_no, int num) {
  Store().SetUserItemNum(item_no, std::clamp(num, 0, Common::MAX_ITEM_NUM));
}

bool OtherDataManager::IsSwitchedOn(int item_no) {
  const std::optional<UserItemData> owned = GetUserItemData(item_no);
  return owned && owned->isUse == 1;
}

std::vector<ItemData> OtherDataManager::GetItemList(int type, bool isView) {
  std::vector<ItemData> items = Store().GetItemList(type, isView);
  for (ItemData& item : items) {
    // Shows a chain as its next step in place of the starter. If that step has no description, the
    // starter stays in the list.
    if (SeriesStartedBy(item.no)) item = GetItemAbout(GetNextExtItemNo(item.no)).value_or(item);
  }
  return items;
}

// An item not yet owned is itself the next one, and an owned item that starts no series gives 0.
// For an owned starter the result is first while no step is owned, first + 2 when first + 1 is the
// highest, and done after last.
int OtherDataManager::GetNextExtItemNo(int itemno) {
  if (!Owns(itemno)) return itemno;
  const Series* series = SeriesStartedBy(itemno);
  if (!series) return 0;
  const int highest = Store().GetHavingExtItemMaxNo(series->first, series->end);
  return highest == 0 ? series->first : highest == series->last ? series->done : highest + 1;
}

// Maps each owned, switched-on and reported item to ITEM_USE or ITEM_EXPIRED. The store is changed
// inside the loop and the popups start after it, so neither the changes nor the result wait for
// the player.
std::map<int, int> OtherDataManager::CheckItem(int scene) {
  std::map<int, int> states;
  std::vector<int> popups;
  std::vector<std::string> ended_decorations;
  for (const ItemData& item : ItemsToCheck(scene)) {
    // The test for a known item comes first: an item on two lists must be judged once, as a second
    // IsExpired could draw again and replace its state.
    if (states.contains(item.no) || !Owns(item.no) || !IsSwitchedOn(item.no) || !IsReported(item)) continue;
    states[item.no] = IsExpired(item.no) ? ITEM_EXPIRED : ITEM_USE;
    if (states[item.no] == ITEM_USE) continue;

    if (kMachineByFamily.contains(item.itemtype)) {
      // A broken machine keeps its record with a count of 0, whereas ended decorations and timed
      // items are deleted.
      Store().SetUserItemNum(item.no, 0);
      popups.push_back(kMachineByFamily.at(item.itemtype).popup);
    } else if (item.itemtype == item_family::kDecoration) {
      Store().DeleteUserItemData(item.no);
      upcalls().UpdateAdornmentItem(item.itemtype, item.no, false);
      ended_decorations.push_back(item.name);
    } else if (kExpiryPopupByItem.contains(item.no)) {
      Store().DeleteUserItemData(item.no);
      popups.push_back(kExpiryPopupByItem.at(item.no));
    }
  }
  // Each list starts its own chain; an empty list gives nullptr, which CallIfSet has to tolerate.
  CallIfSet(CheckNextErrorHandler(popups, 0));
  CallIfSet(CheckNextErrorHandler(ended_decorations, 0));
  return states;
}

// An item without a record counts as expired.
bool OtherDataManager::IsExpired(int item_no) {
  const std::optional<UserItemData> owned = GetUserItemData(item_no);
  if (!owned) return true;
  const double seconds_in_use = Util::PastGmtTimeCheck(owned->useDate);
  // A start in the future, as after the clock was set back, also ends a timed item.
  if (kExpiryPopupByItem.contains(item_no)) return seconds_in_use > kTimedItemSeconds || seconds_in_use < 0;

  const ItemData about = GetItemAbout(item_no).value_or(ItemData{});
  if (about.itemtype == item_family::kDecoration) {
    const std::optional<DateTime> end = DateTime::TryParse(about.endDate);
    // Without a readable end date a decoration does not expire.
    return end && *end < Clock::Now();
  }
  // The order matters: RollBreakdown saves a time and draws, so it may run only for a machine that
  // is past its three days.
  return kMachineByFamily.contains(about.itemtype) && seconds_in_use > kWarrantySeconds &&
         RollBreakdown(kMachineByFamily.at(about.itemtype));
}

// Gives 0 for items that are not owned or not timed, and for a start in the future. Past the week
// it turns negative: after 8 days it is -86400.
int OtherDataManager::GetItemExpiredSeconds(int item_no) {
  const std::optional<UserItemData> owned = GetUserItemData(item_no);
  if (!owned || !kExpiryPopupByItem.contains(item_no)) return 0;
  const double seconds_in_use = Util::PastGmtTimeCheck(owned->useDate);
  return seconds_in_use < 0 ? 0 : static_cast<int>(kTimedItemSeconds - seconds_in_use);
}

// Switching off touches only this item. Switching on first turns off whatever excludes it and
// marks the item itself last.
void OtherDataManager::SetUseItemState(int item_no, bool isUse) {
  if (!isUse) return Store().SetUserItemData(item_no, false);

  // The two growth items exclude each other by number, independent of the family rule below.
  if (item_no == item::kSlowGrowth) Store().SetUserItemData(item::kFastGrowth, false);
  if (item_no == item::kFastGrowth) Store().SetUserItemData(item::kSlowGrowth, false);
  const int family = GetItemAbout(item_no).value_or(ItemData{}).itemtype;
  upcalls().UpdateAdornmentItem(family, item_no, true);
  // Plain items and decorations may be in use side by side; in any other family, switching one on
  // turns off all the rest.
  if (family != item_family::kPlain && family != item_family::kDecoration) {
    for (const ItemData& rival : Store().GetItemTypeList(family)) {
      if (rival.no == item_no) continue;
      Store().SetUserItemData(rival.no, false);
      upcalls().UpdateAdornmentItem(family, rival.no, false);
    }
  }
  // These two families also exclude each other, which the loop above does not cover because it
  // stays within one family.
  if (family == item_family::kCleaner) SwitchOffFamily(item_family::kCleanerPig);
  if (family == item_family::kCleanerPig) SwitchOffFamily(item_family::kCleaner);
  Store().SetUserItemData(item_no, true);
}

// Only decorations are limited. At farm level 1, a fourth is refused with popup 39 when three are
// in use.
bool OtherDataManager::CanPutItem(const ItemData& item_data) {
  if (item_data.itemtype != item_family::kDecoration) return true;
  const auto placed = std::ranges::count_if(Store().GetItemTypeList(item_family::kDecoration),
                                            [this](const ItemData& item) { return IsSwitchedOn(item.no); });
  // Levels 1 to 3 become indexes 0 to 2, so both tables need an entry for each farm level.
  const int level_index = GetFarmLevel() - 1;
  if (placed < kDecorationLimits[level_index]) return true;
  upcalls().ShowError(kDecorationLimitPopups[level_index], {});
  return false;
}

// Returns the action that shows entry count and passes on the action for the entry after it, so
// each popup leads to the next until nullptr ends the chain. The list is captured by value because
// the popups outlast the vector in CheckItem.
Action OtherDataManager::CheckNextErrorHandler(std::vector<int> error_array, int count) {
  if (count >= std::ssize(error_array)) return nullptr;
  return [=, this] { ShowError(error_array[count], CheckNextErrorHandler(error_array, count + 1)); };
}

Action OtherDataManager::CheckNextErrorHandler(std::vector<std::string> error_array_string, int count) {
  if (count >= std::ssize(error_array_string)) return nullptr;
  return [=, this] {
    ShowError(error_array_string[count] + upcalls().Text("error", kDecorationEndedText),
              upcalls().Text("error", kDecorationRemovedText), CheckNextErrorHandler(error_array_string, count + 1));
  };
}

}  // namespace marl
