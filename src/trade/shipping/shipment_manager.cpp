/*
 * Takes a pig that was dropped on the truck through the confirmation panel to one of three ends:
 * handed back, driven to the other scene, or shipped. CallShipmentConfirm sets pigData, pigControl
 * and pigMode, and the button handlers use them unchecked, so it has to run first. Both ways of
 * leaving share Depart. After that a move changes the scene, while a shipment fades to black,
 * makes its request and goes on to SetShipmentScene.
 */
#include "trade/shipping/shipment_manager.h"

#include "content/loaders/icons.h"
#include "content/loaders/item_manager.h"
#include "content/loaders/model_loader.h"
#include "content/text/localization_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/pig_controller.h"
#include "pigs/pig_information_control.h"
#include "trade/server_error.h"
#include "trade/shipping/offer_request.h"
#include "trade/shipping/truck_control.h"
#include "trade/upcalls.h"
#include "ui/kit/ui_lock_control.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr int kSquareFullError = 6, kFarmFullError = 15;
constexpr int kEatingSound = 1, kTruckSound = 24;
constexpr int kConfirmationLessonStep = 2;
constexpr int kRentalStaySeconds = 600;
constexpr int kShipmentsPerTicket = 10;
constexpr float kDimmedAlpha = 100 / 255.f, kOutOfSightX = -10, kFadeSeconds = 0.3f;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

// Rented males that have been paired this long are about to leave the square, so their places count as free.
int CheckRentalPigPairTime() {
  // A father without a record leaves the optional empty, and his pair is not counted. The limit is
  // inclusive: a rental paired for 600 seconds counts as leaving, one paired for 599 does not.
  return std::ranges::count_if(Store().GetPairs(), [](const StringMap& pair) {
    const std::optional<PigData> father = Store().GetPigData(Util::ConvertInt(pair.at("father_no")));
    return father && father->isRental == 1 && Util::PastGmtTimeCheck(pair.at("pairDate")) >= kRentalStaySeconds;
  });
}

bool IsSquareFull() {
  const int pigs = Store().GetAllPigData(PigState::ALIVE, PigPlace::LAND_ALL).size();
  // Full means that one more pig would not fit, hence >=. With 10 living pigs, 2 rentals about to
  // leave and a limit of 9, 8 >= 9 is false and there is room; with 1 rental leaving, 9 >= 9 is
  // full.
  return pigs - CheckRentalPigPairTime() >= Pigs().GetCurrentCanArringPigMaxNum(PigPlace::LAND);
}

// The pig is taken by value because TouchShipment does not wait for this task, so it must not
// depend on the caller's variables. A code of 0 means success and shows nothing.
Task<> ReportOfferShipped(PigData pig) {
  if (const int code = co_await send_publishing(pig, OfferMode::kShipped)) ShowTradeError(code);
}

struct ShipmentOutcome {
  bool shipped = false, earned_ticket = false;
};

// The ticket is granted here, and not by the overlay, because the overlay may be gone when the reply comes.
Task<ShipmentOutcome> RequestShipment(int pig_no) {
  // This is a plain function, not a coroutine, so its locals may be gone when the callback runs.
  // The callback therefore holds its own copy of the outcome.
  const Completion<ShipmentOutcome> outcome;
  Pigs().ShipmentPigData(pig_no, [outcome](bool shipped) {
    // A ticket comes with each multiple of ten: a sum of 20 earns one, 21 does not. Testing
    // `shipped` first keeps a failed request from earning a ticket while the sum happens to stand
    // at such a multiple.
    const bool earned_ticket = shipped && Store().GetPigShipmentSum(0) % kShipmentsPerTicket == 0;
    OtherDataManager& other = OtherDataManager::GetInstance();
    if (earned_ticket) other.SetUserItemNum(item::kExchangeTicket, other.GetUserItemNum(item::kExchangeTicket) + 1);
    // Set comes last, so whoever waits for the outcome finds the ticket already added.
    outcome.Set(ShipmentOutcome{shipped, earned_ticket});
  });
  return outcome;
}

void LockControls(Object& panel, bool locked) {
  // The lock goes under kPanelLock and not through SetInteractable, which CallShipmentConfirm and
  // BtnColorControl use for reasons of their own.
  for (const Ref<Selectable>& control : panel.GetAllInChildren<Selectable>()) control->SetLock(kPanelLock, locked);
}

}  // namespace

// The truck's pose has to be recorded before any departure moves it, because ShipmentReset
// restores the truck from these values.
void ShipmentManager::Start() {
  sceneName = Scenes::ActiveName();
  TruckInitialPos = TruckObj->LocalPosition();
  TruckInitialRot = TruckObj->LocalEuler();
  TruckInitialScale = TruckObj->LocalScale();
}

// Any scene other than the farm is treated as the square throughout the class.
bool ShipmentManager::IsFarm() const { return sceneName == scene_name::kFarm; }

// ---- The confirmation

