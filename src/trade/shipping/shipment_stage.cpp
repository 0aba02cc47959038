/*
 * Plays out a shipment that has gone through: the truck's ride on a separate stage, the farewell
 * message, the result with its medals, an ad, and the return to the scene. SetShipmentScene begins
 * under the black screen left by TouchShipment and ends with the message open. Closing the message
 * leads to the result, and TouchOk leads through the ad to ShipmentReset. pigData and OriginalCam
 * must stay set until ShipmentReset clears them, since the steps in between rely on them.
 */
#include "content/loaders/icons.h"
#include "content/loaders/model_loader.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/pig_born_position_manager.h"
#include "pigs/pig_information_control.h"
#include "progress/events/event_banner_manager.h"
#include "trade/shipping/shipment_animation_manager.h"
#include "trade/shipping/shipment_manager.h"
#include "trade/shipping/truck_control.h"
#include "trade/upcalls.h"
#include "ui/ads/ad_manager.h"
#include "ui/camera/native_manager.h"
#include "ui/kit/place_text.h"
#include "ui/overlay/canvas_order.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using namespace shipment_stage;

constexpr int kCoinSound = 3, kMedalSound = 10, kTruckSound = 24;
constexpr float kRunToShowSeconds = 2.8f, kCountSeconds = 1, kStampSeconds = 0.15f;
constexpr float kMedalStartScale = 5, kReturnDistance = 2.5f;
constexpr int kMealsForMedal = 10;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

// Kinds in the table have a track of their own and the rest share track 2: kind 94 plays 6, kind
// 95 plays 2.
int ShipmentMusic(int bType) {
  constexpr std::pair<int, int> kOwnTunes[] = {{52, 4}, {76, 5}, {94, 6}, {111, 3}, {192, 7}};
  for (const auto& [kind, track] : kOwnTunes) {
    if (kind == bType) return track;
  }
  return 2;
}

// The medal drops from five times its size to normal in 0.15 seconds. The tween is not awaited, so
// several medals earned together land at the same time.
void Stamp(Image& medal) {
  medal.object().SetLocalScale(kMedalStartScale).SetActive(true);
  TweenScale(medal.object(), Vec3(1), kStampSeconds).SetEase(Ease::kLinear);
  PlaySound(kMedalSound, AudioState::DefendOverwrite);
}

}  // namespace

void ShipmentManager::OnDisable() {
  // An active stage means that the scene's canvases are switched off. If the overlay is disabled
  // in that state, they have to be switched on here, or they would stay dark.
  if (ShipmentSceneObj->ActiveSelf()) HideSceneInterface(false);
}

// ---- The stage

Task<> ShipmentManager::SetShipmentScene() {
  // Everything up to Fade(0) happens under black, so the change of camera and the truck's jump are
  // not seen.
  OriginalCam->SetEnabled(false);
  ShipmentSceneObj->SetActive(true);
  HideSceneInterface(true);
  // Only the truck's height is kept; the rest puts it at the start of the stage road. The pig is
  // its child since Depart and comes along.
  TruckObj->SetLocalPosition({kRoadX, TruckInitialPos.y, kStartZ}).SetLocalEuler({0, 90, 0});
  // A kind without a show leaves controlShipmentAnimation null, which TruckMoveFrontEvent and
  // ShipmentReset both test for.
  if (const auto type = ShipmentAnimationManager::TypeOfKind(pigData->bType); type != decltype(type)::None) {
    controlShipmentAnimation = Instantiate(BuildShipmentAnimation, *ShipmentSceneObj, type);
  }
  PigMessageText->SetText(Pigs().GetPigByeMessage(pigData->no));
  // Taken from the confirmation panel, which still holds the text for this pig.
  MessagePigKindText->SetText(ConfirmPigKindText->GetText());
  MessagePigNameText->SetText(pigData->name);
  MessagePigPhoto->SetSprite(PigIcon(pigData->bType));
  // The shipped pig has freed a place in the square, and a waiting pig can take it while the
  // screen is black.
  if (!IsFarm()) LetWaitingPigIn();

  co_await Fade(0);
  SoundController::instance->SoundPlay(kTruckSound, AudioState::OverWrite, false);
  BGMController::instance->ChangeBGM(ShipmentMusic(pigData->bType));
  pigControl = nullptr;
  co_await TruckMoveFrontEvent();

  // The model is hidden and its reference dropped before its asset bundle is freed below. The
  // bundle name pads the kind to three digits: kind 7 gives "Pig007".
  pigMode->SetActive(false);
  AnimationEndFreed();
  // Filled in now, behind the message, so that the result is ready when its panel opens.
  FirstProcessingShipmentResult();
  Rovo_LoadAssetBundleFBX::Instance().FreedAssetBundle(1, fmt::format("Pig{:03}", pigData->bType));
  co_await OpenPanel(ShipmentMessageUIObj);
}

