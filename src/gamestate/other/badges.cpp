/*
 * Decides when badges are earned or lost and how far the player has come. Counter badges compare a
 * stored count, raised by SetBadgeCountUp, with a fixed target; collection badges are recounted
 * from the shipment, weight and breeding records and can be taken away again. CheckBadgeGet tries
 * the counters first and reports at most one new badge per call, so several earned together need
 * several calls. The counts and marks live in the store, and a setting for each collection badge
 * remembers its loss.
 */
#include <algorithm>
#include <cmath>

#include "gamestate/bonus_quest_manager.h"
#include "gamestate/other/collection.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

using gamestate::Store;
using Progress = OtherDataManager::QuestProgresInfo;

constexpr int kKindBooks = 6;
constexpr int kDaysInYear = 365;

// A stored badge without an entry here is not awarded as a counter. GetBadgeProgressInfo takes its
// targets from the badge's description instead, so a change has to be made in both places.
const std::map<int, int> kCounterTargets = {
    {badge::kCommonShipments, 100},
    {badge::kShopArrivals, 500},
    {badge::kDungCleared, 200},
    {badge::kMonthOfLogins, 30},
    {badge::kYearOfLogins, kDaysInYear},
    {badge::kSickShipments, 100},
    {badge::kPairings, 500},
    {badge::kHuntArrivals, 500},
    {badge::kOldShipments, 100},
    {badge::kExhibits, 100},
    {badge::kExpansions, 3},
    {badge::kRentals, 100},
};

// A copy of the stored row: earned keeps its old value after SetBadgeGet, and AwardCounterBadge
// relies on that to tell a new award from an old one.
struct Counter {
  int badge_no;
  int count;
  bool earned;
};

// The stored badges other than those for the collection.
std::vector<Counter> Counters() {
  std::vector<Counter> counters;
  for (const StringMap& row : Store().GetBadgeList(0)) {
    const int badge_no = Util::ConvertInt(row.at("badgeno"));
    if (std::ranges::count(collection::kBadges, badge_no, &collection::Badge::no)) continue;
    counters.push_back({badge_no, std::max(0, Util::ConvertInt(row.at("checknum"))), row.at("isGet") == "1"});
  }
  return counters;
}

// Badge number -> the kinds that count towards it. Also brings the stored counters up to date.
std::map<int, int> CountCollection() {
  std::map<int, int> counts = {
      {badge::kAllLarge, 0}, {badge::kAllSmall, 0}, {badge::kAllKinds, Store().GetShipmentPigKindNum()}};
  std::map<int, double> heaviest = Store().GetMaxWeightArray(), lightest = Store().GetMinWeightArray();
  // Weights are compared in whole tenths so that binary fractions do not decide: 12.3 held as
  // 12.299999 still gives 123.
  const auto tenths = [](double weight) { return std::nearbyint(weight * 10); };
  for (const PigAboutData& kind : Store().GetAllPigAbout(false)) {
    if (!pig_kind::IsOrdinary(kind.pig_no)) continue;
    // A kind without a record reads as 0 through operator[].
    counts[badge::kAllLarge] += tenths(heaviest[kind.pig_no]) >= tenths(kind.bigRange);
    // The test for more than 0 keeps kinds without a record out, as a weight of 0 would otherwise
    // pass for the lightest.
    counts[badge::kAllSmall] += lightest[kind.pig_no] > 0 && tenths(kind.minRange) >= tenths(lightest[kind.pig_no]);
  }
  for (const auto& [badge_no, count] : counts) {
    if (Store().GetBadgeCount(badge_no) != count) Store().SetBadgeCount(badge_no, count);
  }
  // Added after the loop above, so this count is returned but not written to the store.
  counts[badge::kAllBred] = static_cast<int>(Store().GetBleedingCompleteList().size());
  return counts;
}

// Returns the first badge newly earned, or 0. Badges already earned are passed over, and later
// ones wait for the next call.
int AwardCounterBadge() {
  for (const Counter& counter : Counters()) {
    const auto target = kCounterTargets.find(counter.badge_no);
    if (target == kCounterTargets.end() || counter.count < target->second) continue;
    if (!counter.earned) Store().SetBadgeGet(counter.badge_no, true);
    // Stands between the award and the return so that it runs for a new year badge and also for
    // one already earned.
    if (counter.badge_no == badge::kYearOfLogins) Store().Set365BadgeDate();
    if (!counter.earned) return counter.badge_no;
  }
  return 0;
}

// The count of bred kinds may exceed the total and still be complete, while the others must match
// it exactly: with 100 kinds, 101 passes for kAllBred only.
bool IsCollected(int badge_no, int count, int all_kinds) {
  return badge_no == badge::kAllBred ? count >= all_kinds : count == all_kinds;
}

