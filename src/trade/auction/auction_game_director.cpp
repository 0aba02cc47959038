#include "trade/auction/auction_game_director.h"

#include "content/text/localization_manager.h"
#include "gamestate/other_data_manager.h"
#include "trade/auction/detail_popup_controller.h"
#include "trade/room_layout.h"
#include "trade/server_error.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using Mode = DetailPopupController::Mode;

constexpr int kRunning = 0, kAll = 0, kFinished = 1;  // which rows a list is read for
constexpr int kTitleText = 59, kNoMatchText = 1006, kNoBidsText = 1007, kNoExhibitsText = 1008;
constexpr float kResultDelay = 0.3f;

}  // namespace

void BidItemController::SetData(const AuctionLot& lot) {
  kind_image->SetSprite(PigletPicture(lot.piglet));
  female_icon->SetActive(lot.sex == PigData::kFemale);
  male_icon->SetActive(lot.sex != PigData::kFemale);
  leading_mark->SetActive(lot.IsLedByPlayer());
  Stars->SetCount(lot.rare);
  color_text->SetText(HadaIroName(lot.Colour()));
  food_type_text->SetText(lot.FoodText());
  weight_text->SetText(FormatShortest(lot.ShownWeight()) + "kg");
  remain_text->SetText(lot.RemainText());
  point_text->SetText(FormatGrouped(lot.nowPrice));
  bid_count->SetText(std::to_string(lot.bidcount));
}

void AuctionGameDirector::Start() {
  CommonUIManager::Instance->BarMainControl(Tr("auction", kTitleText));
  for (const auto& [toggle, tab] : {std::pair{SearchTog, Tab::SEARCH}, {BidTog, Tab::BID}, {SellTog, Tab::EXBID}}) {
    toggle->on_changed.Add(this, [this, tab](bool on) {
      if (!on) return;
      PlaySound("click");
      ChangeTab(tab, false);
    });
  }
  SearchResult_ScrollView->on_scrolled.Add(this, &AuctionGameDirector::ScrollPosChanged);
  ChangeTab(std::exchange(mStartTab, Tab::SEARCH), true);
  CheckFinishedAuctions();
}

// ---- Tabs and lists

void AuctionGameDirector::ChangeTab(Tab tab, bool isRefresh) {
  if (!isRefresh && tab == current_tab) return;
  current_tab = tab;
  (tab == Tab::SEARCH ? SearchTog : tab == Tab::BID ? BidTog : SellTog)->SetOn(true);
  SearchPage->SetActive(tab == Tab::SEARCH);
  SearchResult->SetActive(false);
  if (tab == Tab::SEARCH) return;

  const std::vector<StringMap> rows =
      tab == Tab::BID ? Store().GetBidAuctionList(kRunning) : Store().GetExhibitAuctionList(kAll);
  ViewList(rows);
  SearchResult_ScrollView->ScrollToStart();
  if (tab == Tab::BID) {
    bidding_num_text->SetText(fmt::format("{}/{}", CountLeadingBids(), Store().GetUserDefaultInt("bidmax")));
  } else {
    exhibiting_num_text->SetText(fmt::format("{}/{}", rows.size(), Store().GetUserDefaultInt("exhibitmax")));
  }
}

void AuctionGameDirector::ViewList(const std::vector<StringMap>& rows) {
  const bool is_search = current_tab == Tab::SEARCH, is_bids = current_tab == Tab::BID;
  SearchPage->SetActive(false);
  SearchResult->SetActive(true);
  Searching->SetActive(is_search);
  bidding_num->SetActive(is_bids);
  exhibiting_num->SetActive(!is_search && !is_bids);
  theme::PlateOf(empty_text).SetActive(rows.empty());
  empty_text->SetText(Tr("auction", is_search ? kNoMatchText : is_bids ? kNoBidsText : kNoExhibitsText));

  ClearCards(*SearchResult_ScrollView);
  for (const StringMap& row : rows) {
    const AuctionLot lot = is_search || is_bids ? AuctionLot::Read(row) : AuctionLot::ReadExhibit(row);
    const Mode mode = is_search       ? Mode::kSearch
                      : is_bids       ? Mode::kBid
                      : lot.has_ended ? Mode::kSaleEnded
                                      : Mode::kExhibit;
    const auto card = Instantiate(BuildBidItem, *SearchResult_ScrollView->content);
    card->SetData(lot);
    card->button->on_click.Add(this, [this, lot, mode] {
      PlaySound("click");
      DetailPopup->ViewSearchDetail(lot.pigNo, lot.owner, mode);
    });
  }
}

