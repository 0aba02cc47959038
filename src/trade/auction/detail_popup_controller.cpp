#include "trade/auction/detail_popup_controller.h"

#include "content/text/localization_manager.h"
#include "gamestate/pig_data_manager.h"
#include "trade/auction/auction_game_director.h"
#include "trade/server_error.h"
#include "ui/popups/common_animation.h"

namespace marl {
namespace {

using gamestate::Store;
using Mode = DetailPopupController::Mode;
using Tab = AuctionGameDirector::Tab;

// Keys of the "auction" texts.
constexpr int kNeedsPasture = 12, kNeedsNoPasture = 13, kSeller = 24, kNoBidder = 28, kBidLimit = 31;
constexpr int kWon = 38, kWonButFull = 39, kSold = 40, kUnsold = 41;
constexpr int kBidQuestion = 42, kStakeHeld = 43, kBidIsFinal = 44, kWithdrawn = 50, kSentToFarm = 54, kMustWait = 55;
constexpr int kTakeHome = 1009, kCollect = 1010;
constexpr int kUnknownKindError = 999;

std::string Say(int key) { return Tr("auction", key); }
std::string InRed(const std::string& text) { return "<color=#FF0000>" + text + "</color>"; }

AuctionLot ReadLot(int pigNo, int owner, Mode mode) {
  if (mode == Mode::kSearch) return AuctionLot::Read(Store().GetTmpAuctionData(pigNo, owner));
  if (mode == Mode::kBid || mode == Mode::kWon) return AuctionLot::Read(Store().GetBidAuctionData(pigNo, owner));
  return AuctionLot::ReadExhibit(Store().GetExhibitAuctionData(pigNo));
}

Task<> Tell(const std::string& message) {
  return WhenCalled([&](Action done) { Messages().ShowOKMessage(message, std::move(done)); });
}

}  // namespace

Task<> DetailPopupController::ViewSearchDetail(int pigNo, int owner, Mode mode) {
  co_await Until([this] { return !is_open_; });
  lot_ = ReadLot(pigNo, owner, mode);
  if (lot_.piglet == 0) co_return;
  is_open_ = true;
  ShowLot();
  ShowAction(mode);
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0);
  co_await Until([this] { return !is_open_; });
}

void DetailPopupController::ShowLot() {
  FemaleIcon->SetActive(lot_.sex == PigData::kFemale);
  MaleIcon->SetActive(lot_.sex != PigData::kFemale);
  ExhibitorName->SetText(Say(kSeller) + " : " + lot_.ownername);
  KindImage->SetSprite(PigletPicture(lot_.piglet));
  PigColor->SetText(HadaIroName(lot_.Colour()));
  WeightText->SetText(FormatFixed(lot_.ShownWeight(), 1) + "kg");
  Stars->SetCount(lot_.rare);
  LikeFood->SetText(lot_.FoodText());
  Hoboku->SetText(Say(lot_.isExer ? kNeedsPasture : kNeedsNoPasture));
  BidderName->SetText(lot_.bidownername.empty() ? Say(kNoBidder) : lot_.bidownername);
  RemainText->SetText(lot_.RemainText());
}

void DetailPopupController::ShowAction(Mode mode) {
  const bool is_others = mode == Mode::kSearch || mode == Mode::kBid;
  const bool is_unbid =
      (mode == Mode::kExhibit && lot_.bidcount == 0) || (mode == Mode::kSaleEnded && lot_.bidowner == 0);
  close_button->SetActive(mode != Mode::kWon && mode != Mode::kSaleEnded);
  HighestPrice->SetText(FormatGrouped(is_unbid ? 0 : lot_.nowPrice) + "pt");

  NowBiddingField->SetActive(is_others && lot_.IsLedByPlayer());
  BiddingField->SetActive(is_others && !lot_.IsLedByPlayer());
  MaxHint->SetText(Tr("auction", kBidLimit, FormatGrouped(int64_t{lot_.nowPrice} + auction::kMaxRaise)));
  const std::string least_bid = std::to_string(int64_t{lot_.nowPrice} + 1);
  BidInput->placeholder->SetText(least_bid);
  BidInput->SetText(least_bid);

  CancelField->SetActive(mode == Mode::kExhibit);
  CancelButton->SetActive(is_unbid);
  CanNotCancelText->SetActive(!is_unbid);

  BidSuccessField->SetActive(mode == Mode::kWon);
  must_wait_ = mode == Mode::kWon && PigDataManager::GetInstance().IsFarmFull();
  GetPigletConfirmText->SetText(Say(must_wait_ ? kWonButFull : kWon));

  BiddedField->SetActive(mode == Mode::kSaleEnded);
  GetMoneyConfirmText->SetText(Say(is_unbid ? kUnsold : kSold));
  theme::CaptionOf(GetMoneyButton)->SetText(Say(is_unbid ? kTakeHome : kCollect));
}

