/*
 * Lists the bonus quests, shows the details of the one that is tapped and pays out its prize.
 * UpdateData sorts the quests into groups and has AddRow build a row for each; tapping a row runs
 * ShowDetail, which stores the quest in selected_ for Receive. A claim ends by calling UpdateData
 * again, so the list and the selection start over. Quest status lives in BonusQuestManager and is
 * read again at each step, since listing a quest can itself change it.
 */
#include <cmath>

#include "progress/board/board_popups.h"
#include "progress/board/board_texts.h"
#include "progress/rewards/reward_popups.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Status = BonusQuestStatus;
using namespace board_text;

BonusQuestManager& Quests() { return BonusQuestManager::GetInstance(); }

// Both states mean finished but not yet collected. COMPLETE turns into CHECK once the quest has
// been listed, so testing for COMPLETE alone would lock the prize after the first look.
bool CanReceive(Status status) { return status == Status::COMPLETE || status == Status::CHECK; }

// 0 for an empty or unreadable date.
double SecondsUntil(const std::string& date) {
  const std::optional<DateTime> utc = DateTime::TryParse(date);
  return utc ? (*utc - Clock::UtcNow()).TotalSeconds() : 0;
}

std::string LocalText(const std::string& date) {
  const std::optional<DateTime> utc = DateTime::TryParse(date);
  return utc ? Util::GetLocalTime(*utc).ToString("yyyy/MM/dd HH:mm") : date;
}

// The order of the list.
enum class Group { kJustCompleted, kCompleted, kRunning, kComing, kReceived };

// CheckComplete can change the stored status, so the last line fetches it again instead of using
// the copy read at the top. A quest that has not started is sorted as coming before that second
// look.
Group GroupOf(const BonusQuestAbout& quest) {
  const Status status = Quests().GetBonusQuestInfo(quest.no).status;
  if (status == Status::COMPLETE) return Group::kJustCompleted;
  if (status == Status::CHECK) return Group::kCompleted;
  if (status == Status::GET) return Group::kReceived;
  Quests().CheckComplete(quest.no);
  if (!quest.start_date.empty() && Util::PastGmtTimeCheck(quest.start_date) < 0) return Group::kComing;
  return Quests().GetBonusQuestInfo(quest.no).status == Status::COMPLETE ? Group::kJustCompleted : Group::kRunning;
}

std::string DateText(const BonusQuestAbout& quest) {
  const bool is_endless = quest.end_date.empty();
  if (SecondsUntil(quest.start_date) > 0) {
    return fmt::format("<size=37><color=red>{}{}</color></size>\n<size=35>({})</size>", LocalText(quest.start_date),
                       Tr("board", 40), is_endless ? Tr("board", 43) : Tr("board", 42, LocalText(quest.end_date)));
  }
  // This has to come before the countdown: SecondsUntil gives 0 for an empty date, and a quest
  // without an end would then be worded like one whose time is up.
  if (is_endless) return Tr("board", 31);
  const double left = SecondsUntil(quest.end_date);
  return LocalText(quest.end_date) + "\n" + (left <= 0 ? Tr("board", 41) : QuestCountDown(left));
}

std::vector<Reward> PrizesOf(const BonusQuestAbout& quest) {
  constexpr size_t kMostPrizes = 2;
  std::vector<Reward> prizes;
  for (const BonusQuestPrizeAbout& prize : quest.prize_array) {
    if (prizes.size() < kMostPrizes) prizes.push_back({prize.type, prize.kind, prize.num});
  }
  return prizes;
}

}  // namespace

// Takes the unit first and rounds up afterwards. 1801 seconds are 30.02 minutes and give 31, 3599
// seconds give 60 minutes, 3600 seconds give 1 hour with the singular wording, and 90000 seconds
// give 2 days. The callers here pass only positive times, so the amount is at least 1.
std::string QuestCountDown(double seconds) {
  constexpr int kMinute = 60, kHour = 3600, kDay = 86400;
  const auto [length, unit] = seconds < kHour  ? std::pair(kMinute, kMinutes)
                              : seconds < kDay ? std::pair(kHour, kHours)
                                               : std::pair(kDay, kDays);
  const int amount = static_cast<int>(std::ceil(seconds / length));
  return fmt::format("{}{}{}", Tr("board", kAnother), amount, Unit(unit, amount));
}

void BoardScene_BonusQuestPopupController::Start() { Tutorials().ShowTutorial(tutorial::kQuestsOpened); }

void BoardScene_BonusQuestPopupController::UpdateData() {
  Quests().CheckBasicQuestCount();
  std::map<Group, std::vector<BonusQuestAbout>> groups;
  // All quests are grouped before the first row is added. AddRow moves COMPLETE on to CHECK, but
  // the groups are settled by then, so a newly finished quest stays at the top for this listing
  // and joins the kCompleted group in the next.
  for (const BonusQuestAbout& quest : Quests().GetAllBonusQuestAbout()) groups[GroupOf(quest)].push_back(quest);

  ClearSelection();
  for (Object* row : scroll_view->content->Children()) row->SetActive(false);
  DestroyChildren(*scroll_view->content);
  // The map iterates by key, so the order of the enumerators in Group is the order on screen.
  // Within a group the quests keep the manager's order.
  for (const auto& [group, quests] : groups) {
    for (const BonusQuestAbout& quest : quests) AddRow(quest);
  }
  scroll_view->ScrollToStart();
}

