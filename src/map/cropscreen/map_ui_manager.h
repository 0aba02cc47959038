// The crop screen: the one popup that opens over plots, obstacles and building sites, and the storehouse's popup.
#pragma once

#include <array>

#include "datastore/records.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "map/map_numbers.h"
#include "ui/theme.h"

namespace marl {

class ConstructionController;
class Map_Cursor_control;
class Map_LandCotroller;
class Map_PlantController;

class Map_UImanager : public Component {
 public:
  static inline Ref<Map_UImanager> Instance;

  // The children of FoodPopUp.
  enum View { kSeedView, kRemovalView, kGrowthView, kConstructionView };

  // A button whose caption makes room for the sign of an advertisement.
  struct AdButton {
    Ref<Button> button;
    Ref<Text> caption;
    std::function<void(bool shown)> show_ad_icon;
  };
  struct SeedCell {
    Ref<Map_Cursor_control> FoodDrag;
    Ref<Button> MapFoodBut;
    Ref<Text> FoodText;
    std::function<void(bool has_seeds)> show_stock;
  };

  // ---- The popup, seeds and crops (map_ui_manager.cpp)
  void SwitchFeatures(View no, const Object& goal);
  void SeedAllUPdateUI();
  void FoodUpdate(int type, int UsageAmount);
  Ref<Image> GetFoodFromPool(int type);  // unset while all are in use
  void ShowCrop(Map_PlantController& crop);
  void UI_Update(const PlantData& record);
  void StartPlantingTutorial();

  // The storehouse
  void OpenStore();
  void PlantAllUpdateUI();
  static void OfferStoreExpansion(bool ask_first);
  void FlashParticlePlay() { MainIconFlash->Play(); }

  // How far the camera moves in a frame for a popup that lies `overshoot` pixels past the screen's edge.
  static float PopupNudge(float overshoot, float screen_height);
  static std::string ReturnHHMMSS(int TimeSec);
  static double PastGmtOverTimeCheck(const std::string& date);  // seconds until then; -1 for no date

  // ---- Obstacles (removal_view.cpp)
  void SettingRemovePopUp(int Obstacle_no);
  void FinishAnimationPerformance(int Obstacle_No);

  // ---- Building sites (construction_view.cpp)
  void ShowSite(ConstructionController& site);
  void BuildingUI_Update();
  void CompleteBuilding();

  // ---- Set by the layout
  Ref<Object> MainCanvas, FoodPopUp, HintFinger;
  std::vector<SeedCell> seeds;                                            // from the first crop on
  std::array<SpritePtr, map::kLastCrop> SeedTypeSprite, PlantTypeSprite;  // by kind, from 1
  std::vector<Ref<Image>> FoodRect;
  Vec2 offset{0};  // of a held seed from the finger
  float ScaleHint = 1;

  Ref<Image> GrowImg_Icon;
  Ref<Text> GrowState, GrowTimeText;
  Ref<theme::BarView> Grow_bar;
  AdButton Grow_AdsBut;
  Ref<Button> LvUp, AllLvUp;

  Ref<Image> RemoveListElementItemIcon;
  Ref<Text> ItemCount, Info_CostGo_Text;
  Ref<Button> RemoveControlBut;
  SpritePtr ItemRemoveObstacle_ax, ItemRemoveObstacle_Pickaxe;

  Ref<Image> BuildIcon;
  Ref<Text> BuildingStatusText, BuildingTimeText;
  Ref<theme::BarView> BuildingGrow_bar;
  AdButton BuildingBut;
  SpritePtr FarmIcon, HobokuIcon, LandIcon, FoodStoreIcon, PelmoIcon;

  Ref<Object> StorePopUp, PlantingTutorial;
  std::vector<Ref<Text>> PlantCount;  // from the first crop on
  Ref<Text> PlantLimitCount;
  Ref<Button> StoreClose, FoodStoreExpansionBtn, PlantingOK;
  Ref<ParticleSystem> MainIconFlash;

  Ref<Object> Sickle;
  Ref<Collider> SickleCutCol;

  int test_ad = 120;  // the minutes that an advertisement takes off a crop
  float MoveToTargetTime = 0.45f;
  Vec2 X_MoveRange{1, 3}, Y_MoveRange{1, 3};
  Ease MoveUpEase = Ease::kInSine, MoveTargetEase = Ease::kInQuad;

  // ---- What is being looked at
  Ref<Map_LandCotroller> LandTemp;
  Ref<Map_PlantController> map_plant_controller;
  Ref<ConstructionController> TempConstructionController;
  bool IsReady = false;  // an advertisement could be shown when the plot was tapped
  int plant_all_count = 0;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void LateUpdate() override;

  void KeepPopupOnScreen();
  void CheckPlantAdBut(const PlantData& record);
  void WatchCropAd();
  void RemoveObstacle();
  void ShowToolStock();
  void SecAnimationState(int Obstacle_No);
  void PressBuildingButton();
  Task<> UnwrapBuilding(Ref<ConstructionController> site);

  std::optional<ObstacleData> list_obstacledata;
  bool building_is_ready_ = false;
};

// The popup that tells about one kind of food.
class Map_FoodInformation : public Component {
 public:
  void FoodInformationManager(int foodId);  // from 0

  Ref<Object> FoodInformationPopup;
  Ref<Text> FoodNameText, FoodInfoText;
  Ref<Image> FoodiconImg;
  std::vector<Ref<Button>> FoodIconBtn;
  Ref<Button> ColoseBtn;

 private:
  void Start() override;
};

// The planting lesson: its pictures appear one by one, and then the button that closes it.
class PlantingTutorial : public Component {
 public:
  void ClosePlanting() { CloseBut->SetActive(true); }

  std::vector<Ref<Object>> steps;
  Ref<Object> CloseBut;

 private:
  void OnEnable() override { StartRoutine(ShowSteps()); }
  Task<> ShowSteps();
};

// The scene adds the sickle.
Ref<Map_UImanager> BuildCropScreen(Object& canvas);

}  // namespace marl
