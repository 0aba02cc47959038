// What the shop says about its goods, and when it will not sell them.
#pragma once

#include <optional>
#include <string>

#include "datastore/records.h"

namespace marl::shop {

// Keys of the "center" texts.
namespace text {
inline constexpr int kStatus = 7, kStock = 8, kInUse = 9, kNotOwned = 10, kRoomFor = 11, kAuctionLimits = 12;
inline constexpr int kBuy = 16, kBuyOnce = 17, kUse = 18, kPutAway = 19, kExpand = 23, kChoose = 36, kWatch = 67;
inline constexpr int kDaysLeft = 41, kHoursLeft = 42, kMinutesLeft = 43, kWornOut = 44;
inline constexpr int kRequirement = 49, kNoRequirement = 50, kNeedsRank2 = 52, kNeedsRank3 = 53, kNeedsRank5 = 55;
inline constexpr int kNeedsClearing = 61, kNeedsBuilding = 62, kReadyToBuild = 63, kStoreHolds = 69;
}  // namespace text

// The detail panel's account of one thing for sale.
struct Offer {
  enum class Deed { kNothing, kBuy, kSwitchOn, kSwitchOff };

  std::string comment;
  int condition_title = text::kStatus;
  std::string condition;
  std::optional<int> button;  // its label; absent: no button
  Deed deed = Deed::kNothing;
};

// A heading and an explanation.
struct Refusal {
  std::string title, detail;
};

// ---- Items

Offer DescribeItem(const ItemData& item);
bool IsLocked(int item_no);  // of an item that is not owned
// Whether an owned one says so and no more, where others show how many are held: the last steps of the farm, the
// square and the auction limits, but not those of the pasture and the food store.
bool ShowsOnlyOwned(const ItemData& item);
std::optional<Refusal> CheckPurchase(const ItemData& item);
bool IsAdornment(int item_no);
bool IsLastStep(const ItemData& item);
std::string GetRemainDateString(int remain_seconds);

// ---- Piglets

enum Piglet { kGradeC = 1, kGradeB, kGradeA, kAdPiglet };

int PigletPrice(int piglet);
Offer DescribePiglet(int piglet);
// Why the owner's rank rules out this grade.
std::optional<Refusal> CheckGrade(int piglet);
int AdPigletMaxStars();
// The time until the next advertisement piglet; absent when there is one to be had.
std::optional<std::string> AdPigletWait();
void NoteAdPigletGranted();

}  // namespace marl::shop
