/*
 * Runs the register of pairs, males, waiting piglets and rentals as one popup with four tabs. A
 * tab or Open sets pairManagerInfoId and calls ShowList, which fills that tab's rows from the
 * stored records. A tap on a row comes back through OpenRow with the row's index, which picks the
 * record from history_ or listed_pigs_, so these must keep the order of the rows on screen. The
 * pig opened there stays in chosen_ for SetOffer and SayGoodbye, which lock the popup while their
 * request runs; ShowList clears it again.
 */
#include "square/screens/pair_manager.h"

#include "engine/canvas/canvas_tweens.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "square/pairing.h"
#include "square/rentals.h"
#include "square/square_game_director.h"
#include "square/square_numbers.h"
#include "square/square_pig_generate.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using square::Line;
using square::Say;
using Manager = Square_PairManager;

// Three piglets may wait; the fourth makes HasTooManyWaiting true. kMostRows caps the rows of the
// two histories.
constexpr size_t kMostWaiting = 3, kMostRows = 30;
constexpr int kLoanMinutes = 60;
constexpr float kFarewellSeconds = 3;
constexpr int kEatsAnything = 90, kLikesSeveral = 91, kLikesOne = 92, kFromShop = 158;  // "common"

std::string OwnName() { return Store().GetUserDefault("ownerName"); }

// The coats that the auction sorts piglets by.
std::string WaitPigChildName(int nType) {
  // Types 700 and 724 share key 2; a type that is not listed, such as 701, gets key 7.
  static const std::map<int, int> kKeys = {{700, 2}, {724, 2}, {704, 3}, {708, 4}, {712, 5}, {716, 6}};
  const auto found = kKeys.find(nType);
  return Tr("auction", found == kKeys.end() ? 7 : found->second);
}

// The texts follow the order of the arrival types.
std::string OriginOf(const PigData& pig) {
  // Types 2, 3 and 4 give keys 159, 160 and 161; any other value falls back to 158.
  const int type = static_cast<int>(pig.arrival_place);
  return Tr("common", kFromShop + (type >= 2 && type <= 4 ? type - 1 : 0));
}

// Serves both the row and the detail page. The kind must have an entry in the store, since its
// value is taken without a check.
void ShowPiglet(const Square_PigView& view, const PigData& piglet) {
  const PigAboutData kind = Store().GetPigAbout(piglet.bType).value();
  view.ShowKind(piglet.nType, piglet.bType);
  view.ShowSex(piglet.sex, "mini");
  view.ShowWeight(piglet.bType, piglet.nType, piglet.weight);
  view.kind->SetText(WaitPigChildName(piglet.nType));
  view.food->SetText(Tr("common", kind.eatable.empty()       ? kEatsAnything
                                  : kind.eatable.size() == 1 ? kLikesOne
                                                             : kLikesSeveral));
  view.pasture->SetText(Line(kind.isExer ? Say::kNeedsPasture : Say::kNoPasture));
}

// Pairing is read from the pig in the scene, not from the record; a male without a pig there
// counts as not courting.
bool IsCourting(const PigData& male) {
  const auto pig = Square_PigGenerate::Instance->FindPig(male.no);
  return pig && pig->isPairPig;
}

// Gives his owner's name. A row shows the small sex picture, a detail the large one.
std::string ShowMale(const Square_PigView& view, const PigData& male, bool detail) {
  view.ShowKind(male.nType, male.bType);
  // isRental is tested before isPair, so a rental that has also paired keeps the rental picture.
  view.ShowSex(PigData::kMale, male.isRental == 1 ? (detail ? "other_no" : "other_mini")
                               : male.isPair == 1 ? (detail ? "mating_end" : "mini_end")
                                                  : (detail ? "mating_no" : "mini"));
  StringMap pair = male.isRental == 1 ? Store().GetPairDataByFather(male.no) : StringMap();
  return pair.empty() ? OwnName() : pair["father_ownername"];
}

std::string MaleRowStatus(const PigData& male) {
  // The first match wins, from the loan down to the offer. With 25 minutes gone since rentaldate
  // the row says 35; after 75 it says 0, not -15.
  if (male.place == PigPlace::RENT) {
    return Line(Say::kBackIn, std::max(0, kLoanMinutes - square::CheckPastMinute(male.rentaldate)));
  }
  if (male.isRental == 1) return Line(Say::kOnLoan);
  if (male.isPair == 1) return Line(Say::kHasPaired);
  return Line(IsCourting(male) ? Say::kPairing : male.isOffer != 0 ? Say::kOnOffer : Say::kNotOnOffer);
}

