/*
 * Records practice hunt results, sends the best figures to the server, gives a reward once for
 * each catch count reached and looks up rankings. A result first updates the stored all-time and
 * daily bests; the upload and the reward check read them back from the store, so they must be
 * written before either starts. A flag in the store marks each reward as given, which lets the
 * reward check be repeated until nothing is due.
 */
#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;

constexpr char kBestKey[] = "maxhuntcount", kDailyBestKey[] = "daily_maxhuntcount", kDayStartKey[] = "lastHuntDate";
constexpr int kRewardText = 38;

struct Reward {
  int catches;
  const char* given_flag;
  int item_no;
  int count;
};
// The rows stand in rising order, and the first one due is given first: a best of 10 with no flags
// set brings the rewards for 3, 5 and 10, in that order.
constexpr Reward kRewards[] = {{3, "success3count", item::kHuntTicket, 1},
                               {5, "success5count", item::kHuntTicket, 3},
                               {10, "success10count", item::kRareHuntTicket, 1},
                               {20, "success20count", item::kRareHuntTicket, 3}};

// False when no reward is due.
bool GiveNextReward(Action when_closed) {
  // Rewards go by the all-time best, so a new day does not bring them back.
  const int best = Store().GetUserDefaultInt(kBestKey);
  for (const Reward& reward : kRewards) {
    if (best < reward.catches || gamestate::IsFlagSet(reward.given_flag)) continue;
    // The flag is stored before the popup opens, so that a repeated check, from the loop or from
    // the popup's closing, moves on to the next reward.
    Store().Transaction([&] { gamestate::SetFlag(reward.given_flag, true); });  // throws rather than pay twice
    upcalls().ShowBonusPopup("", FormatText(upcalls().Text("hunt", kRewardText), reward.catches), RewardKind::kItem,
                             reward.item_no, reward.count, std::move(when_closed));
    return true;
  }
  return false;
}

// A change of the local day number is enough, so 23:50 to 00:10 is a new day after 20 minutes. The
// elapsed time is needed as well because day numbers repeat: 5 May and 5 June look the same. A
// missing or unreadable start also counts as new.
bool IsNewPracticeDay() {
  const std::optional<DateTime> start = DateTime::TryParse(Store().GetUserDefault(kDayStartKey));
  return !start || (Clock::UtcNow() - *start).Days() >= 1 || Util::GetLocalTime(*start).Day() != Clock::Now().Day();
}

}  // namespace

void OtherDataManager::CheckHuntPracticeResult(int count, std::function<void(bool)> handler, bool ShowAllBonus) {
  // This path only hands out what is due: the count is not stored, nothing is sent and the handler
  // is not called.
  if (ShowAllBonus) return CheckHuntPracticeRewardSync();

  if (count > Store().GetUserDefaultInt(kBestKey)) Store().SetUserDefaultInt(kBestKey, count);
  // Asked before the start date is rewritten; afterwards the day would no longer look new and the
  // old daily best would stay.
  const bool is_new_day = IsNewPracticeDay();
  if (is_new_day) Store().SetUserDefault(kDayStartKey, gamestate::UtcNowText());
  // On a new day the count replaces the daily best even if it is lower: 12 yesterday and 4 today
  // give 4.
  if (is_new_day || count > Store().GetUserDefaultInt(kDailyBestKey)) Store().SetUserDefaultInt(kDailyBestKey, count);

  upcalls().ShowLoading();
  WhenDone(Http_SendHuntPracticeResult(), [handler](bool accepted) {
    upcalls().CloseLoading({});
    SafetyAction::SafeInvoke(handler, accepted);
  });
  // Rewards depend on the stored best alone, not on whether the server accepts the result.
  CheckHuntPracticeReward();
}

Task<bool> OtherDataManager::Http_SendHuntPracticeResult() {
  // Both figures are read once, so the values sent and the values under the checksum are the same.
  const int best = Store().GetUserDefaultInt(kBestKey), daily_best = Store().GetUserDefaultInt(kDailyBestKey);
  ServerRequest request(Common::URL_SET_HUNT_PRACTICE_RESULT);
  request.OwnerNo("owner").Uuid().Add("maxhunt", best).Add("pmaxhunt", daily_best);
  request.Add("checkId", checksum::HuntKey(gamestate::OwnerNo(), best, daily_best)).Cash();
  const ServerReply reply = co_await request.Send();
  if (!reply.ReadOrShowError([&] { RequireReply(reply.Split('&').Int(0) == 1); })) co_return false;
  co_await ReplyPause();
  co_return true;
}

void OtherDataManager::CheckHuntPracticeReward() {
  // Closing a popup makes the next call, and the chain ends at the call that finds nothing due.
  GiveNextReward([this] { CheckHuntPracticeReward(); });
}

void OtherDataManager::CheckHuntPracticeRewardSync() {
  while (GiveNextReward([this] { CheckHuntPracticeRewardSync(); })) continue;
}

void OtherDataManager::GetHuntRankingData(int mode,
                                          std::function<void(std::vector<RankingDataManager::RankingData>)> handler) {
  RankingDataManager::GetInstance().GetRanking(std::move(handler), RankingDataManager::Type::HUNT_PRACTICE, 0, mode,
                                               true);
}

void OtherDataManager::GetHuntPracticeMyRanking(int mode, std::function<void(IntMap)> handler) {
  if (mode != kPracticeToday) {
    WhenDone(GetHuntPracticeMyRankingAsync(mode), std::move(handler));
    return;
  }
  GetHuntRankingData(mode, [handler](const std::vector<RankingDataManager::RankingData>& lines) {
    // A player who is not in the list gets kUnranked with the stored daily best. One who is gets
    // the list's rank and value, even where the stored best differs.
    IntMap mine = {{"rank_no", kUnranked}, {"hunt_count", Store().GetUserDefaultInt(kDailyBestKey)}};
    const auto line = std::ranges::find(lines, gamestate::OwnerNo(), &RankingDataManager::RankingData::owner_no);
    if (line != lines.end()) mine = {{"rank_no", line->rank}, {"hunt_count", static_cast<int>(line->value)}};
    SafetyAction::SafeInvoke(handler, mine);
  });
}

Task<IntMap> OtherDataManager::GetHuntPracticeMyRankingAsync(int mode) {
  ServerRequest request(Common::URL_GET_HUNT_PRACTICE_MY_RANK);
  const ServerReply reply = co_await request.OwnerNo().Uuid().Add("m", mode).Cash().Send();
  // The map stays empty if the request fails or field 0 is not "1". The server counts places from
  // 0, so a 0 in the record becomes rank 1.
  IntMap mine;
  reply.ReadOrShowError([&] {
    const ReplyFields fields = reply.Split('&');
    if (fields.Text(0) == "1")
      mine = {{"rank_no", fields.Record(1).Int(0) + 1}, {"hunt_count", fields.Record(1).Int(1)}};
  });
  co_return mine;
}

}  // namespace marl
