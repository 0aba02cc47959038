/*
 * Fills the notice board from saved progress and opens its popups. Start computes each tally once
 * and writes it both to the note on the board and to the matching popup, then starts the lessons
 * after a short delay. The bonus quest note is the one that changes later: it is worked out again
 * when its popup closes.
 */
#include "progress/board/board_director.h"

#include "datastore/common.h"
#include "engine/input/touch.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/sample_web_view.h"
#include "progress/board/board_texts.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using gamestate::Store;

// True from rank 7 up, once TMP_LEGEND is no longer set; the rank note then answers with a message
// instead of its popup.
bool IsFullLegend() { return gamestate::OwnerRank() >= 7 && !gamestate::IsFlagSet(Common::TMP_LEGEND); }

// The popup copies its bar and text from the note, so the two cannot differ. With 3 of 4 done the
// bar stands at 0.75 and 1 remains. A total of 0 gives an empty bar and no text, and avoids a
// division by zero.
void ShowTally(theme::BarView& bar, Text& text, BoardListPopup& popup, int remain_key, int done, int total) {
  bar.SetValue(total > 0 ? static_cast<float>(done) / total : 0);
  text.SetText(total > 0 ? fmt::format("{}/{}", board_text::Red(done), total) : "");
  popup.bar->SetValue(bar.Value());
  popup.status_text->SetText(text.GetText());
  popup.remain_text->SetText(Tr("board", remain_key, total - done));
}

}  // namespace

void BoardScene_GameDirector::Start() {
  CommonUIManager::Instance->BarMainControl(Tr("board", 23));
  UpdateBonusStatus();
  event_status_text->SetText(Tr("board", EventDataManager::GetCurrentEventAbout() ? 4 : 1002));

  const auto goals = OtherDataManager::GetInstance().GetRankQuestProgressInfo();
  const int met = std::ranges::count_if(goals, &OtherDataManager::QuestProgresInfo::isComplete);
  ShowTally(*rank_quest_bar, *rank_quest_status_text, *rank_popup, 5, met, std::ssize(goals));
  rank_quest_bar->object().SetActive(!goals.empty());
  // Shows the rank being worked towards: an owner of rank 3 sees the icon of rank 4.
  rank_image->sprite = RankIcon(gamestate::OwnerRank() + 1);
  success_legend_text->SetActive(IsFullLegend());

  const std::vector<StringMap> badges = Store().GetBadgeAbout(0);
  const int earned = std::ranges::count_if(badges, [](const StringMap& about) {
    const int no = Util::ConvertInt(about.at("no"));
    // An entry numbered 0 never counts as earned.
    return no != 0 && Store().IsBadgeGet(no);
  });
  ShowTally(*badge_quest_bar, *badge_quest_status_text, *badge_popup, 9, earned, std::ssize(badges));

  DelaySeconds(0.1f, [this] { Teach(); });
}

void BoardScene_GameDirector::Teach() {
  using namespace tutorial;
  if (!TutorialManager::IsEndTutorial(kBoard)) {
    // The button is captured as a Ref and tested inside, as it may be gone by the time the
    // callback runs.
    return Tutorials().ShowTutorial(kBoard, [button = bonus_quest_button] {
      if (button) Tutorials().ShowMaskAndArrow(*button, ShapeType::Square);
    });
  }
  Tutorials().ShowTutorial(kBoardAgain, [] {
    // One callback marks all three board lessons as ended, whichever of them brought the player
    // here.
    for (const int lesson : {kBoardAfterShipment, kBoardBeforeShipment, kBoardAgain})
      Tutorials().SetEndTutorial(lesson);
  });
}

bool BoardScene_GameDirector::CheckAllFinished() {
  BonusQuestManager& quests = BonusQuestManager::GetInstance();
  // Every quest must have reached GET; with no quests at all the answer is true.
  return std::ranges::all_of(quests.GetAllBonusQuestAbout(), [&](const BonusQuestAbout& quest) {
    return quests.GetBonusQuestInfo(quest.no).status == BonusQuestStatus::GET;
  });
}

void BoardScene_GameDirector::UpdateBonusStatus() {
  const bool prize_waits = BonusQuestManager::GetInstance().IsGetNewBonus();
  // A waiting prize comes first, so the prize mark and the check mark never show together. The
  // quests are gone through only when no prize waits.
  const bool all_done = !prize_waits && CheckAllFinished();
  bonus_quest_status_image->SetActive(prize_waits);
  bonus_quest_all_complete_check_mark->SetActive(all_done);
  bonus_quest_status_text->SetText(Tr("board", prize_waits ? 34 : all_done ? 37 : 36));
}

void BoardScene_GameDirector::ShowPopup(int popup_no) {
  // Ignores taps made while more than one finger is on the screen.
  if (Touch::Count() > 1) return;
  PlaySound("click");
  const auto push = [](const Component& popup, Action then = {}) {
    CommonAnimation::Instance().PopUp(popup.object(), true, true, then, false, CommonAnimation::kDefaultTime, true);
  };
  if (popup_no == kBadges) return push(*badge_popup);
  if (popup_no == kEvent) return push(*event_popup);
  // kRank ends here, and so does any number that is not one of the notices.
  if (popup_no != kBonusQuests) return IsFullLegend() ? Messages().ShowOKMessage(Tr("board", 14)) : push(*rank_popup);

  TutorialFocusController::Instance->GuideEnding();
  // A prize may be received inside the popup, so the note is refreshed on closing.
  bonus_quest_popup->SetCloseHandler([this] { UpdateBonusStatus(); });
  // The list is filled 0.1 seconds after the opening callback, not while the popup is still being
  // pushed.
  push(*bonus_quest_popup, [this] { DelaySeconds(0.1f, [this] { bonus_quest_popup->UpdateData(); }); });
}

void BoardScene_GameDirector::OpenOfferWall() {
  PlaySound("click");
  SampleWebView::GetInstance().AdOfferWallBut();
}

}  // namespace marl
