/*
 * Answers what the shop asks about its goods: the detail panel's text and button, whether an item
 * is locked, and why a purchase is refused. Each Lacks... predicate holds one rule, and
 * DescribeTerms, IsLocked and CheckPurchase combine them in orders of their own, so changing one
 * predicate can alter several answers. The item number picks the prerequisites, while the buytype
 * picks the kind of sale and the capacity. Piglets are judged by grade instead, and
 * NoteAdPigletGranted stores the time that AdPigletWait reads back.
 */
#include "trade/pigcenter/shop_rules.h"

#include <algorithm>
#include <map>

#include "content/text/localization_manager.h"
#include "datastore/numbers.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/obstacle_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"

namespace marl::shop {
namespace {

using gamestate::OwnerRank;
using gamestate::Store;
using Deed = Offer::Deed;
using enum BuildingPlace;

constexpr int kByCount = 1, kSwitched = 2, kOpensPlace = 3;  // ItemData::buytype
// From 101 on, a buytype is the extension's family times 100 plus the step, 99 for the last.
constexpr int kFarmSteps = 1, kSquareSteps = 2, kAuctionSteps = 3, kPastureSteps = 4, kStoreSteps = 6, kLastStep = 99;
constexpr int kPastureRank = 3, kGrandStepRank = 5;
// The numbers whose lock is the farm's step, before any other rule: the pasture's steps and its last (410) lie there,
// and so does the pickaxe, which that check always lets through.
constexpr int kWaitsForFarmFirst = item::kPastureFirst, kWaitsForFarmLast = item::kPickaxe;
constexpr int kShipmentsForRank2 = 10, kKindsForRank3 = 25;
constexpr char kAdPigletDateKey[] = "WatchAdPigletDate";
constexpr int kAdPigletHours = 3;

// Keys of the "error" and "common" texts.
constexpr int kOpensAtRank2 = 28, kOpensAtRank3 = 30, kOpensAtRank5 = 44;
constexpr int kNoRoom = 91, kPlaceNotBuilt = 92, kLandNotClear = 93, kLevelNotBuilt = 94;
constexpr int kKindsToShip = 132, kPigsToShip = 133;

struct Site {
  BuildingPlace place;
  int level;
};
// The items whose land must have been cleared, and those that follow a building.
const std::map<int, Site> kLandToClear = {{6, {HOBOKU, 1}}, {9, {LAND, 1}},   {102, {FARM, 2}},   {105, {FARM, 3}},
                                          {201, {LAND, 2}}, {203, {LAND, 3}}, {402, {HOBOKU, 2}}, {405, {HOBOKU, 3}}};
const std::map<int, Site> kBuildingToFinish = {{103, {FARM, 2}},   {106, {FARM, 3}},      {200, {LAND, 1}},
                                               {202, {LAND, 2}},   {400, {HOBOKU, 1}},    {403, {HOBOKU, 2}},
                                               {406, {HOBOKU, 3}}, {601, {FOOD_STORE, 2}}};

// By buytype: what the owner has before buying that step.
const std::map<int, int> kCapacity = {
    {101, 3},   {102, 4},   {103, 5},  {104, 6}, {105, 7},  {106, 8}, {110, 9}, {199, 10},  // pigs on the farm
    {201, 2},   {202, 4},   {203, 6},  {210, 8}, {299, 10},                                 // in the square
    {401, 3},   {402, 4},   {403, 5},  {404, 6}, {405, 7},  {406, 8}, {410, 9}, {499, 10},  // in the pasture
    {301, 1},   {302, 2},   {303, 3},  {310, 4}, {399, 5},                                  // auctions
    {601, 100}, {610, 200}, {699, 300}};                                                    // portions of food

OtherDataManager& Other() { return OtherDataManager::GetInstance(); }
std::string Say(int key) { return Tr("center", key); }
int Capacity(const ItemData& item) { return kCapacity.contains(item.buytype) ? kCapacity.at(item.buytype) : 0; }
// 310 gives 3. Buytypes up to 100 give 0 and so belong to no extension.
int Family(const ItemData& item) { return item.buytype > 100 ? item.buytype / 100 : 0; }
bool IsAuctionStep(const ItemData& item) { return Family(item) == kAuctionSteps; }
bool IsStoreStep(const ItemData& item) { return Family(item) == kStoreSteps; }
bool IsExpansion(const ItemData& item) {
  const int family = Family(item);
  return family == kFarmSteps || family == kSquareSteps || family == kPastureSteps;
}
bool IsTimed(int no) { return no == item::kFastGrowth || no == item::kSlowGrowth || no == item::kFastBreeding; }

// The cast holds only while both enums give the places the same values.
ObstacleData::Place ObstaclePlace(const Site& site) { return static_cast<ObstacleData::Place>(site.place); }

// Also false for an item without an entry, so callers may ask about any number. True proves that
// kLandToClear has the entry, which CheckPurchase relies on for its at().
bool LacksClearing(int no) {
  const auto found = kLandToClear.find(no);
  return found != kLandToClear.end() &&
         !ObstacleDataManager::GetInstance().IsUnlockPlace(ObstaclePlace(found->second), found->second.level);
}

bool LacksBuilding(int no) {
  const auto found = kBuildingToFinish.find(no);
  return found != kBuildingToFinish.end() &&
         !BuildingDataManager::GetInstance().IsBuildComplete(found->second.place, found->second.level);
}

bool LacksFarmStep(int no) { return !Other().CanBuyExpandItem(no); }
bool IsGrandStep(int no) { return no == 104 || no == 202 || no == 404; }
bool LacksGrandRank(int no) { return IsGrandStep(no) && OwnerRank() < kGrandStepRank; }
bool LacksPastureRank(int no) { return no == item::kPastureStart && OwnerRank() < kPastureRank; }
bool LacksAuction(int no) { return no == item::kAuctionStart && !Other().IsAuction(); }

Offer Possible(std::string condition, int button, Deed deed = Deed::kBuy) {
  return {.condition = std::move(condition), .button = button, .deed = deed};
}
Offer Requires(std::string condition) {
  return {.condition_title = text::kRequirement, .condition = std::move(condition)};
}
Offer BeingBuilt() { return {.condition = Say(text::kNeedsBuilding)}; }

// Tests in turn for not owned, worn out, and in use or idle. For a timed item the remaining time
// replaces both the in-use text and the stock.
Offer DescribeSwitched(const ItemData& item) {
  const int stock = Other().GetUserItemNum(item.no);
  if (stock == 0) return Possible(Say(text::kNotOwned), text::kBuyOnce);
  const bool in_use = Other().IsSwitchedOn(item.no);
  std::string condition = in_use ? Say(text::kInUse) : Tr("center", text::kStock, IsAdornment(item.no) ? 1 : stock);
  if (IsTimed(item.no)) {
    const int seconds = Other().GetItemExpiredSeconds(item.no);
    // The time is up although the stock is not 0, so the item is offered for sale again.
    if (seconds < 1) return Possible(Say(text::kWornOut), text::kBuyOnce);
    condition = GetRemainDateString(seconds);
  }
  return in_use ? Possible(condition, text::kPutAway, Deed::kSwitchOff)
                : Possible(condition, text::kUse, Deed::kSwitchOn);
}

Offer DescribePlace(int no) {
  if (!kLandToClear.contains(no)) return {};
  if (LacksPastureRank(no)) return Requires(Say(text::kNeedsRank3));
  return LacksClearing(no) ? Requires(Say(text::kNeedsClearing)) : Possible(Say(text::kReadyToBuild), text::kBuyOnce);
}

// Names the first thing still missing, with the farm's step before land and land before building,
// or else offers the step. The room text states the capacity held before the purchase, 5 for
// buytype 103.
Offer DescribeExpansion(const ItemData& item) {
  const std::string room = Tr("center", text::kRoomFor, Capacity(item));
  if (IsLastStep(item)) return {.condition = room};
  if (LacksFarmStep(item.no)) {
    const bool is_first = item.no == item::kPastureFirst;
    if (!is_first && LacksBuilding(item.no)) return BeingBuilt();
    // The step right after kPastureFirst maps to kFarmFirst, since 1 - 1 = 0, and the next one to
    // kFarmFirst + 1. kPastureFirst itself would land one below that, so it gets kFarmStart by
    // name.
    const int farm_step = is_first ? item::kFarmStart : item::kFarmFirst + item.no - item::kPastureFirst - 1;
    return Requires(Other().GetItemAbout(farm_step).value_or(ItemData{}).name);
  }
  if (item.no == item::kFarmStart) return Possible(Say(text::kReadyToBuild), text::kExpand);
  if (LacksClearing(item.no)) return Requires(Say(text::kNeedsClearing));
  return LacksBuilding(item.no) ? BeingBuilt() : Possible(room, text::kExpand);
}

// The rank rules go by item number and come before the buytype is looked at. A buytype that fits
// no branch gets a buy button with no condition and no deed.
Offer DescribeTerms(const ItemData& item) {
  if (LacksGrandRank(item.no)) return Requires(Say(text::kNeedsRank5));
  if (LacksAuction(item.no)) return Requires(Say(text::kNeedsRank2));
  if (item.buytype == kByCount)
    return Possible(Tr("center", text::kStock, Other().GetUserItemNum(item.no)), text::kBuy);
  if (item.buytype == kSwitched) return DescribeSwitched(item);
  if (item.buytype == kOpensPlace) return DescribePlace(item.no);
  if (IsExpansion(item)) return DescribeExpansion(item);
  if (IsAuctionStep(item)) {
    const std::string limits = Tr("center", text::kAuctionLimits, Capacity(item), Capacity(item));
    return IsLastStep(item) ? Offer{.condition = limits} : Possible(limits, text::kBuy);
  }
  if (!IsStoreStep(item)) return {.button = text::kBuy};
  const std::string holds = Tr("center", text::kStoreHolds, Capacity(item));
  if (item.no != item::kFoodStoreFirst && item.no != item::kFoodStoreLast) return {.condition = holds};
  return LacksBuilding(item.no) ? BeingBuilt() : Possible(holds, text::kExpand);
}

// With 18 kinds shipped the detail asks for 7 more; max keeps it at 0 once the count passes 25.
Refusal NeedsRank3() {
  const int kinds = PigDataManager::GetInstance().GetPigShipmentKindNum();
  return {Tr("error", kOpensAtRank3), Tr("common", kKindsToShip, std::max(kKindsForRank3 - kinds, 0))};
}

}  // namespace

Offer DescribeItem(const ItemData& item) {
  Offer offer = DescribeTerms(item);
  offer.comment = item.about;
  return offer;
}

// The first rule that names the item decides. The pasture's steps wait for the farm's before anything else.
bool IsLocked(int no) {
  if (no >= kWaitsForFarmFirst && no <= kWaitsForFarmLast) return LacksFarmStep(no);
  // 202 stands in kBuildingToFinish too, but it returns here, so rank alone decides its lock.
  if (IsGrandStep(no)) return LacksGrandRank(no);
  if (no == item::kPastureStart) return LacksPastureRank(no) || LacksClearing(no);
  if (kLandToClear.contains(no)) return LacksClearing(no);
  if (kBuildingToFinish.contains(no)) return LacksBuilding(no);
  return LacksAuction(no);
}

bool ShowsOnlyOwned(const ItemData& item) {
  const int family = Family(item);
  return IsLastStep(item) && (family == kFarmSteps || family == kSquareSteps || family == kAuctionSteps);
}

// An empty result means no objection. Rank comes before land and land before building, so one
// obstacle is named at a time. The farm's step and the auction are not tested here, but in
// IsLocked and the descriptions.
std::optional<Refusal> CheckPurchase(const ItemData& item) {
  if (LacksPastureRank(item.no)) return NeedsRank3();
  if (LacksClearing(item.no)) {
    const Site& site = kLandToClear.at(item.no);
    // Item 9 wants level 1 of LAND and gets kNoRoom; item 201 wants level 2 and gets
    // kLandNotClear.
    return Refusal{Tr("error", site.level == 1 ? kNoRoom : kLandNotClear),
                   ObstacleDataManager::GetInstance().GetRemainOfObstacleString(ObstaclePlace(site), site.level)};
  }
  if (!IsExpansion(item)) return {};
  if (LacksGrandRank(item.no)) return Refusal{Tr("error", kOpensAtRank5), ""};
  if (!LacksBuilding(item.no)) return {};
  // at() finds its entry because LacksBuilding was true. Item 200 has level 1 and gets
  // kPlaceNotBuilt, 103 has level 2 and gets kLevelNotBuilt.
  return Refusal{Tr("error", kBuildingToFinish.at(item.no).level == 1 ? kPlaceNotBuilt : kLevelNotBuilt), ""};
}

bool IsAdornment(int item_no) { return item_no >= 1000 && item_no < 1600; }
bool IsLastStep(const ItemData& item) { return Family(item) != 0 && item.buytype % 100 == kLastStep; }

// Gives the largest unit alone, rounded down: 90000 seconds read as 1 day, 7260 as 2 hours, and 45
// as 0 minutes.
std::string GetRemainDateString(int remain_seconds) {
  const TimeSpan left = TimeSpan::FromSeconds(remain_seconds);
  if (left.Days() > 0) return Tr("center", text::kDaysLeft, left.Days());
  return left.Hours() > 0 ? Tr("center", text::kHoursLeft, left.Hours())
                          : Tr("center", text::kMinutesLeft, left.Minutes());
}

int PigletPrice(int piglet) { return piglet == kGradeA ? 1000 : piglet == kGradeB ? 500 : 100; }

// The rows of kTexts follow enum Piglet, so kGradeA (3) reads row 2, and a new piglet needs its
// row in the same position. The button appears when CheckGrade has no objection; the deed stays
// kNothing.
Offer DescribePiglet(int piglet) {
  constexpr struct {
    int comment, condition;
  } kTexts[] = {
      {35, text::kNoRequirement}, {34, text::kNeedsRank2}, {33, text::kNeedsRank3}, {65, text::kNoRequirement}};
  Offer offer = Requires(Say(kTexts[piglet - kGradeC].condition));
  offer.comment = Say(kTexts[piglet - kGradeC].comment);
  if (!CheckGrade(piglet)) offer.button = piglet == kAdPiglet ? text::kWatch : text::kChoose;
  return offer;
}

// kGradeC and kAdPiglet pass at any rank. For kGradeB, 7 pigs shipped leave 3 to go.
std::optional<Refusal> CheckGrade(int piglet) {
  if (piglet == kGradeA && OwnerRank() < 3) return NeedsRank3();
  if (piglet != kGradeB || OwnerRank() >= 2) return {};
  const int shipped = Store().GetPigShipmentSum(0);
  return Refusal{Tr("error", kOpensAtRank2), Tr("common", kPigsToShip, std::max(kShipmentsForRank2 - shipped, 0))};
}

int AdPigletMaxStars() { return std::clamp(OwnerRank() + 2, 3, 5); }

// A missing or unreadable date means no wait. With 125 minutes left the text shows 02 hours and 05
// minutes.
std::optional<std::string> AdPigletWait() {
  constexpr int kHourUnit = 79, kMinuteUnit = 80;
  const std::optional<DateTime> granted = DateTime::TryParse(Store().GetUserDefault(kAdPigletDateKey));
  if (!granted) return {};
  const TimeSpan left = granted->AddHours(kAdPigletHours) - Clock::Now();
  // Less than a minute counts as over, so a wait of 00 hours and 00 minutes is not shown.
  if (left.Hours() <= 0 && left.Minutes() < 1) return {};
  return fmt::format("{:02}{}{:02}{}", left.Hours(), Say(kHourUnit), left.Minutes(), Say(kMinuteUnit));
}

// AdPigletWait must be able to parse this text, or the piglet would be on offer again at once.
void NoteAdPigletGranted() { Store().SetUserDefault(kAdPigletDateKey, Clock::Now().ToString()); }

}  // namespace marl::shop
