/*
 * Drives the square's main popups, from a tap on a pig to a confirmed pair. PigInfoPopup remembers
 * the pig in shown_pig_, and the countdown, the advertisement and the list of partner kinds all
 * work on that pig. ShowMatingKindInfo keeps the two parents until ConfirmPair or CancelPair ends
 * the choice. Both ways to a pair, here and in renting, go through PlaceForPair, which depends on
 * the place that GetPairPlaceMain took before. The store holds the lasting state, while the
 * controllers carry their own copy of a pig's data.
 */
#include "square/screens/main_ui_manager.h"

#include "content/loaders/icons.h"
#include "datastore/common.h"
#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/pair_time_manager.h"
#include "square/pair_place_manager.h"
#include "square/pairing.h"
#include "square/piglet_kinds.h"
#include "square/screens/pair_manager.h"
#include "square/square_game_director.h"
#include "square/square_numbers.h"
#include "square/square_pig_generate.h"
#include "ui/ads/ad_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using square::Line;
using square::Say;
using Screens = Square_MainUIManager;

constexpr int kSquareTitle = 3;                           // "center"
constexpr int kPigCount = 1, kHours = 42, kMinutes = 43;  // "farm"
constexpr int kWaitHalved = 2;                            // PigData::isHint
constexpr int kLongKindName = 16;

std::string GrowStopTimeData(const PigData& pig) {
  const IntMap time = Square_GameDirector::GetGrowStopTime(pig);
  return fmt::format("{}{} {}{}", time.at("hour"), Tr("farm", kHours), time.at("min"), Tr("farm", kMinutes));
}

}  // namespace

void Screens::Awake() { square::CheckErrorPairData(); }

void Screens::Start() {
  CommonPigQuantityInfo::BarMainControl("center", kSquareTitle);
  UpdatePigMaxNum();
  if (CommonUIManager::Instance) CommonUIManager::Instance->LocalRightUI = {MoveRightUIObj};
}

void Screens::UpdatePigMaxNum() {
  // RentMale compares these two counts to see whether there is room, so they have to be refreshed
  // after pigs come or go.
  currentPigNum = static_cast<int>(Store().GetAllPigData(PigState::ALIVE, PigPlace::LAND_ALL).size());
  squareSceneMaxPigNum = PigDataManager::GetInstance().GetCurrentCanArringPigMaxNum(PigPlace::LAND);
  CommonPigQuantityInfo::CheckPigQuantity(Tr("farm", kPigCount), currentPigNum, squareSceneMaxPigNum);
}

void Screens::ShowPariManagerInfo(int tab) { pair_manager->Open(tab); }

// One place is written to both fields, which is what CheckPairPlace asks for. If there is none,
// both are null and the check gives -1.
void Screens::GetPairPlaceMain() { fatherPlace = motherPlace = Square_MakePairPlaceManager::Instance->GetPairPlance(); }

int Screens::CheckPairPlace(const Ref<Object>& father_place, const Ref<Object>& mother_place) {
  if (!father_place || father_place != mother_place) return -1;
  const auto& places = Square_MakePairPlaceManager::Instance->PairPlaceGroup;
  // The number is the index in PairPlaceGroup, counted from 0, so the third place gives 2.
  const auto found = std::ranges::find(places, father_place, &Square_MakePairPlaceManager::Place::root);
  return found == places.end() ? -1 : static_cast<int>(found - places.begin());
}

// ---- A pig's information

