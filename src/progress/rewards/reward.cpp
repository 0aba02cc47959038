/*
 * Names, pictures and credits gifts. RewardName is also the test of what can be given:
 * CreditReward drops whatever has no name, and ClaimRewards runs it over a list in one
 * transaction.
 */
#include "progress/rewards/reward.h"

#include "content/loaders/icons.h"
#include "datastore/common.h"
#include "gamestate/other_data_manager.h"

namespace marl {
namespace {

void AddItems(int item_no, int count) {
  OtherDataManager& other = OtherDataManager::GetInstance();
  other.SetUserItemNum(item_no, other.GetUserItemNum(item_no) + count);
}

}  // namespace

std::optional<std::string> RewardName(const Reward& reward) {
  OtherDataManager& other = OtherDataManager::GetInstance();
  if (reward.kind == Common::POINT) return fmt::format("{}pt", reward.count);
  if (reward.kind == Common::SEED) {
    // Type 0 marks a seed without master data.
    if (const SeedAbout seed = other.GetSeedAbout(reward.no); seed.type != 0) return seed.name;
  } else if (reward.kind == Common::ITEM) {
    if (const auto item = other.GetItemAbout(reward.no); item && !item->name.empty()) return item->name;
  }
  return std::nullopt;
}

void SetRewardIcon(Image& image, const Reward& reward) {
  // Cleared first, so a reused image doesn't keep its old picture when no sprite is found.
  image.sprite = nullptr;
  if (reward.kind == Common::ITEM) return image.SetSprite(ItemIcon(reward.no));
  const std::string path =
      reward.kind == Common::POINT
          ? "progress/coins"
          : fmt::format("icons/icon_{}{}", reward.kind == Common::SEED ? "seed" : "food", reward.no);
  if (SpriteExists(path)) image.sprite = LoadSprite(path);
}

void CreditReward(const Reward& reward) {
  if (!RewardName(reward)) return;
  OtherDataManager& other = OtherDataManager::GetInstance();
  if (reward.kind == Common::POINT) {
    // SetPoint is given the new total, not the gain, and the sum is made in 64 bits.
    other.SetPoint(OtherDataManager::PointType::BONUS_QUEST, int64_t{gamestate::OwnerPoints()} + reward.count);
  } else if (reward.kind == Common::SEED) {
    other.SetSeedNum(reward.no, other.GetSeedNum(reward.no) + reward.count);
  } else if (reward.no == item::kMushroomPack) {
    // A pack with count 2 adds 2 of each mushroom in the range; the pack itself is not stored.
    for (int no = item::kFirstMushroom; no <= item::kLastMushroom; ++no) AddItems(no, reward.count);
  } else {
    AddItems(reward.no, reward.count);
  }
}

void ClaimRewards(const Action& mark_taken, const std::vector<Reward>& rewards) {
  gamestate::Store().Transaction([&] {
    mark_taken();
    for (const Reward& reward : rewards) CreditReward(reward);
  });
}

}  // namespace marl
