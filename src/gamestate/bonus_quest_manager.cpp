#include "gamestate/bonus_quest_manager.h"

#include <algorithm>

#include "gamestate/server_request.h"

namespace marl {
namespace {

constexpr int kFirstShipmentTotal = 100, kLastShipmentTotal = 199;
constexpr int kFirstPairingTotal = 200, kLastPairingTotal = 299;
constexpr int kFirstEventFed = 1000;

BonusQuestAbout WithDetails(BonusQuestAbout quest) {
  quest.prize_array = gamestate::Store().GetBonusQuestPrizeAbout(quest.no);
  quest.counts_array = gamestate::Store().GetBonusQuestCountAbout(quest.no);
  return quest;
}

bool CanStillRun(const BonusQuestAbout& quest, int rank) {
  if (quest.low_owner_rank != 0 && rank < quest.low_owner_rank) return false;
  if (quest.max_owner_rank != 0 && rank > quest.max_owner_rank) return false;
  return Util::PastGmtTimeCheck(quest.end_date) <= 0;
}

}  // namespace

BonusQuestAbout BonusQuestManager::GetBonusQuestAbout(int quest_no) {
  return WithDetails(Store().GetBonusQuestAbout(quest_no));
}

std::vector<BonusQuestAbout> BonusQuestManager::GetAllBonusQuestAbout(int start_quest_no, int end_quest_no) {
  std::map<int, BonusQuestInfo> progress = GetAllBonusQuestInfo(Status::All);
  const int rank = gamestate::OwnerRank();
  std::vector<BonusQuestAbout> open;
  for (BonusQuestAbout& quest : Store().GetAllBonusQuestAbout(start_quest_no, end_quest_no)) {
    const Status status = progress[quest.no].status;
    if (status == Status::GET || (status == Status::NONE && !CanStillRun(quest, rank))) continue;
    if (quest.condition_quest_no != 0 && progress[quest.condition_quest_no].status != Status::GET) continue;
    open.push_back(WithDetails(std::move(quest)));
  }
  return open;
}

std::vector<BonusQuestAbout> BonusQuestManager::GetNewQuest() {
  std::map<int, BonusQuestInfo> progress = GetAllBonusQuestInfo(Status::All);
  std::vector<BonusQuestAbout> quests = GetAllBonusQuestAbout();
  std::erase_if(quests, [&](const BonusQuestAbout& quest) { return !progress[quest.no].is_new; });
  return quests;
}

BonusQuestInfo BonusQuestManager::GetBonusQuestInfo(int quest_no) {
  BonusQuestInfo info = Store().GetBonusQuestInfo(quest_no);
  info.quest_no = quest_no;  // a quest without stored progress must still be storable
  for (const BonusQuestCountAbout& entry : Store().GetBonusQuestCountAbout(quest_no)) {
    info.count_array[entry.no] = GetCurrentBonusQuestCount(quest_no, entry.no);
  }
  return info;
}

void BonusQuestManager::SetQuestCountUp(int quest_no, int quest_count_no, int count) {
  if (!IsRunning(quest_no)) return;
  const int total = GetCurrentBonusQuestCount(quest_no, quest_count_no) + count;
  SetCurrentBonusQuestCount(quest_no, quest_count_no, total);
  SendQuestInfo(quest_no, quest_count_no, total, false);
  CheckComplete(quest_no);
}

void BonusQuestManager::CheckQuest(QuestType type, int kind, int num) {
  for (const BonusQuestAbout& quest : GetAllBonusQuestAbout(kFirstEventFed, 0)) {
    if (!quest.start_date.empty() && Util::PastGmtTimeCheck(quest.start_date) < 0) continue;
    for (const BonusQuestCountAbout& entry : quest.counts_array) {
      if (entry.type == type && (entry.kind == 0 || entry.kind == kind)) SetQuestCountUp(quest.no, entry.no, num);
    }
  }
}

void BonusQuestManager::CheckBasicQuestCount() {
  const int pairings = Store().GetBleedingHistoryNum();
  const std::vector<BonusQuestCountAbout> entries = Store().GetBonusQuestCountAbout(basic_quest::kPairing);
  if (pairings >= 1 && IsRunning(basic_quest::kPairing) && !entries.empty()) {
    SetCurrentBonusQuestCount(basic_quest::kPairing, entries.front().no, 1);
    CheckComplete(basic_quest::kPairing);
  }
  ApplyTotal(kFirstShipmentTotal, kLastShipmentTotal, Store().GetPigShipmentSum(0));
  ApplyTotal(kFirstPairingTotal, kLastPairingTotal, pairings);
}

void BonusQuestManager::ApplyTotal(int first_quest_no, int last_quest_no, int total) {
  for (const BonusQuestAbout& quest : GetAllBonusQuestAbout(first_quest_no, last_quest_no)) {
    for (const BonusQuestCountAbout& entry : quest.counts_array) {
      SetCurrentBonusQuestCount(quest.no, entry.no, std::min(total, entry.count));
      if (total >= entry.count) CheckComplete(quest.no);
    }
  }
}

void BonusQuestManager::CheckComplete(int quest_no) {
  BonusQuestInfo info = GetBonusQuestInfo(quest_no);
  const std::vector<BonusQuestCountAbout> entries = Store().GetBonusQuestCountAbout(quest_no);
  if (info.status > Status::NONE || entries.empty()) return;
  if (std::ranges::any_of(entries, [&](const auto& entry) { return info.count_array[entry.no] < entry.count; })) return;
  info.status = Status::COMPLETE;
  SetBonusQuestInfo(info);
  for (const BonusQuestCountAbout& entry : entries) SendQuestInfo(quest_no, entry.no, info.count_array[entry.no], true);
}

void BonusQuestManager::SendQuestInfo(int quest_no, int quest_count_no, int quest_count, bool isComplete) {
  ServerRequest request(Common::URL_SET_QUEST_INFO);
  request.OwnerNo().Add("qno", quest_no).Add("cno", quest_count_no).Add("qc", quest_count).Add("c", isComplete ? 1 : 0);
  request.CheckId().Cash().SendAndForget();
}

}  // namespace marl
