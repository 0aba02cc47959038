// The auction house: a search of other owners' piglets, the player's bids, and the player's exhibits.
#pragma once

#include "trade/auction/auction_ui_manager.h"

namespace marl {

class DetailPopupController;

// The card of one auction.
class BidItemController : public Component {
 public:
  void SetData(const AuctionLot& lot);

  Ref<Button> button;
  Ref<Image> kind_image;
  Ref<Object> male_icon, female_icon, leading_mark;
  Ref<Text> color_text, food_type_text, weight_text, remain_text, point_text, bid_count;
  Ref<theme::StarsView> Stars;
};

class AuctionGameDirector : public Component {
 public:
  enum class Tab { SEARCH = 1, EXBID, BID };

  // The tab on which the next auction scene opens.
  static inline Tab mStartTab = Tab::SEARCH;

  void ChangeTab(Tab tab, bool isRefresh);
  // Asks the server again, and shows the tab.
  Task<> Reload(Tab tab);
  void ReloadButton() { Reload(current_tab); }

  // Searching
  Task<> DoSearch();
  void DoSort(auction::SearchInfo::Sort sort_type);
  void ResetSearch();

  // Set by the layout
  Ref<AuctionUIManager> filters;
  Ref<DetailPopupController> DetailPopup;
  Ref<Toggle> SearchTog, BidTog, SellTog;
  Ref<Object> SearchPage, SearchResult, Searching, bidding_num, exhibiting_num;
  Ref<ScrollView> SearchResult_ScrollView;
  Ref<Text> bidding_num_text, exhibiting_num_text, empty_text;

 private:
  void Start() override;

  void ViewList(const std::vector<StringMap>& rows);
  Task<bool> Search();
  void ScrollPosChanged(Vec2 pos);

  // These bring the rows up to date and have the player settle the finished ones; false after an error.
  Task<bool> UpdateAuctionBid();
  Task<bool> UpdateAuctionExBid();
  Task<> CheckFinishedAuctions();

  Tab current_tab = Tab::SEARCH;
  auction::SearchInfo m_search_info;
  bool mIsNoData = false, is_searching_ = false;
};

void BuildAuctionScene();
Ref<BidItemController> BuildBidItem(Object& list);

}  // namespace marl