Task<> Screens::PigInfoPopup(Ref<Square_PigController> pig, bool firstVaccination, Vec2 touchPos) {
  // A second tap while the popup is open must not change shown_pig_ under the views that are
  // already filled.
  if (PopUpInfo->IsShowing()) co_return;
  shown_pig_ = pig;
  // The pig's own copy fills most of the view, but whether the pairing is over is read from the
  // store. A pig without a stored record falls back on its copy.
  const PigData data = pig->data, stored = Store().GetPigData(data.no).value_or(data);
  InfoMainView.ShowKind(data.nType, data.bType);
  const std::string kind = InfoMainView.kind->GetText();
  // A name of 15 UTF-16 units still gets size 45; from 16 units on it gets 38.
  InfoMainView.kind->SetText(fmt::format("<size={}>{}</size>", Utf16Length(kind) < kLongKindName ? 45 : 38, kind));
  InfoMainView.name->SetText(data.name);
  InfoMainView.name->object().Parent()->SetActive(!data.name.empty());
  InfoMainView.ShowWeight(data.bType, data.nType, data.weight);
  InfoMainView.time->SetText(GrowStopTimeData(data));
  InfoMainView.ShowSex(data.sex, data.isRental == 1 ? "other_no" : stored.isPair == 1 ? "mating_end" : "mating_no");
  PillImage->SetSprite(data.drugNo == 0 ? nullptr : ItemIcon(data.drugNo == 1 ? item::kSexDrug1 : item::kSexDrug2));
  // After the drops the pill starts invisible. Once the popup has opened, it appears at double
  // size and shrinks into place.
  PillImage->object().SetLocalScale(firstVaccination ? 0 : 1);
  InfoFunctionText->SetText(Line(pig->IsMale() ? Say::kSeeFemales : Say::kSeeMales));
  ShowPairStates(stored);
  // A female may go on to rent a male, so the place of her pair is chosen now.
  if (!pig->IsMale() && data.isPair != 1 && data.isPaired != 1) {
    Square_MakePairPlaceManager::Instance->UpdatePairPlance("");
  }
  ShowInfoView(InfoMainView.root);

  co_await PopUpInfo->PopUpFrom(touchPos);
  if (firstVaccination) TweenScale(PillImage->object().SetLocalScale(2), Vec3(1), 0.3f).SetEase(Ease::kOutBack);
}

void Screens::ShowInfoView(const Ref<Object>& view) {
  // The four views share one popup, so switching one on must switch the others off.
  for (const Ref<Object>& each : {InfoMainView.root, RentalMalePig_Group, RentalFamalePig_Group, RentMaleInfo.root}) {
    each->SetActive(each == view);
  }
}

// Below the pig stands one of three: the way to a partner, the countdown, or how its pairing stands.
void Screens::ShowPairStates(const PigData& stored) {
  const PigData& data = shown_pig_->data;
  const bool is_free = data.isPair != 1 && data.isPaired != 1;
  // A paired mother whose isReady is 0 gets the countdown if isBornPig is set. Once isReady
  // changes, the same mother falls through to the status line.
  const bool counts_down = shown_pig_->isBornPig && data.isReady == 0;
  InfoFunctionBtn->object().SetActive(is_free);
  Born_Group->SetActive(counts_down);
  InfoMainView.status->object().Parent()->SetActive(!is_free && !counts_down);
  InfoMainView.status->SetText(Line(stored.isPair == 1 ? Say::kPairingOver : Say::kPairing));
  if (counts_down) ShowBornTime();
}

void Screens::ShowBornTime() {
  const PigData& mother = shown_pig_->data;
  const int minutes = static_cast<int>(PigSystem_PairTimeManager::CurrentBornTime(mother, shown_pig_->bornTimeMain));
  // An overdue birth shows 0 and not a negative number.
  PopInfoBornTimeText->SetText(Line(Say::kBornIn, std::max(0, minutes)));
  PopInfoBornTimeText->SetColor(mother.isHint == kWaitHalved ? HalvedBornTimeColor : BornTimeColor);
  ADBornTimeBtn->object().SetActive(Ads().IsReady());
  // The wait can be halved once: afterwards the button may still be seen but no longer pressed.
  ADBornTimeBtn->SetInteractable(mother.isHint != kWaitHalved);
}

void Screens::WatchAdvertisement() {
  Ads().StartAdMovie([screens = Ref(this), mother = shown_pig_, no = shown_pig_->data.no] {
    // The record is read again when the movie is over, so changes made meanwhile are not
    // overwritten. It is stored before the pig is looked at, because the pig may have gone with
    // its scene while the reward must last. The popup is redrawn only if it still shows this
    // mother.
    PigData stored = Store().GetPigData(no).value();
    stored.isHint = kWaitHalved;
    Store().SetPigData(stored);
    if (!mother) return;
    mother->data.isHint = kWaitHalved;
    mother->UpdateHeartUI();
    if (screens->shown_pig_ == mother) screens->ShowBornTime();
  });
}