void ShowParent(const Square_PigView& view, const StringMap& pair, const std::string& parent) {
  // The record holds one kind number per parent, which stands for both types. A history row has no
  // weight text and skips it; an unreadable weight shows as 0.
  const int kind = Util::ConvertInt(pair.at(parent + "_kind"));
  view.ShowKind(kind, kind);
  if (view.weight) view.ShowWeight(kind, kind, TryParseDouble(pair.at(parent + "_weight")).value_or(0));
}

}  // namespace

bool Manager::HasTooManyWaiting() { return Store().GetWaitPiglet().size() > kMostWaiting; }

void Manager::Awake() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // Only the tab that goes on acts. The id is set before ShowList, which reads it to choose the
    // page.
    tabs[tab]->on_changed.Add(this, [this, tab](bool on) {
      if (!on) return;
      PlaySound("click");
      pairManagerInfoId = tab;
      ShowList();
    });
  }
  MaleManagerRentalControlBtn->on_changed.Add(this, &Manager::SetOffer);
}

void Manager::Open(int tab) {
  pairManagerInfoId = tab;
  // Set silently, because on_changed would play the click and fill the list a second time.
  tabs.at(tab)->SetOnSilently(true);
  ShowList();
  PairManagerInfo->PopUp();
}

// ---- Lists

void Manager::ShowList() {
  chosen_.reset();
  for (int tab = 0; tab < kTabCount; ++tab) ToggleControl[tab]->SetActive(tab == pairManagerInfoId);
  for (const Ref<Object>& detail : ToggleContentControl) detail->SetActive(false);
  // The order must match the Tab enum, since the tab number is the index.
  constexpr void (Manager::* kFills[])() = {&Manager::FillHistory, &Manager::FillMales, &Manager::FillWaiting,
                                            &Manager::FillRentals};
  (this->*kFills[pairManagerInfoId])();
  UpWaitPigInfo();
}

void Manager::UpWaitPigInfo() {
  const bool too_many = HasTooManyWaiting();
  PairManagerInfoPigChildCountText->SetText(std::to_string(Store().GetWaitPiglet().size()));
  PairManagerInfoPigChildCountText->SetColor(too_many ? TooManyColor : CountColor);
  // With four or more waiting the close button goes away, so the player has to place or dismiss a
  // piglet first. ShowList runs this on every tab, which brings the button back after a farewell.
  PairManagerInfoCloseBtn->object().SetActive(!too_many);
  WaitPigChildRemindText->SetText(Line(too_many ? Say::kTooManyWait : Say::kPigletsWait));
}

void Manager::FillHistory() {
  history_ = Square_GameDirector::PairEndHistory();
  // The text counts all pairs while the rows stop at kMostRows: 45 pairs give the count 45 and 30
  // rows.
  PairManagerInfoPairCountText->SetText(Line(Say::kPairCount, history_.size()));
  for (size_t index = 0;
       const Square_PigView& row : lists[kPairHistory].ShowRows(std::min(history_.size(), kMostRows))) {
    const StringMap& pair = history_[index++];
    ShowParent(row, pair, "mother");
    row.ShowSex(PigData::kFemale, "mini");
    const std::optional<DateTime> date = DateTime::TryParse(pair.at("pairDate"));
    row.time->SetText(date ? Util::GetLocalTime(*date).ToString() : "");
  }
}

void Manager::FillMales() {
  listed_pigs_ = Square_GameDirector::Instance->MaleManager();
  for (size_t index = 0; const Square_PigView& row : lists[kMaleManager].ShowRows(listed_pigs_.size())) {
    const PigData& male = listed_pigs_[index++];
    row.owner->SetText(Line(Say::kOwner) + "：" + ShowMale(row, male, false));
    row.status->SetText(MaleRowStatus(male));
  }
}

void Manager::FillWaiting() {
  listed_pigs_.clear();
  for (const StringMap& waiting : Store().GetWaitPiglet()) {
    // A waiting entry without a pig record is left out before the rows are made, so row numbers
    // still match listed_pigs_, though the count on the tab can be higher.
    if (const auto piglet = Store().GetPigData(Util::ConvertInt(waiting.at("pigNo")))) listed_pigs_.push_back(*piglet);
  }
  for (size_t index = 0; const Square_PigView& row : lists[kWaitPigChild].ShowRows(listed_pigs_.size())) {
    const PigData& piglet = listed_pigs_[index++];
    ShowPiglet(row, piglet);
    row.origin->SetText(Line(Say::kCameFrom) + " : " + OriginOf(piglet));
  }
}

