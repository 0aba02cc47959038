/*
 * Shows the shipment history one page at a time and rebuilds its rows on each turn. The arrow
 * buttons and the end of a drag both go through TurnPage, which limits the target to the known
 * pages. ShowShipHistory stores the current and last page numbers that TurnPage relies on, so it
 * runs first, when the component is enabled.
 */
#include "ui/menu/ship_history.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"
#include "ui/menu/menu_rules.h"

namespace marl {
namespace {

constexpr int kTotalText = 26;
constexpr float kPullToPrevious = -100, kPullToNext = 930;
constexpr Color kLitStar = Rgb(0xe97b80), kEventStar = Rgb(0x6fc1d8), kUnlitStar = Rgb(0xb4b4b4);

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

}  // namespace

// The name, rarity, legend and event checks go by bType, but the picture goes by nType; the weight
// needs both. An unknown bType falls back to an empty PigAboutData.
void ShipmentHistoryPigItemController::SetPigData(const PigData& pig) {
  const PigAboutData kind = Pigs().GetPigAbout(pig.bType).value_or(PigAboutData());
  kind_text->SetText(kind.name);
  kind_image->sprite = PigIcon(pig.nType);
  const double weight = Pigs().GetPigWeightByPigKind(pig.bType, pig.nType, pig.weight);
  weight_and_price_text->SetText(fmt::format("{}kg/{}pt", FormatFixed(weight, 1), pig.price));
  shipdate_text->SetText(LocalDateText(pig.shipment));

  const bool is_large = Pigs().IsLarge(pig.no), is_legend = Pigs().IsLegend(pig.bType);
  Miniprize_L->SetActive(is_large);
  // Large wins, so the two prizes, which share one place, are not shown together.
  Miniprize_S->SetActive(!is_large && Pigs().IsSmall(pig.no));
  for (int i = 0; i < std::ssize(Stars); ++i) {
    // With rare at 3, stars 0 to 2 are lit and the others grey. A legend lights every star
    // whatever its rarity, and an event kind changes only the lit colour.
    Stars[i]->color = !is_legend && i >= kind.rare ? kUnlitStar : Pigs().IsEvent(pig.bType) ? kEventStar : kLitStar;
  }
  Stars.back()->object().SetActive(is_legend);
  female_icon->SetActive(pig.sex == PigData::kFemale);
  male_icon->SetActive(pig.sex != PigData::kFemale);
}

void ShipHistory::ShowShipHistory(int page) {
  const int total = Pigs().GetPigShipmentSum(0);
  last_page_ = total / ShipListNum;
  NowShipPageNo = page;
  ShipValueText->SetText(Tr("common", kTotalText, total));
  PageCount->SetText(fmt::format("{}/{}", page + 1, last_page_ + 1));
  previous_button->interactable = page > 0;
  next_button->interactable = page < last_page_;

  DestroyChildren(*ShipList_ScView->content);
  const std::vector<PigData> pigs = Pigs().GetShipmentPigDataList(page, ShipListNum);
  NotShipmentTextAtHistory->SetActive(pigs.empty());
  for (const PigData& pig : pigs) Instantiate(BuildHistoryRow, *ShipList_ScView->content)->SetPigData(pig);
  ShipList_ScView->ScrollToStart();
}

// At the first page a step of -1 is clamped back to 0, so nothing is rebuilt and the list is left
// where it is.
void ShipHistory::TurnPage(int next) {
  const int page = std::clamp(NowShipPageNo + next, 0, last_page_);
  if (page != NowShipPageNo) ShowShipHistory(page);
}

void ShipHistory::GetMoreShipHistory() {
  // The rows' position from the top of the list: below 0 when pulled down past their top. A full page rests below
  // the mark for the next one, so that only a pull past its end turns the page.
  const float position = ContentPosition();
  if (position <= kPullToPrevious) TurnPage(-1);
  if (position > kPullToNext) TurnPage(1);
}

// Adds the rows' top edge to the content's offset and subtracts the window's top edge. An offset
// of 300 with edges at 0 and 400 gives -100, just enough for the previous page.
float ShipHistory::ContentPosition() const {
  const Rect window = RectOf(ShipList_ScView).LocalRect(), rows = RectOf(ShipList_ScView->content).LocalRect();
  return ShipList_ScView->content->LocalPosition().y + rows.Max().y - window.Max().y;
}

}  // namespace marl