void ShipmentManager::LetWaitingPigIn() {
  if (errorData.empty()) return;
  // A paired pig goes first, otherwise the one that has waited longest. With isPair values 0, 1, 1
  // the second pig is let in; with 0, 0 the first.
  auto next = std::ranges::find(errorData, 1, &PigData::isPair);
  if (next == errorData.end()) next = errorData.begin();
  // Copied before the erase, which invalidates the iterator.
  const PigData pig = *next;
  errorData.erase(next);
  trade::Upcalls& square = trade::upcalls();
  square.GenerateSquarePig(pig,
                           Rovo_PigBornPositionManager().SquarePigGeneratePoints(pig, square.SquarePigPositions()));
  square.UpdatePigMaxNum();
}

// Screen canvases do not go out with their scene's camera.
void ShipmentManager::HideSceneInterface(bool hidden) {
  const Ref<CommonUIManager> overlay = CommonUIManager::Instance;
  if (!overlay) return;
  overlay->SetCommonUIActive(!hidden);
  // Canvases from an earlier call are restored first, so hiding twice in a row loses none of them.
  // The test skips canvases destroyed in the meantime.
  for (const Ref<Canvas>& canvas : std::exchange(hidden_canvases_, {})) {
    if (canvas) canvas->SetEnabled(true);
  }
  if (!hidden) return;
  for (Canvas* canvas : Canvas::OnScreen()) {
    // Popups of the scene and anything above them stay on. Canvases under the common overlay's
    // root are left to SetCommonUIActive.
    if (canvas->sorting_order >= canvas_order::kScenePopup || canvas->object().IsWithin(overlay->object().Root()))
      continue;
    canvas->SetEnabled(false);
    // Only canvases switched off here are remembered, so the restore touches no others.
    hidden_canvases_.emplace_back(canvas);
  }
}

Task<> ShipmentManager::TruckMoveFrontEvent() {
  const Ref<ShipmentAnimationManager> show = controlShipmentAnimation;
  // There are two kinds of show. In one the truck stops and the pig performs beside it; in the
  // other the show merely stays visible while the truck drives on to the horizon.
  if (show && show->StopsTruck()) {
    // With false the last argument is a time, here 2.8 seconds; the drive to the horizon passes
    // true and a speed.
    co_await truckControl->TruckGoZ(kShowZ, false, kRunToShowSeconds);
    SoundController::instance->PlayingSoundStop();
    // Awaited to the end, because the caller hides the pig as soon as this method returns.
    co_await show->PlayAnimationManager(pigMode, TruckObj);
    co_return;
  }
  if (show) show->ControlObject->SetActive(true);
  co_await truckControl->TruckGoZ(kHorizonZ, true, truckControl->DefualtSpeed);
  if (show) show->ControlObject->SetActive(false);
}

// ---- The result

void ShipmentManager::FirstProcessingShipmentResult() {
  const int rank = Store().GetUserDefaultInt("MyRank");
  ResultPigNameText->SetText(ConfirmPigKindText->GetText());
  ResultShipmentPointsText->SetText(FormatGrouped(Store().GetUserDefaultInt("MyPointSum")));
  ResultRankingMainText->SetText(FormatPlace(rank));
  ResultRankingText->SetText(fmt::format("{}/{}", rank, Store().GetUserDefaultInt("TotalNum")));
  // The start of the count. A price of 0 skips the counting and leaves this text standing.
  ResultPriceText->SetText("0");
  ResultWeightText->SetText(GetPigInfomation::PigBodyInfo(*pigData, "ShipmentWeight"));
  ResultGrowingTimeText->SetText(GetPigInfomation::PigBodyInfo(*pigData, "Life_Shipment"));
  ResultEatFrequencyText->SetText(GetPigInfomation::CallEatFrequency(*pigData));
  ResultPigPhoto->SetSprite(PigIcon(pigData->bType));
  GenderShipmentResultImage->SetSprite(
      Rovo_CreateGenderData::Picture(pigData->sex, pigData->isPair == 1 ? "mating_end" : "mating_no"));

  // The panel is used again for each shipment, so colours and medals of the previous result are
  // cleared here.
  ResultWeightText->color = ResultEatFrequencyText->color = FigureColor;
  for (const Ref<Image>& medal : {WeightMedal, PriceMedal, EatFrequencyMadel, VoucherMedal})
    medal->object().SetActive(false);
  // Opening the panel lifts only its lock; the buttons stay disabled until CloseShipmentMessageUI
  // has shown the price and medals.
  BtnColorControl(false);
}

Task<> ShipmentManager::CloseShipmentMessageUI() {
  co_await ClosePanel(ShipmentMessageUIObj);
  co_await OpenPanel(ShipmentResultUIObj);
  // The record is read again for the price, as pigData dates from the confirmation; that copy's
  // price is the fallback.
  co_await PriceCalculation(Pigs().GetPigData(pigData->no).value_or(*pigData).price);
  ShowMedalControl();
  co_await Milliseconds(100);
  BtnColorControl(true);
}

