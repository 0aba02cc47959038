// The food bar: its drawer, its stock counts, and the new food that a finger pulls out of it.
#pragma once

#include "engine/canvas/controls.h"
#include "farm/food/food_controller.h"
#include "pigs/pig_information_control.h"

namespace marl {

class CommonUI_DrawPull : public Component {
 public:
  Ref<Object> FoodBarBackground;
  float Speed = 0.4f;  // seconds
  float SetShowFoodBarPosX = 0, SetHideFoodBarPosX = 0;
  bool open = false;

  void NewInteraction();
  // How far on the screen what lies in the drawer has still to go until the drawer stands open.
  Vec2 ScreenTravelToOpen() const;
  // Gives the bar time to slide.
  Task<> ControlFoodMainBtn() { co_await Milliseconds(500); }

 private:
  void Start() override;
};

class Farm_FoodGenerateController : public PigSystem_PigInfomationControl {
 public:
  static constexpr size_t kMostFoods = 10;

  static inline Ref<Farm_FoodGenerateController> Instance;
  Farm_FoodGenerateController() { Instance = this; }
  // False from taking a food until a moment after it has been put down.
  static inline bool CanTouch = true;

  std::vector<FoodSlot> slots;  // by type, from 1

  void FoodBtnControl(bool states);
  // The food camera shows while a new food is in hand, or else as asked.
  void FoodCameraControl(bool isShow);
  void DataAddFood(const FoodData& row);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void FingerPosition(const Pointers& pointers);
  void OfferMore(int type);
  void CreateFood(int type, const Pointer& finger);
  void InitialFoodMove(const Pointers& pointers);
  void Release(const Pointers& pointers);
  void EndDrag(bool keep);
  void ClearAddData() { food = nullptr; }
  void CanTouchFoodButton();

  Ref<Farm_FoodController> food;  // new, and in hand
  int finger_ = 0;
  bool dontDel = false;  // the finger has moved since the new food was made
  bool isShowError = false;
};

}  // namespace marl
