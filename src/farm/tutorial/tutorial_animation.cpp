/*
 * Leads the player through the farm's lessons with a finger, a spotlight and pigs that stand
 * still. The game calls each lesson with a step number; a lesson that is already done ignores the
 * call, so callers need not check. The lessons share one finger tween, one mask and the flag
 * setAllPigStop, so a step clears away what the last one left before it points elsewhere. Pointers
 * are taken down before a lesson is marked as done, because the clearing code looks at which
 * lessons are still open.
 */
#include "farm/tutorial/tutorial_animation.h"

#include "engine/canvas/canvas.h"
#include "farm/food/food_generate_controller.h"
#include "farm/pig/farm_pig_generator.h"
#include "farm/screens/main_ui_manager.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "trade/shipping/shipment_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Lessons = Farm_TutorialAnimation;
using namespace tutorial;

constexpr float kHintSeconds = 0.75f, kStrokeSeconds = 1.5f;

bool IsDone(int tutorial_no) { return TutorialManager::IsEndTutorial(tutorial_no); }
TutorialFocusController& Focus() { return *TutorialFocusController::Instance; }
Rovo_CameraController& Rig() { return *Rovo_CameraController::Instance; }

}  // namespace

bool Lessons::IsRunning(int tutorial_no) {
  // Both checks are needed: the current number can still name a lesson that has already ended.
  return TutorialManager::GetCurrentTutorialNo() == tutorial_no && !IsDone(tutorial_no);
}

void Lessons::Awake() {
  const int last = TutorialManager::GetCurrentTutorialNo();
  // Pigs stand still while the information lesson is due, while the feeding lesson runs, or when
  // an adult pig waits for the first shipment. This is worked out from the saved progress, so a
  // restart in mid-lesson finds the same state.
  setAllPigStop = ((last == kFirstPiglet || last == kPigInfo) && !IsDone(kPigInfo)) || IsRunning(kFeeding) ||
                  (!IsDone(kShipment) && PigDataManager::GetInstance().IsAdultPigAtFarm());
  // Feeding is kept out of reach until the information lesson gets to its step 4, which turns the
  // button on again.
  FoodMainBtn->SetInteractable(last != kFirstPiglet && last != kPigInfo);
  CameraTutorialMask->on_click.Add(this, &Lessons::NextCameraTutorialAnimation);
}

// ---- A pig's information

void Lessons::CallPigInformationTutorialAnimation(int step) {
  if (IsDone(kPigInfo)) return;
  if (step == 1) {
    CloseTutorialMask();
    PointAt(PigPoint());
    // The tween repeats without end; it stops only when getUseDoTween is killed.
    getUseDoTween = TweenScale(*FingerSprite, Vec3(0.8f), kHintSeconds).SetLoops(-1);
  }
  if (step == 3) CloseTutorialDoTween(false, "");
  if (step == 4) FoodMainBtn->SetInteractable(true);
}

void Lessons::SetPigInformationTutorialAnimationEnd() {
  if (IsDone(kPigInfo)) return;
  // The pointers go first: CloseTutorialDoTween hides the finger only while certain lessons are
  // open, and this is one of them.
  CloseTutorialDoTween(false, "");
  Tutorials().SetEndTutorial(kPigInfo);
}

// ---- The first meal

void Lessons::CallPigEatTutorialAnimation(int step) {
  if (IsDone(kFeeding)) return;
  if (step == 1) {
    FoodMainBtn->SetInteractable(true);
    // The game was closed right after the meal, and a full pig would never end the lesson.
    if (PigObj && !PigObj->Get<Farm_PigController>()->data.food.empty()) {
      ResumePigs();
      return SetPigEatTutorialAnimationEnd();
    }
    // The circle takes the button's height as its width and height, as the button is wider than it
    // is tall.
    Spotlight(ShapeType::Circle, FoodMainBtn->object(), Vec2(RectOf(FoodMainBtn).Size().y), {0, 10});
    PigSystem_Generate::SetMainLock(true);
  }
  // The flag lets this step run once. A second run would add the drawer's travel to a food that
  // has already moved.
  if (step == 2 && !std::exchange(lockFoodMain, true)) {
    // The drawer sets off now: the spotlight waits where the first food comes to rest, and the drawer brings it.
    MaskControl mask(ShapeType::Square);
    // Where the food is now plus the way the drawer still has to go: a centre at x 2000 and a
    // travel of -1500 put the spotlight at 500.
    const Vec2 rest = ScreenRect(*FoodBtn).value_or(Rect()).Center() + FoodDrawer->ScreenTravelToOpen();
    mask.Pos = Vec3(Focus().ScreenToUISpace(rest), 0);
    Spotlight(mask, RectOf(FoodBtn).Size());
  }
  // Repeated calls do not start a second loop, and after step 4 the loop does not come back.
  if (step == 3 && !locktouchFoodBtnAni && !finger_loop_.IsRunning()) {
    fingerMovePos = FingerStrokeEnd();
    FingerImage->SetLocalScale(1);
    finger_loop_ = StartRoutine(FingerLoop());
  }
  if (step != 4) return;
  CloseTutorialMask();
  if (std::exchange(locktouchFoodBtnAni, true)) return;
  // The loop has to stop before the finger is set up again, or it would go on switching finger and
  // arrow in turn.
  finger_loop_.Stop();
  PigSystem_Generate::SetMainLock(false);
  getUseDoTween.Kill();
  KillTweens(FingerImage);
  FingerImage->SetLocalScale(1);
  Focus().HintImg->object().SetActive(true);
  FingerImage->SetActive(true);
  PlaceFinger();
  // Worked out after PlaceFinger, since the end of the stroke is measured from the finger's new
  // height.
  fingerMovePos = FingerStrokeEnd();
  getUseDoTween = Stroke().SetLoops(-1);
}