Task<> ShipmentManager::PriceCalculation(int price) {
  if (price == 0) co_return;
  const auto show = [this](int value) { ResultPriceText->SetText(std::to_string(value)); };
  // One coin sound each tenth of a second, about ten in a full count. Because it repeats, it has
  // to be cancelled below however the count ends.
  InvokeRepeating("CoinSoundEffect", 0, kCountSeconds / 10, [] { PlaySound(kCoinSound); });
  priceTween = TweenValue<int>(this, 0, price, kCountSeconds, show);
  co_await priceTween;  // a tap on the price ends it early
  CancelInvoke("CoinSoundEffect");
  SoundController::instance->PlayingSoundStop();
  // A tap can stop the count midway, say at 350 of 1000; this line then puts the full 1000 on the
  // panel.
  show(price);
}

void ShipmentManager::ShowMedalControl() {
  // Large is decided first, and IsSmall is asked only when it is false, so the single weight medal
  // gets one sprite.
  const bool large = Pigs().IsLarge(pigData->no);
  if (large || Pigs().IsSmall(pigData->no)) {
    WeightMedal->SetSprite(large ? LargeMedalSprite : SmallMedalSprite);
    Stamp(*WeightMedal);
  }
  if (large) ResultWeightText->color = RecordColor;
  if (Pigs().IsMaxWeight(pigData->no)) Stamp(*PriceMedal);
  // The tenth meal is enough: 10 earns the medal, 9 does not.
  if (Pigs().GetEatCount(pigData->no) >= kMealsForMedal) {
    Stamp(*EatFrequencyMadel);
    ResultEatFrequencyText->color = RecordColor;
  }
  // Set by TouchShipment from the outcome of the request.
  if (isGetVoucherMedal) Stamp(*VoucherMedal);
}

void ShipmentManager::BtnColorControl(bool canTouch) {
  ShipmentOkBtn->SetInteractable(canTouch);
  ShipmentResultShareBtn->SetInteractable(canTouch);
}

void ShipmentManager::ShareManager() {
  // Sharing takes the player out of the app, and coming back would otherwise count as an opening
  // that shows an ad.
  Ads().SkipNextAppOpenAd();
  PigSystem_NativeManager::Instance().ShareImage();
}

// ---- Back to the scene

Task<> ShipmentManager::TouchOk() {
  Rovo_CameraController::Instance->ShipmentInitialization(true);
  if (IsFarm()) {
    // Ends the silence that TouchShipment began. The counts are refreshed here while the stage
    // still covers the farm.
    ShipmentStopSound = false;
    trade::upcalls().UpdateFarmPigNum();
    trade::upcalls().CheckChildPig();
  } else {
    trade::upcalls().UpdatePigMaxNum();
  }
  co_await ClosePanel(ShipmentResultUIObj);
  co_await ADManager();
  co_await ShipmentReset();
}

Task<> ShipmentManager::ADManager() {
  Ads().SkipNextAppOpenAd();
  ShipmentADTransitionsImage->SetActive(true);
  co_await Milliseconds(1500);
  ShipmentADTransitionsImage->SetActive(false);
  // WhenCalled turns the callback into something to wait for, so the scene is not restored until
  // the ad reports that it is done.
  co_await WhenCalled([](Action done) { Ads().StartInterstitialAd(std::move(done)); });
}

Task<> ShipmentManager::ShipmentReset() {
  Rovo_EventBannerManager::Instance()->UpdateEventScore();
  co_await Fade(1);
  // The member must end up null: SetShipmentScene assigns it only for kinds with a show, and a
  // leftover would appear in the next shipment.
  if (controlShipmentAnimation) std::exchange(controlShipmentAnimation, nullptr)->ResetAnimation();
  std::exchange(OriginalCam, nullptr)->SetEnabled(true);
  // The stage goes off before the canvases come back, which keeps the rule OnDisable relies on.
  ShipmentSceneObj->SetActive(false);
  HideSceneInterface(false);
  // The truck is placed 2.5 to the left of its resting place, so a resting x of 1 becomes -1.5;
  // TruckBack is called once the fade has cleared.
  TruckObj->SetLocalPosition(TruckInitialPos - Vec3(kReturnDistance, 0, 0));
  TruckObj->SetLocalEuler(TruckInitialRot).SetLocalScale(TruckInitialScale);

  co_await Fade(0);
  ViewMask->object().SetActive(false);
  // Makes IsBusy false before the calls below, so that what they start finds the overlay free.
  pigData.reset();
  BGMController::instance->ChangeBGM(BGMController::kMainTrack);
  truckControl->TruckBack();
  if (IsFarm()) trade::upcalls().CheckBornWaitPig();
  // Emptied before the call so that it runs once; true tells the caller that the pig was shipped.
  if (const auto close = std::exchange(closeUIMethod, nullptr)) close(true);
  Rovo_Pig2DImageData::Instance().UnloadedAB();
}

}  // namespace marl
