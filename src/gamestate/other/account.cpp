/*
 * Handles the owner's name, login days, save uploads and reward registrations. A rename passes the
 * local checks, then the server, then the store; a reward's flag is likewise set only once the
 * server has confirmed it, so a failed request leaves the setting unchanged and can be repeated.
 * The event table works the other way round and is emptied before its request. The login check
 * sends no request here: it compares the clock with the stored day.
 */
#include <algorithm>
#include <cmath>

#include "datastore/common.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/sample_web_view.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr char kNoNamingKey[] = "not_show_edit_pigname_arrival";
constexpr char kLoginDayKey[] = "lastLoginDate", kLoginCountKey[] = "login_count";
constexpr char kRenameDateKey[] = "ownerNameSet";

// Applies in both directions, as the check takes the absolute difference.
constexpr int kClockToleranceSeconds = 300;
constexpr size_t kShortestClockReply = 18, kLongestClockReply = 50;

constexpr int kSecondsBetweenRenames = 30 * 86400;
constexpr int kLongestName = 8;
// Numbers for ShowError. CheckOwnerName returns 0 for an acceptable name, so none of them may be
// 0.
constexpr int kNameEmpty = 80, kNameTooLong = 81, kNameBlank = 82, kNameHasSpecialCharacter = 83,
              kRenamedTooRecently = 86;

// Without a stored date the rename is allowed. Http_SendOwnerName writes the date.
bool WasRenamedRecently() {
  const std::string last_rename = Store().GetUserDefault(kRenameDateKey);
  return !last_rename.empty() && Util::PastGmtTimeCheck(last_rename) < kSecondsBetweenRenames;
}

}  // namespace

// The setting is stored the other way round: 0 means that naming is on, which is why the setter
// negates its argument.
bool OtherDataManager::IsEditPigNameAtArrival() { return Store().GetUserDefaultInt(kNoNamingKey) == 0; }

void OtherDataManager::SetEditPigNameAtArrival(bool isOn) { gamestate::SetFlag(kNoNamingKey, !isOn); }

void OtherDataManager::IncrementPopupMessageCount(int message_no) {
  Store().SetPopupMessageCount(message_no, GetPopupMessageCount(message_no) + 1);
}

// Compares calendar dates, not elapsed hours: logins at 23:50 and 00:10 count as two days. A
// second login on the same day, or a clock set back to an earlier one, changes no count.
void OtherDataManager::LoginCheck() {
  const DateTime now = Clock::Now();
  const std::string day_text = Store().GetUserDefault(kLoginDayKey);
  const std::optional<DateTime> day_start = DateTime::TryParse(day_text);
  const int days = Store().GetUserDefaultInt(kLoginCountKey);
  if (!day_start) {
    // The first day counts as the first, whatever count a save may carry; a damaged day only starts again.
    Store().SetUserDefault(kLoginDayKey, now.ToString());
    // With a damaged day, a stored count of 12 stays 12 and 0 becomes 1. Neither case sets the
    // pending bonus or raises a badge.
    Store().SetUserDefaultInt(kLoginCountKey, day_text.empty() ? 1 : std::max(days, 1));
  } else if (now.Date() > day_start->Date()) {
    // These writes belong together: if the new day were saved without the rest, the next check
    // would take the day as counted and its bonus and badge steps would be lost.
    Store().Transaction([&] {
      Store().SetUserDefault(kLoginDayKey, now.ToString());
      Store().SetUserDefaultInt(kLoginCountKey, days + 1);
      gamestate::SetFlag(LifeCycleManager::kBonusPendingKey, true);
      BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kLoginDay);
      SetBadgeCountUp(badge::kMonthOfLogins);
      SetBadgeCountUp(badge::kYearOfLogins);
    });
  }
  // Runs on every path, so a bonus still pending from an earlier check stays on offer without a
  // new day.
  LifeCycleManager::CanGetLoginBonus = gamestate::IsFlagSet(LifeCycleManager::kBonusPendingKey);
}

Task<int> OtherDataManager::TimeCheckAsync() {
  const ServerReply reply = co_await ServerRequest(Common::URL_NTIMER).OwnerNo("owner").Send();
  co_return reply.Read([&] {
    // The length is tested on the untrimmed text and before parsing, so a reply such as a long
    // error page never reaches the date parser.
    RequireReply(reply.text.size() >= kShortestClockReply && reply.text.size() <= kLongestClockReply);
    const TimeSpan difference = Clock::UtcNow() - DateTime::Parse(Trim(reply.text));
    RequireReply(std::abs(difference.TotalSeconds()) < kClockToleranceSeconds, request_error::kClockDiffers);
  });
}