Task<> AuctionGameDirector::Reload(Tab tab) {
  if (tab == Tab::SEARCH) co_return DoSort(auction::SearchInfo::Sort::kUnchanged);
  ChangeTab(tab, true);
  const bool updated = co_await (tab == Tab::BID ? UpdateAuctionBid() : UpdateAuctionExBid());
  if (updated && current_tab == tab) ChangeTab(tab, true);
}

// ---- Finished auctions

Task<> AuctionGameDirector::CheckFinishedAuctions() {
  if (!co_await UpdateAuctionBid() || !co_await UpdateAuctionExBid()) co_return;
  if (current_tab != Tab::SEARCH) ChangeTab(current_tab, true);
}

Task<bool> AuctionGameDirector::UpdateAuctionBid() {
  if (const int error = co_await OtherDataManager::GetInstance().UpdateAuctionBidAsync()) {
    ShowTradeError(error);
    co_return false;
  }
  for (const StringMap& row : Store().GetBidAuctionList(kFinished)) {
    const AuctionLot lot = AuctionLot::Read(row);
    if (!lot.IsLedByPlayer() || lot.piglet == 0) {
      Store().DelBidAuctionData(lot.pigNo, lot.owner);
      continue;
    }
    co_await Seconds(kResultDelay);
    co_await DetailPopup->ViewSearchDetail(lot.pigNo, lot.owner, Mode::kWon);
  }
  co_return true;
}

Task<bool> AuctionGameDirector::UpdateAuctionExBid() {
  if (const int error = co_await OtherDataManager::GetInstance().UpdateAuctionExBidAsync()) {
    ShowTradeError(error);
    co_return false;
  }
  for (const StringMap& row : Store().GetExhibitAuctionList(kFinished)) {
    const AuctionLot lot = AuctionLot::Read(row);
    co_await Seconds(kResultDelay);
    co_await DetailPopup->ViewSearchDetail(lot.pigNo, lot.owner, Mode::kSaleEnded);
  }
  co_return true;
}

// ---- Searching

Task<> AuctionGameDirector::DoSearch() {
  m_search_info = filters->ReadChoices();
  SearchResult_ScrollView->ScrollToStart();
  if (co_await Search()) UpdateAuctionBid();
}

void AuctionGameDirector::DoSort(auction::SearchInfo::Sort sort_type) {
  m_search_info.ChangeSort(sort_type);
  SearchResult_ScrollView->ScrollToStart();
  Search();
}

void AuctionGameDirector::ScrollPosChanged(Vec2 pos) {
  if (pos.x < 1 || current_tab != Tab::SEARCH || mIsNoData || is_searching_) return;
  m_search_info.search_count += auction::SEARCH_COUNT;
  Search();
}

Task<bool> AuctionGameDirector::Search() {
  is_searching_ = true;
  Messages().ShowLoading();
  const auction::SearchOutcome outcome = co_await auction::get_auction_search(m_search_info);
  Messages().CloseNoButtonInfo();
  is_searching_ = false;
  mIsNoData = outcome.is_last_page || outcome.error;
  if (outcome.error) {
    ShowTradeError(outcome.error);
    co_return false;
  }
  ViewList(Store().GetTmpAutionList());
  co_return true;
}

void AuctionGameDirector::ResetSearch() {
  ChangeTab(Tab::SEARCH, true);
  filters->InitializeSearchButton();
}

}  // namespace marl
