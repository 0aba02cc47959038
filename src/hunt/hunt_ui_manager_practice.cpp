// The result of a practice, and its two rankings.
#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "hunt/hunt_screen_parts.h"
#include "hunt/hunt_texts.h"
#include "hunt/hunt_ui_manager.h"
#include "hunt/ranking_owner_but_controller.h"
#include "ui/kit/place_text.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

// Key in the "common" texts for the unit written after the value in a ranking row.
constexpr int kTimesText = 9;

}  // namespace

int Hunt_UIManager::StoredBestStreak() { return gamestate::Store().GetUserDefaultInt("maxhuntcount"); }

void Hunt_UIManager::SetUpPractice() {
  for (const auto& [setting, mark] : reward_marks) mark->SetActive(gamestate::IsFlagSet(setting));
  OnTap(*NewRecommendBut, [this] { ConfirmResult(); });
  Ranking_Close->on_click.Add(this, ReturnToMenu);
  for (RankingTab* tab : {&DailyRank, &TotalRank}) {
    tab->toggle->on_changed.Add(this, [this, tab](bool on) {
      PlaySound("click");
      // A toggle also reports being switched off. Only the tab that goes on may fill the list,
      // which both tabs share.
      if (on) ShowRanking(*tab);
    });
  }
}

void Hunt_UIManager::StopPracticeEvent() {
  NewRecommend_Content->SetText(
      fmt::format("<size=27><color=#6e4a21>{}</color></size>\n<size=32><color=#ff0000>{}</color></size>",
                  Tr("hunt", hunt_text::kBestStreak), Tr("hunt", hunt_text::kPigCount, HighestConsecCount)));
  Open(NewRecommend_Popup);
  CommonUIManager::Instance->ResetPerspectiveCanvasPlantDistance();
  HuntStartUI->SetParent(Canvas_firstChild);
  // Only a longer streak earns the mark: 12 against a stored 12 shows nothing. The comparison is
  // made here, before ConfirmResult hands the streak on.
  NewRecommend->SetActive(StoredBestStreak() < HighestConsecCount);
}

void Hunt_UIManager::ConfirmResult() {
  PlaySound("click");
  CommonAnimation::Instance().PopDown(NewRecommend_Popup);
  Open(Ranking_Popup);
  Ranking_Popup->SetActive(false);  // until it has a list to show
  // The ranking is asked for only once this has answered, so the request follows the handling of
  // the new streak. The answer itself is ignored, and the ranking opens either way.
  OtherDataManager::GetInstance().CheckHuntPracticeResult(HighestConsecCount, [self = Ref<Hunt_UIManager>(this)](bool) {
    if (self) self->ShowRanking(self->DailyRank);
  });
}

// Each tab keeps its answers in own and lines. An unset value means there is no answer yet and a
// request is due; an empty list of lines is an answer and is not asked for again.
void Hunt_UIManager::ShowRanking(RankingTab& tab) {
  // The tab is recognised by its address, so callers must pass DailyRank or TotalRank itself, not
  // a copy.
  const int mode = &tab == &DailyRank ? OtherDataManager::kPracticeToday : OtherDataManager::kPracticeAllTime;
  const Ref<Hunt_UIManager> self = this;
  // Whatever is known is drawn at once, or blanks if nothing is, so the other tab's figures do not
  // linger while the requests run.
  ShowOwnRank(tab.own.value_or(IntMap()));
  ShowRankingLines(tab.lines.value_or(std::vector<RankingDataManager::RankingData>()));

  if (!tab.own) {
    OtherDataManager::GetInstance().GetHuntPracticeMyRanking(mode, [self, &tab](const IntMap& own) {
      // Leaving own unset also means that the next visit to this tab asks again.
      if (!self || own.empty()) return;  // a failed request leaves the line empty
      tab.own = own;
      if (tab.toggle->IsOn()) self->ShowOwnRank(own);
    });
  }
  if (!tab.lines) {
    OtherDataManager::GetInstance().GetHuntRankingData(mode, [self, &tab](const auto& lines) {
      if (!self) return;
      tab.lines = lines;
      // The player may have changed tabs meanwhile. A late daily answer is then kept for later but
      // not drawn over the all-time list.
      if (tab.toggle->IsOn()) self->ShowRankingLines(lines);
      self->Ranking_Popup->SetActive(true);
    });
  }
}

void Hunt_UIManager::ShowOwnRank(const IntMap& own) {
  if (own.empty()) return UserRankingText->SetText("");
  // A map that is not empty must hold both keys, since at() throws on a missing one.
  const int rank = own.at("rank_no"), streak = own.at("hunt_count");
  UserRankingText->SetText(rank == OtherDataManager::kUnranked
                               ? Tr("hunt", hunt_text::kOwnRankInWords, Tr("hunt", hunt_text::kUnranked), streak)
                               : Tr("hunt", hunt_text::kOwnRank, rank, streak));
}

void Hunt_UIManager::ShowRankingLines(const std::vector<RankingDataManager::RankingData>& lines) {
  // Rows are built anew for every list, so the old ones must go first or the two rankings would
  // pile up.
  DestroyChildren(*RankOwnerButCountOfSearch);
  const int me = gamestate::OwnerNo();
  for (const auto& line : lines) {
    Instantiate(RankOwnerBut, *RankOwnerButCountOfSearch)
        ->InitializeUI(PlaceNumber(line.rank), PlaceSuffix(line.rank), line.owner_name, FormatShortest(line.value),
                       Tr("common", kTimesText), line.owner_no == me, line.owner_no);
  }
}

}  // namespace marl
