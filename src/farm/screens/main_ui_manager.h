// The farm's screens: the pig counts, a pig's information and name, the question at the pasture's fence, and the
// panels that float over the pigs.
#pragma once

#include <array>
#include <optional>

#include "pigs/pig_mini_panel.h"
#include "ui/theme.h"

namespace marl {

class Farm_PigController;

// A bar that shows how full a pig is, in one of three colours.
struct FullnessBar {
  Ref<theme::BarView> bar;
  std::array<Color, 3> colors{};  // full, peckish, hungry

  // The least fullness, 3 %, shows as empty. Returns the percentage shown.
  int Show(float share) const;
  // The nearest whole percentage: a share such as 0.53 is a little less in binary.
  static int ShownPercent(float share);
  static int FullBarControl(float full) { return full >= 0.8f ? 0 : full > 0.3f ? 1 : 2; }
};

class Farm_UIMiniPIgInfoManager : public PigMiniPanel {
 public:
  FullnessBar FullImage;
  std::array<Ref<Image>, 2> FoodImage;
  std::array<Ref<Object>, 2> FoodImageBG;

  void ShowData(int id, Farm_PigController& pigController);
  void UpdateFull(const Farm_PigController& pigController, const std::string& state, int foodType);
};

class Farm_MainUIManager : public PigSystem_PigInfomationControl {
 public:
  static constexpr int kLongestName = 8;

  static inline Ref<Farm_MainUIManager> Instance;
  Farm_MainUIManager() { Instance = this; }

  // ---- Set by the layout

  std::vector<Ref<Object>> MoveLeftUIObj, MoveRightUIObj;
  Ref<Button> TouchMaskUI;

  Ref<Object> PigInfoPopup;
  Ref<FadeGroup> PopUI;
  Ref<Text> PigNameText, WeightText, GrowingTimeText, GrazingInfo, FullPercentText;
  FullnessBar Full_Bar;
  Ref<Image> PigIconImage, GenderImage;
  Ref<Object> StateImage, StarRootObj, LegendStarObj, FoodGrouoObj;
  std::vector<Ref<Image>> StarImage, FoodImage;
  Ref<Text> FoodInfo, TalkPigHintText, TalkFoodInfoText;
  Ref<Button> EditorNameBtn;
  Color PlainColor = kBlack, ExercisedColor = kBlack;

  Ref<Object> PigSetNameObj, SetNameUIMask;
  Ref<InputField> PigNameInputField;

  Ref<Object> ChangeFarmHobokuObj;
  Ref<Text> ChangeFarmHobokuText;
  Ref<Image> FarmHobokuIcon;
  std::array<SpritePtr, 2> FarmHobokuIconData;  // farm, pasture

  // ---- Counts

  void UpdateFarmPigNum();
  int HobokuCurrentNum() const { return pigHobokuQuantity; }
  int HobokuMaxNum() const { return pigHobokuMax; }

  // ---- A pig's information

  void OpenPigInfoPopup(bool firstVaccination, Vec2 touch_pos);
  // With an empty `state` it only refreshes the pig that is shown.
  void PIG_INFO(const PigData& data, Farm_PigController& pigControl, const std::string& state);
  void ClosePigInfoPopup();
  void ChangePigName();
  void TouchOkSetPigName();
  void CloseSetPigNameUI();
  // The error for a name that may not be used.
  static std::optional<int> CheckInputName(const std::string& name);
  void DebugGrowingBtnEvent();
  void DebugHungryBtnEvent();

  // ---- Between farm and pasture

  PigPlace getCurrentStie = PigPlace::FARM;  // where the pig in hand was picked up
  void ChangeFarmHobokuManager(Farm_PigController& pig, PigPlace selfSite);
  void ChangeFarmHobokuBtnOkControl() { AnswerMove(true); }
  void ChangeFarmHobokuBtnNoControl() { AnswerMove(false); }

  // ---- The mini panels

  void MiniInfoShow();  // the next page, or none after the last
  void CloseMiniInfo();

 private:
  void Start() override;
  void Update() override;
  void OnPopupOpen(bool firstVaccination);
  void AnswerMove(bool moves);
  void MiniInfoControl();

  std::optional<PigData> pig_data;
  Ref<Farm_PigController> pigController, moving_pig_;
  int pigHobokuQuantity = 0, pigHobokuMax = 0;
  int miniInfoTouchInt = 0;
  bool isPopUI = false, canTouchPigInfo = false;
};

}  // namespace marl
