// The popup of one auction, where the player bids, withdraws an exhibit, or collects what a finished auction brought.
#pragma once

#include "trade/auction/auction_lot.h"
#include "ui/theme.h"

namespace marl {

class AuctionGameDirector;

class DetailPopupController : public Component {
 public:
  enum class Mode { kSearch = 1, kBid, kExhibit, kWon, kSaleEnded };

  // Waits its turn while another auction shows, and ends when the player is done with this one. An auction without a
  // row or a piglet opens nothing.
  Task<> ViewSearchDetail(int pigNo, int owner, Mode mode);

  // Buttons
  void DoBidAction();
  Task<> Withdraw();
  Task<> TakePiglet();
  Task<> SettleSale();
  void ClosePopup() { Close(); }

  // Set by the layout
  Ref<AuctionGameDirector> game_director;
  Ref<Object> close_button, BiddingField, NowBiddingField, CancelField, BidSuccessField, BiddedField;
  Ref<Object> MaleIcon, FemaleIcon, CancelButton, CanNotCancelText;
  Ref<Button> GetMoneyButton;
  Ref<InputField> BidInput;
  Ref<Image> KindImage;
  Ref<theme::StarsView> Stars;
  Ref<Text> ExhibitorName, PigColor, WeightText, LikeFood, Hoboku, BidderName, HighestPrice, RemainText;
  Ref<Text> MaxHint, GetPigletConfirmText, GetMoneyConfirmText;

 private:
  void ShowLot();
  void ShowAction(Mode mode);
  Task<> Bid(int setprice);
  // The popup is free again once it is down and the player has read `message`, if there is one.
  Task<> Close(std::string message = {});

  AuctionLot lot_;
  bool is_open_ = false, must_wait_ = false;
};

Ref<DetailPopupController> BuildAuctionDetailPopup(Object& parent);

}  // namespace marl
