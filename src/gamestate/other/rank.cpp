/*
 * Decides when the player's rank rises, falls or is held for the time being, and builds the rows
 * that show progress towards the next rise. Ranks 1 to 4 go by the goal table, rank 5 by the kinds
 * shipped, rank 6 by kinds and badges, and rank 7 by badges. The rank and its temporary flags are
 * kept in the store, so each check starts from what the last one wrote.
 */
#include <algorithm>

#include "datastore/common.h"
#include "gamestate/other/collection.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::IsFlagSet;
using gamestate::Store;
using Figure = OtherDataManager::QuestInfoType;

constexpr int kCollectorRank = 5, kMasterRank = 6, kLegendRank = 7;
// A master who has shipped this many kinds keeps the rank for the time being when new kinds appear.
constexpr int kKindsToStayMaster = 168;
constexpr int kAllKindsText = 106, kAllBadgesText = 107;

// What an owner of `rank` must reach to rise.
struct Goal {
  int rank;
  int title_key;
  Figure figure;
  int target;
};
// All rows of a rank must be met together: leaving rank 3 takes a shipment sum of 100,
// RANK4_PIG_KIND_NUM kinds and 25 breedings.
constexpr Goal kGoals[] = {
    {1, 98, Figure::NUM, 10},
    {2, 99, Figure::KIND, 25},
    {3, 100, Figure::NUM, 100},
    {3, 101, Figure::KIND, Common::RANK4_PIG_KIND_NUM},
    {3, 102, Figure::COUNT, 25},
    {4, 103, Figure::NUM, 500},
    {4, 104, Figure::KIND, Common::RANK5_PIG_KIND_NUM},
    {4, 105, Figure::COUNT, 100},
};

// A figure other than KIND and COUNT is taken as the shipment sum, so a new figure needs a branch
// of its own.
int CurrentCount(Figure figure) {
  if (figure == Figure::KIND) return Store().GetShipmentPigKindNum();
  return figure == Figure::COUNT ? Store().GetBleedingHistoryNum() : Store().GetPigShipmentSum(0);
}

struct BadgeTally {
  int earned = 0, missing = 0, rows = 0;
};

// A row with badge number 0 counts in `rows` but is neither earned nor missing. Rows 0, 4 and 9
// with only badge 4 held give 1 earned, 1 missing and 3 rows.
BadgeTally TallyBadges() {
  BadgeTally tally;
  for (const StringMap& about : Store().GetBadgeAbout(0)) {
    ++tally.rows;
    if (const int badge_no = Util::ConvertInt(about.at("no")))
      ++(Store().IsBadgeGet(badge_no) ? tally.earned : tally.missing);
  }
  return tally;
}

void StoreRank(int rank) {
  Store().SetUserDefaultInt("rank", rank);
  gamestate::upcalls().RefreshRankIcon();
}

// The constant true lets it stand last in an && chain, where it acts only if the conditions before
// it hold. The flag is cleared before StoreRank refreshes the icon.
bool Promote(int rank, const char* temporary_flag = nullptr) {
  if (temporary_flag) gamestate::SetFlag(temporary_flag, false);
  StoreRank(rank);
  return true;
}

// The lower rank is checked at once, so a legend who also lacks kinds can fall from 7 to 6 and on
// to 5 in one check.
void Demote(int rank) {
  StoreRank(rank);
  OtherDataManager::GetInstance().CheckRankup();
}

// The stored rank does not change; the flag alone makes it temporary.
void HoldTemporarily(const char* flag) {
  gamestate::SetFlag(flag, true);
  OtherDataManager::GetInstance().RegTmpRankMessage();
  gamestate::upcalls().RefreshRankIcon();
}

// A temporary master only waits for all kinds and then becomes a full one at the same rank. A full
// master with all kinds rises once no badge is missing. With kinds lacking, the fixed limit
// decides: of 175 kinds, 170 shipped hold the rank temporarily, while 160 lead to a demotion.
bool CheckMaster(int kinds, int all_kinds) {
  if (IsFlagSet(Common::TMP_MASTER)) return kinds >= all_kinds && Promote(kMasterRank, Common::TMP_MASTER);
  if (kinds >= all_kinds) return TallyBadges().missing == 0 && Promote(kLegendRank, Common::TMP_MASTER);
  kinds < kKindsToStayMaster ? Demote(kCollectorRank) : HoldTemporarily(Common::TMP_MASTER);
  return false;
}

