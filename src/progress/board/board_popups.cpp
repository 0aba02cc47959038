/*
 * Fills the notice board's rank, badge and event popups from the game state. The two lists build a
 * goal row per entry in Start and pass each goal's standing to ShowStanding, which shows either
 * completion or what is left. Start runs once, so closing a list only scrolls it back and its rows
 * are kept. The event popup works in OnEnable instead, and so reads the current event afresh each
 * time it is shown.
 */
#include "progress/board/board_popups.h"

#include "datastore/common.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/other/collection.h"
#include "gamestate/other_data_manager.h"
#include "progress/board/board_texts.h"
#include "progress/events/event_popup_controller.h"
#include "progress/rewards/reward_popups.h"
#include "ui/features/owner_card_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::IsFlagSet;
using gamestate::Store;
using Progress = OtherDataManager::QuestProgresInfo;
using Figure = OtherDataManager::QuestInfoType;
using namespace board_text;

// By badge, from 1.
constexpr int kBadgeUnits[badge::kLast] = {kPigs, kPigs, kDroppings, kDays, kDays,  kPigs,  kTimes, kTimes,
                                           kPigs, kPigs, kPlaces,    kPigs, kKinds, kKinds, kKinds, kKinds};

// Except for a percentage, the caller must pick the unit for this same value, so that 1 gets the
// singular wording. A completed goal returns before the amount and the rate are set.
void ShowStanding(GoalRow& row, const Progress& progress, int value, const std::string& unit) {
  if (progress.isComplete) return row.ShowComplete(false);
  row.rate_text->SetText(Tr("board", kAnother) + Red(value) + unit);
  row.ShowProgress(progress.progress_rate);
}

// A master or a legend for the time being is shown what there is to win back.
SpritePtr RankPicture(int rank) {
  if (rank == 7 && IsFlagSet(Common::TMP_LEGEND)) return LoadSprite("progress/legend");
  // Each flag counts only at its own rank: 6 with TMP_MASTER takes the icon of 7, but 5 with that
  // flag keeps the icon of 5.
  return RankIcon(rank == 6 && IsFlagSet(Common::TMP_MASTER) ? 7 : rank);
}

}  // namespace

void BoardPopup::ClosePopup() {
  PlaySound("cancel");
  if (scroll_view) scroll_view->ScrollToStart();
  CommonAnimation::Instance().PopDown(object(), true, {}, nullptr, 0);
}

void BoardPopup::ShowOwnerCard() {
  PlaySound("click");
  OwnerCardController::ShowOwnerCard();
}

void BoardScene_RankupPopupController::Start() {
  const int rank = gamestate::OwnerRank();
  rank_image->sprite = RankPicture(rank);
  info_title_text->SetText(Tr("board", 20, rank));
  // Someone at rank 3 is shown rank 4 as the goal. While the rank is temporary the number stays
  // the same, so icon, name and perks below describe that rank itself.
  const int next_rank = OtherDataManager::GetInstance().IsTmpRank() ? rank : rank + 1;
  next_rank_image->sprite = RankIcon(next_rank);
  next_rank_text->SetText(Tr("board", 1006, next_rank));
  perks_text->SetText(RankPerksText(next_rank));
  for (const Progress& goal : OtherDataManager::GetInstance().GetRankQuestProgressInfo()) {
    const auto row = Instantiate(BuildGoalRow, *scroll_view->content, GoalRowPlan{.name = "Requirement"});
    row->button->DropFeedback();
    row->title_text->SetText(goal.title);
    if (goal.type == Figure::RATE) {
      // The rate is a fraction, so 0.25 reads as 25%; the cast drops anything below a whole
      // percent.
      ShowStanding(*row, goal, static_cast<int>(goal.rate * 100), "%");
      continue;
    }
    const int unit = goal.type == Figure::NUM     ? kPigs
                     : goal.type == Figure::COUNT ? kTimes
                     : goal.type == Figure::KIND  ? kKinds
                                                  : kBadges;
    ShowStanding(*row, goal, goal.remain, Unit(unit, goal.remain));
  }
  scroll_view->ScrollToStart();
}

void BoardScene_BadgePopupController::Start() {
  const std::map<int, Progress> known = OtherDataManager::GetInstance().GetBadgeProgressInfo();
  int earned = 0;
  for (const StringMap& about : Store().GetBadgeAbout(0)) {
    const int no = Util::ConvertInt(about.at("no"));
    if (no == 0) continue;
    const auto row = Instantiate(BuildGoalRow, *scroll_view->content,
                                 GoalRowPlan{.name = fmt::format("Badge{}", no), .has_icon = true, .has_detail = true});
    row->button->DropFeedback();
    row->title_text->SetText(about.at("title"));
    row->detail_text->SetText(about.at("comment"));
    // The unit table is indexed by no - 1 and ends at kLast, so a badge outside that range keeps
    // just its title and comment.
    if (no < 1 || no > badge::kLast) continue;

    Progress progress;
    if (known.contains(no)) {
      progress = known.at(no);
    } else {
      // With no progress on record the whole requirement is still to do. For this range of badges
      // it is the current size of the collection book, not the number in the badge's own entry.
      const bool needs_every_kind = no >= badge::kAllLarge && no <= badge::kAllKinds;
      progress.remain = needs_every_kind ? collection::BookEntryCount() : Util::ConvertInt(about.at("num"));
    }
    row->icon->sprite = LoadSprite(fmt::format("awards/medal{}", no));
    ShowStanding(*row, progress, progress.remain, Unit(kBadgeUnits[no - 1], progress.remain));
    // Completion is tested first, so a badge that was lost and earned again counts as earned even
    // if its lost flag is still set.
    if (progress.isComplete) {
      ++earned;
    } else if (std::ranges::any_of(collection::kBadges,
                                   [no](auto lost) { return lost.no == no && IsFlagSet(lost.lost_flag); })) {
      row->tmp_image->SetActive(true);
    } else {
      row->icon->color = gray_color;
    }
  }
  info_title_text->SetText(Tr("board", 21, earned));
  scroll_view->ScrollToStart();
}

void BoardScene_EventPopupController::OnEnable() {
  const std::optional<EventAbout> event = EventDataManager::GetCurrentEventAbout();
  event_popup_date_text->SetText(event ? EventPeriodText(*event) : Tr("board", 1002));
  event_popup_datail_text->SetText(event ? event->info : Tr("board", 1003));
  detail_button->interactable = event.has_value();
  // The event has to be tested first, because the later conditions dereference it. Without an
  // event both buttons are disabled.
  entry_button->interactable =
      event && PhaseOf(*event) == EventPhase::kRunning && !EventDataManager::IsEventEntry(event->event_no);
  if (event) LoadEventPicture(event->event_no, event_image);
}

void BoardScene_EventPopupController::ShowDetails() {
  ClosePopup();
  EventPopupController::ShowEventPopup();
}

void BoardScene_EventPopupController::Enter() {
  ClosePopup();
  // The popup can come back null, in which case nothing is entered.
  if (const auto popup = EventPopupController::ShowEventPopup()) popup->Enter();
}

}  // namespace marl
