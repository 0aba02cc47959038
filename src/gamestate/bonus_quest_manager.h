// Runs the bonus quests: counts game events up to their targets, decides completion and reports both to the server.
#pragma once

#include <map>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/owner.h"

namespace marl {

// The quests that fixed places in the game advance, with BonusQuestManager::CountBasicQuest.
namespace basic_quest {
inline constexpr int kFirstPig = 1;
inline constexpr int kShipment = 2;
inline constexpr int kMeal = 3;
inline constexpr int kFarmVisit = 4;
inline constexpr int kMorePigs = 5;
inline constexpr int kLoginDay = 6;
inline constexpr int kThreeKinds = 7;
inline constexpr int kOwnerCard = 8;
inline constexpr int kHuntCatch = 9;
inline constexpr int kShopPanel = 10;
inline constexpr int kScreenshot = 11;
inline constexpr int kPairing = 12;
}  // namespace basic_quest

class BonusQuestManager : public Rovo_Singleton<BonusQuestManager> {
 public:
  using Status = BonusQuestStatus;
  using QuestType = BonusQuestType;
  using BonusQuestAbout = marl::BonusQuestAbout;
  using BonusQuestPrizeAbout = marl::BonusQuestPrizeAbout;
  using BonusQuestCountAbout = marl::BonusQuestCountAbout;
  using BonusQuestInfo = marl::BonusQuestInfo;

  // Definitions, with their prizes and count entries. The list holds the open quests, highest first; 0 is no bound.
  BonusQuestAbout GetBonusQuestAbout(int quest_no);
  std::vector<BonusQuestAbout> GetAllBonusQuestAbout(int start_quest_no = 0, int end_quest_no = 0);
  std::vector<BonusQuestAbout> GetNewQuest();
  bool IsNewQuest() { return !GetNewQuest().empty(); }
  bool IsGetNewBonus() { return Store().IsGetNewBonus(); }

  // The player's progress.
  BonusQuestInfo GetBonusQuestInfo(int quest_no);
  std::map<int, BonusQuestInfo> GetAllBonusQuestInfo(Status status) { return Store().GetAllBonusQuestInfo(status); }
  void SetBonusQuestInfo(const BonusQuestInfo& info) { Store().SetBonusQuestInfo(info); }
  void SetBonusQuestInfoNew(int quest_no, bool is_new) { Store().SetBonusQuestInfoNew(quest_no, is_new); }
  int GetCurrentBonusQuestCount(int quest_no, int quest_count_no) {
    return Store().GetCurrentBonusQuestCount(quest_no, quest_count_no);
  }
  void SetCurrentBonusQuestCount(int quest_no, int quest_count_no, int count) {
    Store().SetCurrentBonusCount(quest_no, quest_count_no, count);
  }

  // Counting.
  void SetQuestCountUp(int quest_no, int quest_count_no, int count);
  void CountBasicQuest(int quest_no) { SetQuestCountUp(quest_no, quest_no, 1); }
  void CheckQuest(QuestType type, int kind, int num);
  // Brings the quests on total shipments and pairings up to date.
  void CheckBasicQuestCount();
  void CheckComplete(int quest_no);
  void SendQuestInfo(int quest_no, int quest_count_no, int quest_count, bool isComplete);

 private:
  static Util& Store() { return gamestate::Store(); }

  bool IsRunning(int quest_no) { return Store().GetBonusQuestInfo(quest_no).status <= Status::NONE; }
  void ApplyTotal(int first_quest_no, int last_quest_no, int total);
};

}  // namespace marl