// With no badge missing, only a temporary legend changes, to a full one. With one missing, a
// temporary legend stays as it is, and a full one is held if every entry of kBadges has its
// lost_flag set, or else demoted.
bool CheckLegend(int rank) {
  const bool is_temporary = IsFlagSet(Common::TMP_LEGEND);
  if (TallyBadges().missing == 0) return is_temporary && Promote(rank, Common::TMP_LEGEND);
  if (is_temporary) return false;
  const bool lost_to_new_kinds = std::ranges::all_of(collection::kBadges, IsFlagSet, &collection::Badge::lost_flag);
  lost_to_new_kinds ? HoldTemporarily(Common::TMP_LEGEND) : Demote(kMasterRank);
  return false;
}

}  // namespace

bool OtherDataManager::CheckRankup() {
  const int rank = gamestate::OwnerRank();
  if (rank <= 0) return false;
  if (rank < kCollectorRank) {
    // Goals of other ranks count as met, so only the rows of this rank decide. A rank below 5
    // without a row would therefore rise at once.
    const auto is_met = [&](const Goal& goal) { return goal.rank != rank || CurrentCount(goal.figure) >= goal.target; };
    return std::ranges::all_of(kGoals, is_met) && Promote(rank + 1);
  }
  const int kinds = Store().GetShipmentPigKindNum(), all_kinds = Store().GetNormalPigCount();
  if (all_kinds == 0) return false;  // unreadable master data is no complete collection
  if (rank == kCollectorRank) return kinds >= all_kinds && Promote(kMasterRank);
  return rank == kMasterRank ? CheckMaster(kinds, all_kinds) : CheckLegend(rank);
}

bool OtherDataManager::IsTmpRank() {
  const int rank = gamestate::OwnerRank();
  return (rank == kMasterRank && IsFlagSet(Common::TMP_MASTER)) ||
         (rank == kLegendRank && IsFlagSet(Common::TMP_LEGEND));
}

std::vector<OtherDataManager::QuestProgresInfo> OtherDataManager::GetRankQuestProgressInfo() {
  const int rank = gamestate::OwnerRank();
  std::vector<QuestProgresInfo> rows;
  const auto add_row = [&](int title_key, Figure figure, int current, int target, bool is_complete) {
    QuestProgresInfo row{.no = static_cast<int>(rows.size()) + 1,
                         .title = gamestate::upcalls().Text("common", title_key),
                         .type = figure,
                         .num = current,
                         .isComplete = is_complete};
    // A complete row keeps its remainder and rates at 0. This also keeps a target of 0 out of the
    // division, since such a row is complete. At 18 of 25 the remainder is 7 and the rate 0.72.
    if (!is_complete) {
      row.remain = target - current;
      row.rate = static_cast<float>(current) / target;
      row.progress_rate = figure == Figure::KIND && rank < kCollectorRank && row.rate < 0.01f ? 0 : row.rate;
    }
    rows.push_back(std::move(row));
  };

  for (const Goal& goal : kGoals) {
    if (goal.rank != rank) continue;
    const int current = CurrentCount(goal.figure);
    add_row(goal.title_key, goal.figure, current, goal.target, current >= goal.target);
  }
  // A temporary rank has to be earned again.
  const int full_rank = IsTmpRank() ? rank - 1 : rank;
  // A temporary 6 shows the row of rank 5 and a temporary 7 that of rank 6. A full 7 gets no rows.
  if (full_rank == kCollectorRank) {
    const int kinds = CurrentCount(Figure::KIND), all_kinds = collection::BookEntryCount();
    add_row(kAllKindsText, Figure::KIND, kinds, all_kinds, kinds >= all_kinds);
  } else if (full_rank == kMasterRank) {
    const BadgeTally badges = TallyBadges();
    // Completion goes by the missing count, since a row with badge number 0 can never be earned.
    add_row(kAllBadgesText, Figure::NUM_COUNT, badges.earned, badges.rows, badges.missing == 0);
  }
  return rows;
}

}  // namespace marl