Task<> Screens::CloseInfo() {
  PopUpInfo->Close();
  co_await Milliseconds(1000);
  // Another popup may have opened during the second of waiting, and the square must stay locked
  // under it.
  if (!PopUpInfo->IsShowing()) Square_PigGenerate::SetMainLock(false);
}

Task<> Screens::ShowPartnerKinds() {
  const bool is_male = shown_pig_->IsMale();
  // The list is kept because RentMaleInfoEvent gets only a row number and looks up the kind here.
  partner_kinds_ = square::GetPairList(shown_pig_->data.bType);
  co_await PopUpInfo->PopDown();
  // The views are swapped while the popup is down, so the player does not see the change.
  ShowInfoView(is_male ? RentalFamalePig_Group : RentalMalePig_Group);
  const auto rows = (is_male ? rentalFamalePigUIPool : rentalMalePigPool).ShowRows(partner_kinds_.size());
  for (size_t row = 0; row < rows.size(); ++row) rows[row].ShowUnlessUnknown(partner_kinds_[row], false);
  PopUpInfo->PopUp();
}

// ---- Confirming a pair

void Screens::ShowMatingKindInfo(Square_PigController& father, Square_PigController& mother) {
  Square_MakePairPlaceManager::Instance->UpdatePairPlance("");
  fatherPigControl = father;
  motherPigControl = mother;
  for (const auto& [view, pig] : {std::pair(&MatingFather, &father), std::pair(&MatingMother, &mother)}) {
    // The parents stand still while the player decides; CancelPair gives them their movement back.
    pig->RigidbodyControl(false);
    view->ShowKind(pig->data.nType, pig->data.bType);
    view->ShowSex(pig->data.sex, "mating_no");
  }
  // With false, the list leaves out the surprises, so the player is not told of them before the
  // birth.
  const std::vector<square::Outcome> outcomes = square::GetPigletbTypeList(mother.data, father.data.bType, false);
  const auto rows = matingKindPigUIPool.ShowRows(outcomes.size());
  for (size_t row = 0; row < rows.size(); ++row) rows[row].ShowUnlessUnknown(outcomes[row].pigKind, true);
  MatingKindBornTimeText->SetText(
      FormatText("{0} {1}", PigSystem_PairTimeManager::BornTime(mother.data), Line(Say::kMinutes)));
  MatingKind->PopUp();
}

std::optional<int> Screens::PlaceForPair(std::initializer_list<int> kinds) const {
  // Either the stored badge or the flag is enough. The guarded kind is checked before the place,
  // so a player who lacks both is told about the badge.
  const bool has_every_kind = Store().IsBadgeGet(badge::kAllKinds) || gamestate::IsFlagSet(Common::TMP_COMP_BADGE);
  if (std::ranges::count(kinds, square::kGuardedKind) > 0 && !has_every_kind) {
    Messages().ShowError(square::kBadgeNeededError);
    return std::nullopt;
  }
  const int place = CheckPairPlace(fatherPlace, motherPlace);
  if (place < 0) {
    Messages().ShowError(square::kNoPlaceError);
    return std::nullopt;
  }
  return place;
}

void Screens::ConfirmPair() {
  // Another owner may have rented him meanwhile.
  if (!fatherPigControl) return CancelPair();
  Square_PigController &father = *fatherPigControl, &mother = *motherPigControl;
  const std::optional<int> place = PlaceForPair({father.data.bType, mother.data.bType});
  // The popup stays open after a refusal, and the player can still cancel.
  if (!place) return;
  // A male who is about to pair must no longer be on offer to others. The request is not awaited,
  // so the pair is saved without waiting for the server.
  square::SetMyOffer(father.data, false);
  // The saved pair, both pigs and the particles must all get the same place number.
  square::SavePairData(father.data, mother.data, *place);
  father.PairingManager(*place);
  mother.PairingManager(*place);
  MatingKind->Close();
  Square_PigGenerate::ShowPairParticle(*place);
}

void Screens::CancelPair() {
  // ConfirmPair also comes here when the father has gone, so each parent is tested by itself.
  for (const auto& pig : {fatherPigControl, motherPigControl}) {
    if (pig) pig->RigidbodyControl(true);
  }
  MatingKind->Close();
}

}  // namespace marl