// Its tip starts below the arrow that points at the first food, and strokes up towards the middle of the farm.
void Lessons::PlaceFinger() {
  Object& arrow = Focus().HintImg->object();
  const auto arrow_point = LocalToScreen(arrow);
  // If the arrow has no point on the screen, the middle of the first food takes its place, and
  // failing that an empty rectangle's centre.
  const Vec2 at = arrow_point.value_or(ScreenRect(*FoodBtn).value_or(Rect()).Center());
  const float arrow_x = ScreenToLocal(*FingerImage->Parent(), at).value_or(Vec2(0)).x;
  const Vec2 size = RectOf(FingerImage).Size();
  // A finger 200 by 200 ends up 100 right of the arrow and at y -419, which is -100 - 319. The
  // stroke then ends at y -119.
  FingerImage->SetLocalPosition({arrow_x + size.x / 2, -size.y / 2 - 319, 0});
}

// Only the height depends on the finger; x is a fixed place in its parent.
Vec2 Lessons::FingerStrokeEnd() const { return {74, FingerImage->LocalPosition().y + 300}; }

Tween Lessons::Stroke() {
  return TweenLocalMove(*FingerImage, Vec3(fingerMovePos, 0), kStrokeSeconds).SetEase(Ease::kLinear);
}

// The arrow and the stroke take turns.
Task<> Lessons::FingerLoop() {
  co_await Seconds(0.5f);
  while (true) {
    PlaceFinger();
    FingerImage->SetActive(false);
    co_await Seconds(kHintSeconds - 0.1f);
    Focus().HintImg->object().SetActive(false);
    FingerImage->SetActive(true);
    co_await Stroke();
    FingerImage->SetActive(false);
    Focus().HintImg->object().SetActive(true);
  }
}

void Lessons::ReleasePigLock() {
  if (IsDone(kFeeding)) return;
  ResumePigs();
  Rig().ControlCameraStates(true);
}

void Lessons::SetPigEatTutorialAnimationEnd() {
  if (IsDone(kFeeding)) return;
  // Must come before the lesson is marked as done: with the liked foods lesson done too, the
  // finger's image would otherwise stay on the screen.
  CloseTutorialDoTween(false, "");
  Tutorials().SetEndTutorial(kFeeding);
}

// ---- Shipping, and the pasture

void Lessons::CallPigShipmentTutorialAnimation(int step) {
  if (IsDone(kShipment)) return;
  if (step == 1) {
    setAllPigStop = true;
    PointAt(PigPoint());
    PigSystem_Generate::SetMainLock(true);
    // The finger travels from the pig to the shipping place again and again, showing the drag.
    getUseDoTween = TweenMove(*FingerSprite, ShipmentManager::Instance->PigPos->Position(), kHintSeconds).SetLoops(-1);
  }
  if (step == 2) {
    Spotlight(ShapeType::Square, ShipmentManager::Instance->ShipmentBtn->object());
    ResumePigs();
  }
}

