// Leads the player through the farm's lessons once their texts have been read: pointers, spotlights, the camera's
// demonstrations, and holding the pigs still. The steps of a lesson that is done do nothing.
#pragma once

#include <array>
#include <optional>

#include "datastore/numbers.h"
#include "datastore/records.h"
#include "engine/animation/tween.h"
#include "engine/canvas/controls.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {

class CommonUI_DrawPull;

// One demonstration: fingers that go through their poses while the camera does what they say.
class Farm_TutorialAnimationEvent : public Component {
 public:
  std::vector<Ref<Object>> ShowObject;  // the poses
  std::function<Tween()> AutoCamera;    // starts the camera's part
  float pose_seconds = 1;

  void CallEvent(int id);

 private:
  void OnEnable() override { StartRoutine(Run()); }
  void OnDisable() override { camera_.Kill(); }
  Task<> Run();

  Tween camera_;
  bool onePlay = false;
};

class Farm_TutorialAnimation : public Component {
 public:
  static inline Ref<Farm_TutorialAnimation> Instance;
  Farm_TutorialAnimation() { Instance = this; }

  // Set by the layout
  Ref<Object> FingerSprite;  // in the world
  Ref<Object> FingerImage;   // on the screen
  Vec3 PresetPos{0};
  Ref<Button> FoodMainBtn, CameraTutorialMask;
  Ref<Object> FoodBtn, GrazingImage, CameraRestImage;
  Ref<CommonUI_DrawPull> FoodDrawer;                                // holds FoodBtn
  std::array<Ref<Farm_TutorialAnimationEvent>, 3> autoCameraEvent;  // pan, zoom, rotate
  float CameraTutorialWaitTime = 6;

  Ref<Object> PigObj;  // the pig that is pointed at; set by the spawner

  bool AllPigStop() const { return setAllPigStop; }
  // Whether a lesson is the one last shown, and not yet done.
  static bool IsRunning(int tutorial_no);

  // A pig's information, and the first meal
  void CallPigInformationTutorialAnimation(int step);
  void SetPigInformationTutorialAnimationEnd();
  void CallPigEatTutorialAnimation(int step);
  void ReleasePigLock();
  void SetPigEatTutorialAnimationEnd();

  // Shipping, and the pasture
  void CallPigShipmentTutorialAnimation(int step);
  void CallPigExerAnimation(int step, const std::optional<PigData>& pig = {});

  // The camera (tutorial_camera.cpp)
  void CallCameraControlAnimation(int step);
  // At a camera gesture: tells of the reset button, once.
  void TutorialControl();

  // Pointers; these work whatever the state of the lessons.
  void CloseTutorialDoTween(bool foodCamContorl, const std::string& callFunction);
  static void CloseTutorialMask();
  void NextTutorialAnimation();
  void DelayShowHand() { ShowHandLater(0.75f); }
  void DelayLikeFoodPopClose();
  static void MaskShowUI(ShapeType shape, Object& image, Vec2 offset);
  void ContorlPigStates() { setAllPigStop = true; }

 private:
  void Awake() override;
  void OnDisable() override;

  static void Spotlight(ShapeType shape, Object& element, std::optional<Vec2> size = {}, Vec2 offset = Vec2(0));
  static void Spotlight(MaskControl mask, Vec2 size, Vec2 offset = Vec2(0));
  void PointAt(Vec3 position);
  Vec3 PigPoint() const;
  void ResumePigs();
  void PlaceFinger();
  Vec2 FingerStrokeEnd() const;
  Tween Stroke();
  Task<> FingerLoop();
  void ShowHandLater(float seconds);

  void StartDemonstration(int step);
  void NextCameraTutorialAnimation();
  void PointAtCameraButton();
  void EndCameraMask();

  Tween getUseDoTween;
  TaskHandle finger_loop_;
  Vec2 fingerMovePos{0};  // where the finger's stroke ends
  int informationTutorialNum = 0, cameralTutorialStep = 0;
  bool setAllPigStop = false, lockFoodMain = false, locktouchFoodBtnAni = false, isShowCameraRestTutorial = false;
};

}  // namespace marl