// Returns the first objection or 0. The length is in UTF-16 units, so a character outside the
// basic plane counts as two, and four of them already fill the limit of 8.
int OtherDataManager::CheckOwnerName(const std::string& name) {
  if (name.empty()) return kNameEmpty;
  if (Utf16Length(name) > kLongestName) return kNameTooLong;
  if (Common::ContainsSpecialCharacter(name)) return kNameHasSpecialCharacter;
  return IsWhiteSpaceOnly(name) ? kNameBlank : 0;
}

// The handler gets false both for an unchanged name and for a refused one, but only the refusal
// shows an error, after the handler has run.
void OtherDataManager::ChangeOwnerName(std::string owner_name, std::function<void(bool)> success_handler) {
  if (owner_name == Store().GetUserDefault("ownerName")) return SafetyAction::SafeInvoke(success_handler, false);
  // The wait between renames is tested first, so a name that is also too long reports only the
  // wait.
  if (const int objection = WasRenamedRecently() ? kRenamedTooRecently : CheckOwnerName(owner_name)) {
    SafetyAction::SafeInvoke(success_handler, false);
    return ShowError(objection);
  }
  WhenDone(Http_SendOwnerName(std::move(owner_name)), std::move(success_handler));
}

// The date is saved only after the server has accepted the name, so a refused rename does not
// start the wait of 30 days.
Task<bool> OtherDataManager::Http_SendOwnerName(std::string owner_name) {
  if (!co_await RequestRename(owner_name)) co_return false;
  Store().SetUserDefault("ownerName", owner_name);
  Store().SetUserDefault(kRenameDateKey, gamestate::UtcNowText());
  co_return true;
}

Task<bool> OtherDataManager::RequestRename(std::string owner_name) {
  ServerRequest request(Common::URL_OWNER_NAME);
  co_return (co_await request.Add("owner", owner_name).OwnerNo("ownerNo").Uuid().Send()).ReadOrShowError();
}

Task<> OtherDataManager::UpdateData() {
  const ServerReply reply = co_await ServerRequest(Common::URL_CHECK_UPLOAD).OwnerNo().CheckId().Send();
  if (reply.Ok() && reply.text == "1") UploadUserDB();
}

// Reads the whole save into memory and moves it into the request. A save that cannot be read sends
// nothing, and no result reaches the caller.
void OtherDataManager::UploadUserDB() {
  std::optional<std::string> save = paths::ReadFile(Store().USER_DB_PATH);
  if (save) ServerRequest(Common::URL_UPLOAD).OwnerNo().File("user_db", std::move(*save)).SendAndForget();
}

// A reached milestone is sent again on each call until SendRewardKey has set its flag.
void OtherDataManager::CheckRewardKey() {
  for (const std::string& milestone : pig_rules::ReachedMilestones()) {
    const std::string key = "reward_" + milestone;
    if (Store().GetUserDefaultInt(key) == 0) SendRewardKey(key);
  }
}

// Takes the key by value because CheckRewardKey does not await the task, and its own string ends
// with the loop step.
Task<> OtherDataManager::SendRewardKey(std::string key) {
  const ServerReply reply =
      co_await ServerRequest(Common::URL_REGIST_REWARD_KEY).OwnerNo().Add("key", key).CheckId().Send();
  if (reply.Ok() && reply.text == "1") gamestate::SetFlag(key, true);
}

// Needs the reward's flag and a stored event, so it is false while CheckPyraRewardEventAbout has
// emptied the table and not yet filled it.
bool OtherDataManager::IsPyraReward() {
  return Store().GetUserDefaultInt("reward_shipreward1") != 0 && !Store().GetPyRaRewardEventAbout().empty();
}

void OtherDataManager::ShowInputPyraOwnerIdPopup() { SampleWebView::Instance().ShowPyraOwnerIdInput(); }

Task<> OtherDataManager::CheckPyraRewardEventAbout() {
  // Clearing first keeps an old event from outliving a failed or refused reply; the table then
  // stays empty.
  Store().ResetTable("pyra_reward_event_about");
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_PYRA_REWARD_EVENT).OwnerNo().CheckId().Send();
  reply.Read([&] {
    const ReplyFields values = reply.Split(',');
    RequireReply(values.size() >= 4);
    Store().RegPyraRewardEventAbout({{"aid", values.Text(0)},
                                     {"eno", values.Text(1)},
                                     {"start_date", values.Text(2)},
                                     {"end_date", values.Text(3)}});
  });
}

}  // namespace marl