void Lessons::CallPigExerAnimation(int step, const std::optional<PigData>& pig) {
  if (IsDone(kPasture)) return;
  // `pig` is read only in step 1, which must supply it; step 2 can leave it out. If the pig is not
  // on the farm, nothing opens.
  if (const auto grazer = step == 1 ? Farm_PigGenerator::Instance->FindPig(pig.value().no) : nullptr) {
    // Opened before it is filled, as PIG_INFO needs. When the popup has finished growing, it calls
    // step 2 of this lesson itself.
    Farm_MainUIManager::Instance->OpenPigInfoPopup(false, Screen::Size() / 2.f);
    Farm_MainUIManager::Instance->PIG_INFO(*pig, *grazer.As<Farm_PigController>(), "Top");
  }
  if (step != 2) return;
  Spotlight(ShapeType::Square, *GrazingImage);
  // The player gets two seconds to look at the exercise row before the pigs move and the lesson
  // counts as done.
  DelaySeconds(2, [this] {
    ResumePigs();
    Tutorials().SetEndTutorial(kPasture);
  });
}

// ---- Pointers

void Lessons::ResumePigs() {
  setAllPigStop = false;
  for (const auto& pig : Farm_PigGenerator::Instance->FarmPigs()) pig->ShipmentTutorialEnd();
}

// The pigs' parent may stand off the world's origin; the finger stands where the pig does.
Vec3 Lessons::PigPoint() const { return PigObj ? PigObj->Position() : PresetPos; }

void Lessons::PointAt(Vec3 position) {
  // The old tween would go on moving or scaling the same finger, so it is killed before the finger
  // is placed.
  getUseDoTween.Kill();
  // Taking on the camera's rotation makes the flat finger face the viewer.
  FingerSprite->SetPosition(position).SetRotation(Rig().Cam->object().Rotation()).SetLocalScale(1).SetActive(true);
  Rig().FoodCam->object().SetActive(true);
}

void Lessons::Spotlight(ShapeType shape, Object& element, std::optional<Vec2> size, Vec2 offset) {
  MaskControl mask(shape);
  mask.UITrans = element;
  // Without a size of its own the spotlight takes that of the element.
  Spotlight(mask, size.value_or(RectOf(element).Size()), offset);
}

void Lessons::Spotlight(MaskControl mask, Vec2 size, Vec2 offset) {
  mask.Size = Vec2(700);
  Focus().GuideScale(mask, size, true, offset, {}, kHintSeconds);
}

void Lessons::CloseTutorialMask() {
  // This also runs from delays, so the controller may no longer be there.
  if (TutorialFocusController::Instance) Focus().GuideEnding();
}

void Lessons::CloseTutorialDoTween(bool foodCamContorl, const std::string& callFunction) {
  // The finger in the scene belongs to these lessons and is left alone once all of them are done.
  // With `foodCamContorl` set, the food camera stays on.
  if (!IsDone(kShipment) || !IsDone(kPigInfo) || !IsDone(kLikedFoods) || !IsDone(kPasture)) {
    if (!foodCamContorl) Rig().FoodCam->object().SetActive(false);
    FingerSprite->SetActive(false);
  }
  if (!IsDone(kFeeding) || !IsDone(kLikedFoods)) FingerImage->SetActive(false);
  if (callFunction == "ShipmentTutorial") ResumePigs();
  getUseDoTween.Kill(true);
}

void Lessons::NextTutorialAnimation() {
  // The first call points out the pig for a second; each later one only lifts the main lock.
  if (++informationTutorialNum > 1) return PigSystem_Generate::SetMainLock(false);
  MaskControl mask(ShapeType::Circle);
  mask.Size = Vec2(500);
  mask.Pos = PigPoint();
  Focus().CommonGuide(mask, false, {0, 107});
  DelaySeconds(1, CloseTutorialMask);
}

void Lessons::DelayLikeFoodPopClose() {
  DelaySeconds(2, CloseTutorialMask);
  // The same two seconds as the mask above, so the hand appears as the mask goes.
  ShowHandLater(2);
}

void Lessons::ShowHandLater(float seconds) {
  DelaySeconds(seconds, [this] {
    Farm_MainUIManager::Instance->TouchMaskUI->SetInteractable(true);
    PointAt(PresetPos);
    // PointAt sets the scale to 1, so the smaller start of 0.6 has to be set after it.
    getUseDoTween = TweenScale(FingerSprite->SetLocalScale(0.6f), Vec3(0.5f), kHintSeconds).SetLoops(-1);
  });
}

void Lessons::MaskShowUI(ShapeType shape, Object& image, Vec2 offset) {
  MaskControl mask(shape);
  // The opening is as large as the image itself, and `offset` goes on to the guide unchanged.
  mask.Size = RectOf(image).Size();
  mask.UITrans = image;
  Focus().CommonGuide(mask, true, offset);
}

}  // namespace marl