void BoardScene_BonusQuestPopupController::AddRow(const BonusQuestAbout& quest) {
  BonusQuestInfo info = Quests().GetBonusQuestInfo(quest.no);
  int current = 0, target = 0;
  for (const BonusQuestCountAbout& counter : quest.counts_array) {
    target += counter.count;
    // A counter with no stored entry counts as 0. With counters of 3 and 2, of which 2 and 1 are
    // done, the row reads 3/5 and the bar gets 0.6.
    if (info.count_array.contains(counter.no)) current += info.count_array.at(counter.no);
  }

  const auto row = Instantiate(BuildGoalRow, *scroll_view->content,
                               GoalRowPlan{.name = fmt::format("Quest{}", quest.no), .has_detail = true});
  row->title_text->SetText(quest.title);
  row->detail_text->SetText(quest.sub_title);
  // The comparison relies on the order of the enumerators: a status before COMPLETE is unfinished
  // and has its count in red.
  row->rate_text->SetText(
      fmt::format("{}/{}", info.status < Status::COMPLETE ? Red(current) : std::to_string(current), target));
  row->new_image->SetActive(info.is_new && info.status != Status::GET);
  row->button->on_click.Add(this, [this, quest, row] { ShowDetail(quest, *row); });

  if (CanReceive(info.status) || info.status == Status::GET) {
    row->ShowComplete(info.status == Status::COMPLETE);
  } else {
    row->ShowProgress(target > 0 ? static_cast<float>(current) / target : 0);
  }
  // Runs after ShowComplete has been given the old status, so that the row is told of a fresh
  // completion in just one listing.
  if (info.status == Status::COMPLETE) {
    info.status = Status::CHECK;
    Quests().SetBonusQuestInfo(info);
  } else if (info.status == Status::GET && info.is_new) {
    Quests().SetBonusQuestInfoNew(quest.no, false);
  }

  // For a quest still to come, the time until it starts replaces the count written above, and the
  // bar is hidden.
  if (const double wait = SecondsUntil(quest.start_date); wait > 0) {
    row->bar->object().SetActive(false);
    row->rate_text->SetText(fmt::format("<color=red>{}{}</color>", QuestCountDown(wait), Tr("board", 39)));
  }
}

void BoardScene_BonusQuestPopupController::ClearSelection() {
  selected_.reset();
  // Stops a detail pane that ShowDetail has scheduled but not yet shown. Otherwise it would appear
  // after the selection was cleared, beside the hint.
  CancelInvoke();
  hint->SetActive(true);
  detail->SetActive(false);
  get_button->object().SetActive(false);
  recieved_text->object().SetActive(false);
  for (const auto& row : scroll_view->content->GetAllInChildren<GoalRow>()) row->selection->SetActive(false);
}

void BoardScene_BonusQuestPopupController::ShowDetail(const BonusQuestAbout& quest, GoalRow& row) {
  PlaySound("click");
  const BonusQuestInfo info = Quests().GetBonusQuestInfo(quest.no);
  if (info.is_new) Quests().SetBonusQuestInfoNew(quest.no, false);
  row.new_image->SetActive(false);

  // Has to precede the lines below: it drops the former selection and its pending Invoke, and it
  // hides the very parts that are now switched on.
  ClearSelection();
  selected_ = quest;
  row.selection->SetActive(true);
  hint->SetActive(false);
  Invoke("ShowDetail", 0.25f, [this] { detail->SetActive(true); });

  title_text->SetText(quest.title);
  date_text->SetText(DateText(quest));
  // The second slot shows the last prize: each later one takes the place of the one before it there.
  std::vector<Reward> rewards;
  for (const BonusQuestPrizeAbout& prize : quest.prize_array) {
    if (rewards.size() == prizes.size()) rewards.pop_back();
    rewards.push_back({prize.type, prize.kind, prize.num});
  }
  for (size_t i = 0; i < prizes.size(); ++i) {
    prizes[i].root->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    SetRewardIcon(*prizes[i].image, rewards[i]);
    prizes[i].text->SetText(std::to_string(rewards[i].count));
  }
  recieved_text->object().SetActive(info.status == Status::GET);
  get_button->object().SetActive(info.status != Status::GET);
  get_button->interactable = CanReceive(info.status);
}

void BoardScene_BonusQuestPopupController::Receive() {
  // The stored status is the guard: the button can be reached again between the two prizes' popups.
  if (!selected_) return;
  BonusQuestInfo info = Quests().GetBonusQuestInfo(selected_->no);
  if (!CanReceive(info.status)) return;
  PlaySound("click");
  info.status = Status::GET;
  const std::vector<Reward> rewards = PrizesOf(*selected_);
  ClaimRewards([&] { Quests().SetBonusQuestInfo(info); }, rewards);
  // The popup may outlive this component, so the callback holds a Ref and tests it before
  // refreshing the list.
  BonusPopupController::ShowClaimed(Tr("board", 27), "", rewards, [self = Ref(this)] {
    if (self) self->UpdateData();
  });
}

void BoardScene_BonusQuestPopupController::ClosePopup() {
  PlaySound("cancel");
  scroll_view->ScrollToStart();
  ClearSelection();
  const auto end_lessons = [] {
    using namespace tutorial;
    Tutorials().ShowTutorial(kQuestsClosed, [] {
      for (const int lesson : {kGoToBoard, kBoard, kQuestsOpened, kQuestsClosed}) Tutorials().SetEndTutorial(lesson);
    });
  };
  // The closing lesson is handed to PopDown as a callback, while the close handler is called
  // directly after PopDown returns. When the lesson ends, all four board lessons are marked as
  // finished.
  CommonAnimation::Instance().PopDown(object(), true, end_lessons, nullptr, 0);
  CallIfSet(mCloseHandler);
}

}  // namespace marl
