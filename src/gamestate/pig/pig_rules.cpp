/*
 * Answers shared pig rules from the stored record, flags and item switches, afresh on each call.
 */
#include "gamestate/pig/pig_rules.h"

#include "datastore/common.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"

namespace marl::pig_rules {

bool IsSecretKindOut() {
  return gamestate::Store().IsBadgeGet(badge::kAllKinds) || gamestate::IsFlagSet(Common::TMP_COMP_BADGE);
}

std::vector<std::string> Meals(const PigData& pig) { return Split(pig.food, ' '); }

double GrowthSpeed() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  // Both items in use cancel out to 1; alone they give 1.25 and 0.75, and an expired item counts
  // as off.
  const auto effect = [&](int item_no) { return other.IsSwitchedOn(item_no) && !other.IsExpired(item_no) ? 0.25 : 0; };
  return 1 + effect(item::kFastGrowth) - effect(item::kSlowGrowth);
}

}  // namespace marl::pig_rules
