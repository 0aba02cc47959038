/*
 * Derives the waiting time from a pig's rarity, halves it for the floor and for the hint, and
 * subtracts the time gone by.
 */
#include "pigs/pair_time_manager.h"

#include "datastore/numbers.h"
#include "gamestate/other_data_manager.h"

namespace marl {
namespace {

constexpr int kSquareItems = 2;
constexpr int kWaitHalved = 2;  // PigData::isHint

}  // namespace

int PigSystem_PairTimeManager::GetGroundType() {
  return OtherDataManager::GetInstance().CheckItem(kSquareItems)[item::kFastBreeding] == OtherDataManager::ITEM_USE;
}

double PigSystem_PairTimeManager::BornTime(const PigData& pig) {
  // A rare of 3 gives 120 minutes, or 30 when both halvings apply.
  double minutes = pig.rare * 30 + 30;
  if (GetGroundType() == 1) minutes /= 2;
  if (pig.isHint == kWaitHalved) minutes /= 2;
  return minutes;
}

double PigSystem_PairTimeManager::CurrentBornTime(const PigData& pig, std::string_view time) {
  // Part minutes are dropped: 119 seconds count as 1 minute.
  const int64_t minutes_past = static_cast<int64_t>(Util::PastGmtTimeCheck(time)) / 60;
  return BornTime(pig) - static_cast<double>(minutes_past);
}

}  // namespace marl