// Awards end the loop, losses do not. If a player holds a badge with 100 of 100 kinds and one more
// kind appears, 100 is below 101, so the badge is withdrawn and the loop goes on to the next.
int ReviewCollectionBadges() {
  const int all_kinds = Store().GetNormalPigCount();
  if (all_kinds == 0) return 0;  // unreadable master data is no complete collection
  const std::map<int, int> counts = CountCollection();
  for (const auto& [badge_no, lost_flag] : collection::kBadges) {
    const bool earned = Store().IsBadgeGet(badge_no);
    if (!earned && IsCollected(badge_no, counts.at(badge_no), all_kinds)) {
      gamestate::SetFlag(lost_flag, false);
      Store().SetBadgeGet(badge_no, true);
      return badge_no;
    }
    if (!earned || counts.at(badge_no) >= all_kinds) continue;
    // The flag allows one message per loss; the branch above clears it when the badge is earned
    // again.
    if (!gamestate::IsFlagSet(lost_flag)) {
      gamestate::SetFlag(lost_flag, true);
      OtherDataManager::GetInstance().RegTmpRankMessage();
    }
    Store().SetBadgeGet(badge_no, false);
  }
  return 0;
}

Progress CounterProgress(const Counter& counter, int target) {
  Progress progress{.no = counter.badge_no, .num = counter.count};
  const bool is_year = counter.badge_no == badge::kYearOfLogins;
  progress.isComplete = counter.earned || counter.count >= (is_year ? kDaysInYear : target);
  if (progress.isComplete) return progress;
  // With no row in GetBadgeList(1) the target is 365 days, with one it is 730.
  if (is_year) target = kDaysInYear * (static_cast<int>(Store().GetBadgeList(1).size()) + 1);
  progress.remain = target - counter.count;
  // Rounds up to a whole percent so that the first step already shows: 1 of 500 is 0.2 percent and
  // gives 0.01.
  progress.rate = progress.progress_rate = std::ceil(100.0 * counter.count / target) / 100;
  return progress;
}

Progress CollectionProgress(int badge_no, int count, int all_kinds) {
  Progress progress{.no = badge_no};
  const bool earned = Store().IsBadgeGet(badge_no);
  if (earned || IsCollected(badge_no, count, all_kinds)) {
    progress.isComplete = earned || badge_no == badge::kAllLarge;
  } else if (all_kinds > 0) {
    // The test for more than 0 guards the division below, which rounds to the nearest percent: 1
    // of 3 gives 0.33.
    progress.remain = all_kinds - count;
    progress.rate = progress.progress_rate = std::nearbyint(100.0 * count / all_kinds) / 100;
  }
  return progress;
}

}  // namespace

int collection::BookEntryCount() {
  int entries = 0;
  for (int book = 1; book <= kKindBooks; ++book) entries += static_cast<int>(Store().GetListMapAbout(book, 0).size());
  return entries;
}

// An earned badge stops counting, except the yearly one, whose days go on.
void OtherDataManager::SetBadgeCountUp(int badge_no) {
  if (badge_no != badge::kYearOfLogins && Store().IsBadgeGet(badge_no)) return;
  if (badge_no == badge::kDungCleared) BonusQuestManager::GetInstance().CheckQuest(BonusQuestType::UNCHI, 0, 1);
  Store().SetBadgeCount(badge_no, Store().GetBadgeCount(badge_no) + 1);
}

// The collection is reviewed only when no counter badge was awarded, so a loss can also wait for a
// later call.
int OtherDataManager::CheckBadgeGet() {
  const int badge_no = AwardCounterBadge();
  return badge_no != 0 ? badge_no : ReviewCollectionBadges();
}

std::map<int, Progress> OtherDataManager::GetBadgeProgressInfo() {
  std::map<int, Progress> progress;
  for (const Counter& counter : Counters()) {
    const std::vector<StringMap> about = Store().GetBadgeAbout(counter.badge_no);
    // A badge without a description has no target to measure against and is left out of the
    // result.
    if (!about.empty())
      progress[counter.badge_no] = CounterProgress(counter, Util::ConvertInt(about.front().at("num")));
  }
  const int all_kinds = collection::BookEntryCount();
  for (const auto& [badge_no, count] : CountCollection())
    progress[badge_no] = CollectionProgress(badge_no, count, all_kinds);
  return progress;
}

// Kinds that are neither ordinary nor one of the two secret ones need their recipe first. After
// that, every listed pair must have bred the kind, and both of its parents must have been shipped;
// one successful pair out of two is not enough.
bool OtherDataManager::CheckBleedingComplete(int pig_kind_no) {
  PigDataManager& pigs = PigDataManager::GetInstance();
  const bool needs_recipe = !pig_kind::IsOrdinary(pig_kind_no) && pig_kind_no != pig_rules::kSecretKind &&
                            pig_kind_no != pig_rules::kSecretLightKind;
  if (needs_recipe && pigs.GetMyRecipeNo(pig_kind_no) == 0) return false;

  const auto parents = pigs.GetBleedingInfo(pig_kind_no);
  // all_of is true for an empty list, so a kind without parents needs its own test: at least one
  // shipment.
  if (parents.empty()) return pigs.GetPigShipmentSum(pig_kind_no) > 0;
  return std::ranges::all_of(parents, [&](const auto& pair) {
    const int father = pair.first.pig_no, mother = pair.second.pig_no;
    return pigs.GetBleedingNum(father, mother, pig_kind_no) > 0 && pigs.GetPigShipmentSum(father) > 0 &&
           pigs.GetPigShipmentSum(mother) > 0;
  });
}

}  // namespace marl
