// Renting another owner's male, and the news of the player's own.
#include "engine/base/text.h"
#include "gamestate/owner.h"
#include "square/pairing.h"
#include "square/screens/main_ui_manager.h"
#include "square/square_game_director.h"
#include "square/square_numbers.h"
#include "square/square_pig_generate.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

using square::Line;
using square::Say;
using Screens = Square_MainUIManager;

constexpr int kTooFewPoints = 35, kEarnMore = 36;  // "error"

// Not the screen's own task: a male that was paid for is paired even when the scene has gone meanwhile.
Task<std::optional<PigData>> RentFor(PigData mother, square::Offer offer, int place) {
  // The arguments are taken by value because this task may outlive the screen that started it.
  // SendOffer has already paid when it gives a male, so the pair is saved right here, along with
  // the owner's number and name.
  const std::optional<PigData> male = co_await square::SendOffer(offer.ownerno, offer.pigNo);
  if (male) square::SavePairData(*male, mother, place, offer.ownerno, offer.ownername);
  co_return male;
}

}  // namespace

// ---- Renting

Task<> Screens::RentMaleInfoEvent(int row) {
  const int kind = partner_kinds_.at(row);
  // The search starts before the popup shrinks, so the two run side by side and the player waits
  // for the longer one only.
  const Task<std::optional<square::Offer>> search = square::GetOfferList(kind);
  co_await PopUpInfo->PopDown();
  const std::optional<square::Offer> offer = co_await search;
  if (!offer) {
    // GetOfferList has already shown the error. What remains is to close the popup and release the
    // lock on the square.
    CloseInfo();
    co_return;
  }
  offer_ = *offer;
  RentMaleInfo.ShowUnlessUnknown(kind, false);
  RentMaleInfo.ShowSex(PigData::kMale, "other_no");
  RentMaleInfo.ShowWeight(offer_.nType, offer_.nType, offer_.weight);
  RentMaleInfo.owner->SetText(Line(Say::kLender) + "：" + offer_.ownername);
  RentMaleInfoRentalLoan->SetText(fmt::format("{}pt", offer_.offerPrice));
  ShowInfoView(RentMaleInfo.root);
  PopUpInfo->PopUp();
}

Task<> Screens::RentMale() {
  const std::optional<int> place = PlaceForPair({offer_.nType});
  if (!place) co_return;
  if (currentPigNum >= squareSceneMaxPigNum) co_return Messages().ShowError(square::kFullError);
  // The points must exceed the price: with 100 points a male for 100 is refused, with 101 he can
  // be rented.
  if (gamestate::OwnerPoints() <= offer_.offerPrice) {
    Messages().ShowMessage(Tr("error", kTooFewPoints) + "\n" + Tr("error", kEarnMore), {});
    co_return;
  }

  // The dimmer stays until the answer, so the place is still free then.
  const Task<> shrinking = PopUpInfo->PopDown();
  const std::optional<PigData> male = co_await RentFor(shown_pig_->data, offer_, *place);
  if (male) {
    // Kept for VisitPigBtnEvent, which shows the particles there after the visitor's popup has
    // closed.
    makePairPlace = *place;
    Square_GameDirector::Instance->pigDataArr.push_back(*male);
    shown_pig_->PairingManager(*place);
    Square_PigGenerate::Instance->AddPairRentalPig(*male, *place, "", false);
  }
  // The popup must have finished shrinking before it is closed, whether or not a male came.
  co_await shrinking;
  CloseInfo();
  if (!male) co_return;
  VisitPigView.ShowKind(male->nType, male->bType);
  VisitPigView.status->SetText(Line(Say::kVisitor, offer_.ownername));
  VisitPig->PopUp();
}

Task<> Screens::VisitPigBtnEvent() {
  // The visitor's popup still needed the owner's name from this offer, so it is cleared only now.
  // The count that follows takes in the new male.
  offer_ = {};
  UpdatePigMaxNum();
  co_await VisitPig->Close();
  Square_PigGenerate::ShowPairParticle(makePairPlace);
}

// ---- News

void Screens::SendRentalData(const std::vector<square::LoanNews>& rented) {
  getRentalData.assign(rented.begin(), rented.end());
  ShowRentalOfferPopInfo();
}

void Screens::SendOfferData(const std::vector<square::LoanNews>& back) {
  getOfferData.assign(back.begin(), back.end());
  ShowRentalOfferPopInfo();
}

void Screens::ShowRentalOfferPopInfo() {
  const bool has_left = !getRentalData.empty();
  std::deque<square::LoanNews>& queue = has_left ? getRentalData : getOfferData;
  // One popup shows one piece of news. If it is open, the rest waits in the queues until the close
  // event calls here again: two departures and one return make three popups in a row.
  if (RentalOffer_Info->IsShowing() || queue.empty()) return;
  // A copy, because pop_front destroys the element.
  const square::LoanNews news = queue.front();
  queue.pop_front();

  Rental_Group.root->SetActive(has_left);
  Offer_Group.root->SetActive(!has_left);
  const Square_PigView& view = has_left ? Rental_Group : Offer_Group;
  view.ShowKind(news.pig.bType, news.pig.bType);
  view.name->SetText(news.pig.name);
  view.status->SetText(has_left ? Line(Say::kRentedBy) + " : " + news.renter : fmt::format("{}pt", news.fee));
  RentalOffer_Info->PopUp();
  if (has_left) Square_GameDirector::Instance->DeleteRentalPig();
}

Task<> Screens::CloseRentalOfferPopInfoBtnEvent() {
  co_await RentalOffer_Info->Close();
  ShowRentalOfferPopInfo();
}

}  // namespace marl
