// The shipping overlay of the farm and the square. It takes charge of a pig that was dropped on the truck, and either
// ships it (stage, farewell, result), drives it to the other scene, or hands it back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datastore/records.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"

namespace marl {

class PigSystem_PigController;
class ShipmentAnimationManager;
class TruckControl;

class ShipmentManager : public Component {
 public:
  static inline Ref<ShipmentManager> Instance;

  // `inputRunMethod` runs inside the call. `inputCloseRunMethod` runs once: with false on a cancel, with true after the
  // shipment, and never when the scene changes instead. Either may be absent.
  void CallShipmentConfirm(Object& pigObject, const PigData& data, Ref<Camera> cam, Action inputRunMethod,
                           std::function<void(bool)> inputCloseRunMethod);
  bool IsBusy() const { return pigData.has_value(); }
  bool ShipmentStopSound = false;  // farm pigs eat silently meanwhile

  // Square pigs that found no room in the scene. Each shipment lets one of them in.
  void FixErrorData(const PigData& data) { errorData.push_back(data); }
  const std::vector<PigData>& GetErrorData() const { return errorData; }

  // Buttons
  Task<> TouchShipment();
  Task<> TouchOtherScene();
  Task<> ClosShipmentConfirm();
  void OfferOkBtnEvent();
  Task<> CloseShipmentMessageUI();
  void TouchShowPrice() { priceTween.Kill(); }
  void ShareManager();
  Task<> TouchOk();

  void AnimationEndFreed() { pigMode = nullptr; }

  // ---- Set by the layout

  Ref<Object> TruckObj;  // its collider takes dropped pigs
  Ref<Object> PigPos;
  Ref<TruckControl> truckControl;
  Ref<Object> ShipmentSceneObj;

  Ref<Graphic> ViewMask, FadeInOutImage;
  Ref<Object> ShipmentADTransitionsImage;

  Ref<Object> ShipmentUIObj;
  Ref<Image> PigPhoto, GenderShipmentConfirmImage;
  Ref<Text> ConfirmPigKindText, ConfirmPigNameText;
  Ref<Button> ShipmentBtn, OtherSceneBtn;

  Ref<Object> OfferControlGroup;
  Ref<Toggle> OfferControlBtn;

  Ref<Object> ShipmentMessageUIObj;
  Ref<Image> MessagePigPhoto;
  Ref<Text> PigMessageText, MessagePigNameText, MessagePigKindText;

  Ref<Object> ShipmentResultUIObj;
  Ref<Image> ResultPigPhoto, GenderShipmentResultImage;
  Ref<Text> ResultPigNameText, ResultWeightText, ResultPriceText, ResultShipmentPointsText, ResultRankingMainText,
      ResultRankingText, ResultGrowingTimeText, ResultEatFrequencyText;
  Ref<Button> ShipmentOkBtn, ShipmentResultShareBtn;
  Ref<Image> WeightMedal, PriceMedal, EatFrequencyMadel, VoucherMedal;
  SpritePtr LargeMedalSprite, SmallMedalSprite;
  Color FigureColor = kBlack, RecordColor = kBlack;  // of a result's figure, and of one that earned a medal

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDisable() override;

  // Confirmation and departure (shipment_manager.cpp)
  bool IsFarm() const;
  Task<> Confirm(bool may_teach);
  void ProcessingShipmentConfirmInfo(const PigData& data);
  void PigPositionControl(Object& pigObject);
  void ControlShowOfferUI();
  Task<> MoveToOtherScene(std::optional<bool> offer);  // only a male has an offer to make or withdraw
  Task<> Depart();
  Task<> OpenPanel(Ref<Object> panel);
  Task<> ClosePanel(Ref<Object> panel);
  Task<> Fade(float alpha);

  // The stage and the result (shipment_stage.cpp)
  Task<> SetShipmentScene();
  void LetWaitingPigIn();
  void HideSceneInterface(bool hidden);
  Task<> TruckMoveFrontEvent();
  void FirstProcessingShipmentResult();
  Task<> PriceCalculation(int price);
  void ShowMedalControl();
  void BtnColorControl(bool canTouch);
  Task<> ADManager();
  Task<> ShipmentReset();

  std::string sceneName;
  std::optional<PigData> pigData;
  std::vector<PigData> errorData;
  Ref<Object> pigMode;
  Ref<PigSystem_PigController> pigControl;
  Ref<Camera> OriginalCam;
  std::function<void(bool)> closeUIMethod;
  bool isGetVoucherMedal = false;
  Vec3 TruckInitialPos{0}, TruckInitialRot{0}, TruckInitialScale{1};
  Ref<ShipmentAnimationManager> controlShipmentAnimation;
  Tween priceTween;
  std::vector<Ref<Canvas>> hidden_canvases_;
};

// The overlay, its truck and its hidden stage, for "FarmScene" or "SquareScene"; call it after BuildPigStage. The truck
// ("Truck", a trigger with that tag) stands 0.84 to the right of `lane`, nose to -X, and leaves along X to 10 left of
// it.
Ref<ShipmentManager> BuildShipmentOverlay(Vec3 lane);

}  // namespace marl
