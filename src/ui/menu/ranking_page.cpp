/*
 * Runs the ranking menu, from the choice of a ranking to the table of owners, with a grid of kinds
 * in between for KIND. Choose, ChangeRankingMode and a tap on a kind end in GetRanking, which
 * clears the table and asks RankingDataManager for rows. The rows come back through a callback to
 * UpdateUserRankingList, which builds a card for each. ranking_type and RankingMode select what is
 * fetched, so they must be set before GetRanking is called.
 */
#include "ui/menu/ranking_page.h"

#include <ranges>

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"
#include "ui/features/owner_card_controller.h"
#include "ui/kit/place_text.h"
#include "ui/menu/menu_rules.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Type = RankingPage::Type;

constexpr int kMaxRows = 100;
constexpr int kPigsText = 8, kTimesText = 9, kThisMonthText = 147, kAllTimeText = 148;
// Added to a KIND value before it is shown: a value of 35.5 reads 155.5 kg.
constexpr double kAdultBaseWeight = 120;

// The table is indexed by distance from OWNER, so its entries must keep the order of the enum.
// OWNER itself gives index 0, key 93.
int TitleKey(Type type) {
  constexpr int kKeys[] = {93, 4, 5, 6, 7};
  return kKeys[static_cast<int>(type) - static_cast<int>(Type::OWNER)];
}

std::string UnitOf(Type type) {
  if (type == Type::SHIPPING) return Tr("common", kPigsText);
  if (type == Type::PAIR) return Tr("common", kTimesText);
  return type == Type::KIND ? "kg" : "pt";
}

void Empty(ScrollView& list) {
  DestroyChildren(*list.content);
  list.ScrollToStart();
}

}  // namespace

void ShipmentKindRankPigItemController::SetPigData(int kind) {
  kind_text->SetText(PigDataManager::GetInstance().GetPigAbout(kind).value_or(PigAboutData()).name);
  kind_image->sprite = PigIcon(kind);
}

void RankingPage::ShowOnly(const Ref<Object>& panel) {
  for (const Ref<Object>& each : {RankingChoose, RankingList, ShipKindRankList}) each->SetActive(each == panel);
}

void RankingPage::ShowSubTitle(int key) {
  RankingSubTitleText->object().SetActive(true);
  RankingSubTitleText->SetText(Tr("common", key));
}

// The path for KIND never calls ShowSubTitle, so hiding the sub-title here keeps the period of an
// earlier ranking out of a kind's table.
void RankingPage::ShowChoice() {
  ShowOnly(RankingChoose);
  RankingSubTitleText->object().SetActive(false);
}

void RankingPage::Choose(Type type) {
  ranking_type = type;
  RankingMode = false;
  RankingTitleText->SetText(Tr("common", TitleKey(type)));
  if (type == Type::KIND) return ShowKindAtRanking();
  ShowSubTitle(kAllTimeText);
  GetRanking(0);
}

// Fetching with kind 0 loses no selected kind, because GetRanking hides this button for KIND.
void RankingPage::ChangeRankingMode() {
  RankingMode = !RankingMode;
  ShowSubTitle(RankingMode ? kThisMonthText : kAllTimeText);
  GetRanking(0);
}

// A kind's table lies two steps deep. From there the first return goes to the grid of kinds and
// the second, with RankingList now inactive, to the choice.
void RankingPage::Return() {
  if (ranking_type == Type::KIND && RankingList->ActiveSelf()) return ShowKindAtRanking();
  ShowChoice();
}

void RankingPage::ShowKindAtRanking() {
  ShowOnly(ShipKindRankList);
  Empty(*ShipKindRank_ScView);
  const std::vector<int> kinds = PigDataManager::GetInstance().GetShipmentPigList(0);
  NotShipmentTextAtRanking->SetActive(kinds.empty());
  for (const int kind : kinds) {
    const auto row = Instantiate(BuildKindRow, *ShipKindRank_ScView->content);
    row->SetPigData(kind);
    row->Get<Button>()->on_click.Add(this, [this, kind] {
      PlaySound("click");
      GetRanking(kind);
    });
  }
}

void RankingPage::GetRanking(int kind) {
  ShowOnly(RankingList);
  Empty(*ranking_view);
  NotAuctionExTextAtRanking->SetActive(false);
  ChangeRankingModeBut->object().SetActive(ranking_type != Type::KIND);
  // The callback tests its reference because the page may be gone by the time the rows arrive.
  RankingDataManager::GetInstance().GetRanking(
      [page = Ref(this)](const auto& rows) {
        if (page) page->UpdateUserRankingList(rows);
      },
      ranking_type, kind, RankingMode, true);
}

void RankingPage::UpdateUserRankingList(const std::vector<RankingDataManager::RankingData>& rows) {
  NotAuctionExTextAtRanking->SetActive(rows.empty());
  const int own_no = gamestate::OwnerNo();
  for (const auto& entry : rows | std::views::take(kMaxRows)) {
    const auto row = Instantiate(BuildRankingRow, *ranking_view->content, entry.rank, entry.owner_no == own_no);
    row->Ranking->SetText(PlaceNumber(entry.rank));
    row->Quantifier->SetText(PlaceSuffix(entry.rank));
    row->Name->SetText(entry.owner_name);
    row->Value->SetText(ranking_type == Type::KIND ? FormatFixed(entry.value + kAdultBaseWeight, 1)
                                                   : FormatShortest(entry.value));
    row->ValueLast->SetText(std::string(Trim(UnitOf(ranking_type))));
    // The owner number is copied, since the handler outlives the borrowed rows.
    row->Get<Button>()->on_click.Add(this, [owner_no = entry.owner_no] {
      if (!IsSingleTouch()) return;
      PlaySound("click");
      OwnerCardController::ShowOwnerCard(owner_no);
    });
  }
}

}  // namespace marl