void Manager::FillRentals() {
  const std::vector<RentalHistory> rentals = OtherDataManager::GetInstance().GetRentalHistory();
  for (size_t index = 0;
       const Square_PigView& row : lists[kRentalHistory].ShowRows(std::min(rentals.size(), kMostRows))) {
    const RentalHistory& rental = rentals[index++];
    row.status->SetText(Line(Say::kRentalRow, rental.rental_owner, rental.point));
    row.time->SetText(rental.date);
    const std::optional<PigData> male = Store().GetPigData(rental.pigNo);
    // The male may no longer be stored. Hiding the parents takes the whole plate and heading with
    // them, and setting them either way brings them back if the row later shows another rental.
    for (const Ref<Object>& part : {row.icon->object().Parent(), row.kind->object().Parent()}) {
      part->SetActive(male.has_value());
    }
    if (!male) continue;
    row.ShowKind(male->bType, male->bType);
    row.ShowWeight(male->bType, male->bType, male->weight);
  }
}

// ---- Details

void Manager::OpenRow(int row) {
  ToggleControl[pairManagerInfoId]->SetActive(false);
  ToggleContentControl.at(pairManagerInfoId)->SetActive(true);
  // The history page leaves chosen_ empty, as it has no pig to act on. Rentals have no detail page
  // and must not get here: at() above throws for their tab.
  if (pairManagerInfoId == kPairHistory) return PairHistoryInformation(history_.at(row));
  // A copy, so it does not depend on listed_pigs_, which the next fill replaces.
  chosen_ = listed_pigs_.at(row);
  if (pairManagerInfoId == kMaleManager) return MalePigManagementInformation(*chosen_);
  ShowPiglet(WaitChildDetail, *chosen_);
  WaitChildDetail.ShowSex(chosen_->sex, "mating_no");
  WaitChildDetail.origin->SetText(OriginOf(*chosen_));
}

void Manager::PairHistoryInformation(const StringMap& pair) {
  const std::string& lender = pair.at("father_owner_name");
  ShowParent(HistoryMother, pair, "mother");
  HistoryMother.ShowSex(PigData::kFemale, "mating_no");
  HistoryMother.owner->SetText(OwnName());
  ShowParent(HistoryFather, pair, "father");
  HistoryFather.ShowSex(PigData::kMale, lender == OwnName() ? "mating_no" : "other_no");
  HistoryFather.owner->SetText(lender);
}

void Manager::MalePigManagementInformation(const PigData& male) {
  const Say status = male.isRental == 1 || male.place == PigPlace::RENT ? Say::kOnLoan
                     : male.isPair == 1                                 ? Say::kPairingOver
                     : IsCourting(male)                                 ? Say::kPairing
                                                                        : Say::kNeverPaired;
  MaleDetail.owner->SetText(ShowMale(MaleDetail, male, true));
  MaleDetail.ShowWeight(male.bType, male.nType, male.weight);
  MaleDetail.status->SetText(Line(status));
  // The switch is offered only for a male that is neither on loan, paired nor pairing. It is set
  // silently, or opening the page would send an offer through SetOffer.
  OfferControlBtnObj->SetActive(status == Say::kNeverPaired);
  MaleManagerRentalControlBtn->SetOnSilently(male.isOffer == 1);
}

Task<> Manager::SetOffer(bool offer) {
  // The coroutine keeps its own copy, as chosen_ may change while it waits.
  const PigData male = chosen_.value();
  PairManagerInfo->fade->interactable = false;
  co_await square::SetMyOffer(male, offer);
  PairManagerInfo->fade->interactable = true;
  // The switch follows the stored record after the request, so a change that did not get through
  // flips back.
  MaleManagerRentalControlBtn->SetOnSilently(Store().GetPigData(male.no).value_or(male).isOffer == 1);
}

Task<> Manager::SayGoodbye() {
  if (!chosen_) co_return;
  SayGoodByPigIconImage->SetSprite(WaitChildDetail.icon->sprite);
  // The fade of an earlier farewell left the image at alpha 0, so its colour is restored first.
  SayGoodByPigIconImage->SetColor(kWhite);
  PairManagerInfo->fade->interactable = false;
  // Only a successful request plays the farewell and returns to the list; otherwise the detail
  // page stays open with the same piglet chosen.
  if (co_await square::SendDelPigdata(chosen_->no)) {
    co_await SayGoodByBG->PopUp();
    co_await TweenAlpha(*SayGoodByPigIconImage, 0, kFarewellSeconds);
    co_await SayGoodByBG->Close();
    ShowList();
  }
  PairManagerInfo->fade->interactable = true;
}

}  // namespace marl
