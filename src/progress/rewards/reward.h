// A gift of seeds, items or points: crediting it, naming it and picturing it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"

namespace marl {

struct Reward {
  int kind = 0;  // Common::SEED, ITEM or POINT
  int no = 0;    // of the seed or item
  int count = 0;
};

// Absent for what cannot be given: another kind, or a seed or item that the master data lacks.
std::optional<std::string> RewardName(const Reward& reward);
void SetRewardIcon(Image& image, const Reward& reward);

// Passes over what cannot be given. A pack of mushrooms becomes its contents.
void CreditReward(const Reward& reward);
// Stores that the rewards were taken, and the rewards, all or nothing: quitting among their popups loses none.
void ClaimRewards(const Action& mark_taken, const std::vector<Reward>& rewards);

}  // namespace marl