Task<> DetailPopupController::Close(std::string message) {
  co_await WhenCalled([this](Action done) { CommonAnimation::Instance().PopDown(object(), true, done, nullptr, 0); });
  if (!message.empty()) co_await Tell(message);
  is_open_ = false;
}

// ---- Bidding

void DetailPopupController::DoBidAction() {
  if (const int error = auction::CheckBid(lot_, BidInput->GetText())) return ShowTradeError(error);
  const int price = ParseInt(BidInput->GetText());
  const std::string gap = "<size=25>\n</size><size=25>\n</size>";
  const std::string question = Tr("auction", kBidQuestion, FormatGrouped(price)) + gap + Say(kStakeHeld) + gap +
                               "<size=40>" + InRed(Say(kBidIsFinal)) + "</size>";
  Messages().ShowMessage(question, [this, price] { Bid(price); }, {}, 50, 0, 600);
}

Task<> DetailPopupController::Bid(int setprice) {
  Messages().ShowLoading();
  const auction::BidOutcome outcome = co_await auction::Set_Auction_Bid(lot_, setprice);
  Messages().CloseNoButtonInfo();
  if (outcome.error) co_return ShowTradeError(outcome.error);
  co_await Tell(outcome.message);
  game_director->Reload(Tab::BID);
  Close();
}

// ---- The player's own exhibits

Task<> DetailPopupController::Withdraw() {
  Messages().ShowLoading();
  const auction::WithdrawalOutcome outcome = co_await auction::Del_auction_exhibit(lot_.pigNo);
  Messages().CloseNoButtonInfo();
  if (outcome.error) co_return ShowTradeError(outcome.error);
  co_await Tell(outcome.must_wait ? Say(kWithdrawn) + "\n" + InRed(Say(kMustWait)) : Say(kWithdrawn));
  game_director->ChangeTab(Tab::EXBID, true);
  Close();
}

Task<> DetailPopupController::SettleSale() {
  std::string message;
  if (lot_.bidowner == 0) {
    const bool must_wait = PigDataManager::GetInstance().IsFarmFull();
    auction::TakeBackUnsold(lot_.pigNo, must_wait);
    message = Say(must_wait ? kMustWait : kSentToFarm);
  } else {
    GetMoneyButton->SetInteractable(false);
    close_button->SetActive(false);
    const bool collected = co_await auction::CollectSale(lot_);
    GetMoneyButton->SetInteractable(true);
    // After a failure the player may try again, or leave the points for later.
    close_button->SetActive(!collected);
    if (!collected) co_return;
  }
  game_director->ChangeTab(Tab::EXBID, true);
  Close(message);
}

// ---- A won piglet

Task<> DetailPopupController::TakePiglet() {
  const std::optional<PigData> piglet = auction::WonPiglet(lot_);
  if (!piglet) {
    // A kind that this game does not know could never be taken home: let the player leave it for later.
    Messages().ShowError(kUnknownKindError);
    close_button->SetActive(true);
    co_return;
  }
  // A registration that fails keeps the popup as it is, for another try.
  if (co_await auction::TakeWonPiglet(lot_, *piglet, must_wait_)) Close(must_wait_ ? "" : Say(kSentToFarm));
}

}  // namespace marl