void ShipmentManager::CallShipmentConfirm(Object& pigObject, const PigData& data, Ref<Camera> cam,
                                          Action inputRunMethod, std::function<void(bool)> inputCloseRunMethod) {
  const bool may_move = !Rovo_LoadAssetBundleFBX::SpecialShipment(data.bType) &&
                        TutorialManager::IsEndTutorial(tutorial::kShipment) &&
                        OtherDataManager::GetInstance().IsSquare();
  OtherSceneBtn->object().SetActive(may_move);
  // A paired pig cannot leave the farm, though its button stays visible. In the square, pairing
  // does not disable the button.
  OtherSceneBtn->SetInteractable(!IsFarm() || data.isPair != 1);
  // A second pig dropped now would replace pigData under the open panel. A cancel lets the truck
  // accept pigs again.
  truckControl->AcceptPigs(false);
  ViewMask->object().SetActive(true);
  ViewMask->SetAlpha(kDimmedAlpha);

  OriginalCam = cam;
  CallIfSet(inputRunMethod);
  closeUIMethod = std::move(inputCloseRunMethod);
  ProcessingShipmentConfirmInfo(data);
  // Must be set before PigPositionControl, which reads the navigation agent through it.
  pigControl = pigObject.Get<PigSystem_PigController>();
  pigControl->ShipmentIdle();
  PigPositionControl(pigObject);
  // Not awaited: the caller gets control back while the panel is still growing, with its controls
  // locked until it is fully open.
  Confirm(!may_move && IsFarm());
}

Task<> ShipmentManager::Confirm(bool may_teach) {
  co_await OpenPanel(ShipmentUIObj);
  // Only now is the button where the lesson's spotlight will look for it.
  if (may_teach) trade::upcalls().CallPigShipmentTutorialAnimation(kConfirmationLessonStep);
}

void ShipmentManager::ProcessingShipmentConfirmInfo(const PigData& data) {
  // From here on IsBusy is true. The handlers work on this copy, so later changes to the pig's
  // record do not show in it.
  pigData = data;
  ConfirmPigNameText->SetText(data.name);
  ConfirmPigKindText->SetText(Pigs().GetPigAbout(data.bType).value_or(PigAboutData{}).name);
  // In the square a female with isPaired 1 is shown as mated even when her isPair is 0; on the
  // farm the same pig gets the "mating_no" picture.
  const bool has_mated = data.isPair == 1 || (!IsFarm() && data.sex == PigData::kFemale && data.isPaired == 1);
  GenderShipmentConfirmImage->SetSprite(
      Rovo_CreateGenderData::Picture(data.sex, has_mated ? "mating_end" : "mating_no"));
  PigPhoto->SetSprite(PigIcon(data.nType));
}

void ShipmentManager::PigPositionControl(Object& pigObject) {
  // Switched off before the pig is placed, so that navigation does not steer it away from its
  // seat. A pig may have no agent.
  if (pigControl->m_NavMeshAgent) pigControl->m_NavMeshAgent->SetEnabled(false);
  const std::vector<int> trucks = Rovo_ItemManager::Instance().SwitchedOn(adornment_type::kTruck);
  const auto* seats = AdornmentSettings().PigInTruckData.Find(sceneName);
  // The seat depends on the scene and on the first truck adornment switched on. With no truck on,
  // or no seat listed for it, the pointer is null and the pig goes to PigPos.
  const Vec3* seat = seats && !trucks.empty() ? seats->Find(trucks.front()) : nullptr;
  // Seats are given in the truck's own space and need converting to world space; PigPos already
  // supplies a world position.
  pigObject.SetPosition(seat ? TruckObj->TransformPoint(*seat) : PigPos->Position()).SetLocalEuler({0, 90, 0});
  pigMode = pigObject;
}

Task<> ShipmentManager::ClosShipmentConfirm() {
  ViewMask->object().SetActive(false);
  OriginalCam = nullptr;
  pigData.reset();
  // The member is emptied before the call, so the callback cannot run a second time.
  if (const auto close = std::exchange(closeUIMethod, nullptr)) close(false);
  co_await ClosePanel(ShipmentUIObj);
  // IsBusy has been false since pigData was reset, but the truck waits for the panel to finish
  // closing. A new confirmation would otherwise open the same panel while it is still shrinking.
  truckControl->AcceptPigs(true);
}

// ---- Leaving

Task<> ShipmentManager::Depart() {
  ViewMask->SetAlpha(0);
  pigControl->UnsubscribeEvent();
  PlaySound(kTruckSound, AudioState::DefendOverwrite);
  // Keeping the world pose leaves the pig on its seat while it becomes the truck's child; from
  // then on it moves wherever the truck moves.
  pigMode->SetParent(TruckObj, Keep::kWorld);
  co_await truckControl->TruckGoX(kOutOfSightX);
}

Task<> ShipmentManager::TouchShipment() {
  if (IsFarm()) {
    SoundController::instance->SoundPlay(kEatingSound, AudioState::OverWrite, false);
    // Stays set during the whole farm shipment, until TouchOk or the failure branch below clears
    // it.
    ShipmentStopSound = true;
    const int lesson = TutorialManager::GetCurrentTutorialNo();
    if (!TutorialManager::IsEndTutorial(tutorial::kShipment) &&
        (lesson == tutorial::kShipment || lesson == tutorial::kOldPig)) {
      trade::upcalls().CloseTutorialMask();
    }
  }
  // Not awaited, so the panel shrinks while the truck is already driving off. The fade is awaited,
  // because the stage must be set up under black.
  ClosePanel(ShipmentUIObj);
  co_await Depart();
  co_await Fade(1);

  // The record may have changed since the confirmation, for instance its isOffer, so it is read
  // again. The copy serves if the record is gone.
  const PigData pig = Pigs().GetPigData(pigData->no).value_or(*pigData);
  if (pig.isOffer == 1) ReportOfferShipped(pig);
  const ShipmentOutcome outcome = co_await RequestShipment(pig.no);
  if (!outcome.shipped) {
    ShipmentStopSound = false;
    // By now the screen is black and the pig has been driven away, so the scene is loaded anew
    // instead of undoing each step.
    ChangeScene::instance->Change(sceneName);
    co_return;
  }
  isGetVoucherMedal = outcome.earned_ticket;
  co_await SetShipmentScene();
}

Task<> ShipmentManager::TouchOtherScene() {
  // The test concerns the destination: the square when leaving the farm, the farm when leaving the
  // square. A refusal comes before the panel closes, so the player can still choose something
  // else.
  if (IsFarm() ? IsSquareFull() : Pigs().IsFarmFull()) {
    Messages().ShowError(IsFarm() ? kSquareFullError : kFarmFullError);
    co_return;
  }
  const Task<> closing = ClosePanel(ShipmentUIObj);
  // Other pigs pass an empty optional and cause no offer request. A male leaving the square passes
  // false to withdraw his offer; one leaving the farm is asked first.
  if (pigData->sex != PigData::kMale) {
    MoveToOtherScene({});
  } else if (!IsFarm()) {
    MoveToOtherScene(false);
  } else {
    // Only this branch waits, because another panel follows and the two should not overlap.
    co_await closing;
    ControlShowOfferUI();
  }
}

void ShipmentManager::ControlShowOfferUI() {
  const auto open = [this] {
    ViewMask->object().SetActive(true);
    OpenPanel(OfferControlGroup);
  };
  ViewMask->object().SetActive(false);
  // ShowOnce either takes over and gets `open` to run, or returns false, in which case the panel
  // is opened directly.
  if (!Tutorials().ShowOnce(tutorial::kOffer, open)) open();
}

void ShipmentManager::OfferOkBtnEvent() {
  ClosePanel(OfferControlGroup);
  MoveToOtherScene(OfferControlBtn->IsOn());
}

Task<> ShipmentManager::MoveToOtherScene(std::optional<bool> offer) {
  // A male is in the square for as long as he may be on offer, whatever becomes of the request.
  if (IsFarm()) Pigs().ChangePlace(pigData->no, PigPlace::LAND);
  if (offer) {
    if (const int code = co_await ChangeOffer(*pigData, *offer)) co_return ShowTradeError(code);
  }
  // Recorded only after the withdrawal has succeeded: a male whose request failed still counts as
  // being in the square.
  if (!IsFarm()) Pigs().ChangePlace(pigData->no, PigPlace::FARM);
  co_await Depart();
  ChangeScene::instance->Change(IsFarm() ? scene_name::kSquare : scene_name::kFarm);
}

// ---- Panels and fades

Task<> ShipmentManager::OpenPanel(Ref<Object> panel) {
  // Locked before the panel appears, so a tap during the animation does nothing. ClosePanel leaves
  // its lock on, and the next opening removes it.
  LockControls(*panel, true);
  // The scale is set to 0 first, or the panel could flash at full size.
  panel->SetLocalScale(0).SetActive(true);
  co_await TweenScale(*panel, Vec3(1), PopData().SetPopUp.Duration).SetEase(PopData().SetPopUp.EaseCurve);
  LockControls(*panel, false);
}

Task<> ShipmentManager::ClosePanel(Ref<Object> panel) {
  LockControls(*panel, true);
  co_await TweenScale(*panel, Vec3(0), PopData().SetPopDown.Duration).SetEase(PopData().SetPopDown.EaseCurve);
  panel->SetActive(false);
}

Task<> ShipmentManager::Fade(float alpha) {
  FadeInOutImage->object().SetActive(true);
  co_await TweenAlpha(*FadeInOutImage, alpha, kFadeSeconds);
  // At alpha 0 the image is switched off so that it no longer covers the scene; at 1 it stays on
  // and keeps the screen black for the next step.
  FadeInOutImage->object().SetActive(alpha > 0);
}

}  // namespace marl
