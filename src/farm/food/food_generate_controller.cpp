/*
 * Runs the food bar: the drawer that slides it in and out, and the drag that brings a new food
 * from its slot to the ground. FingerPosition answers a press with CreateFood, InitialFoodMove
 * keeps the food under that finger, and Release or a pause leads to EndDrag. There the food is
 * either put down and given a saved row, or handed back to the stock and destroyed. CanTouch is
 * off from the moment a food is made until shortly after its drag ends, so only one is in hand at
 * a time.
 */
#include "farm/food/food_generate_controller.h"

#include "datastore/common.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_manager.h"
#include "farm/position_data_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/other_data_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/item_generate_manager.h"
#include "pigs/pig_space.h"
#include "pigs/touch_script_manager.h"
#include "ui/camera/screen_recorder.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Bar = Farm_FoodGenerateController;

Farm_TutorialAnimation& Lessons() { return *Farm_TutorialAnimation::Instance; }
bool IsTeachingFeeding() { return Farm_TutorialAnimation::IsRunning(tutorial::kFeeding); }

}  // namespace

// ---- The drawer

void CommonUI_DrawPull::Start() {
  if (!ScreenRecorder::Instance) return;
  // Pressing the camera mode button closes an open drawer; a closed one is left alone.
  ScreenRecorder::Instance->CameraModeBut->Get<Button>()->on_click.Add(this, [this] {
    if (open) NewInteraction();
  });
}

void CommonUI_DrawPull::NewInteraction() {
  if (IsTeachingFeeding()) Lessons().CallPigEatTutorialAnimation(2);
  open = !open;
  Bar::Instance->FoodBtnControl(open);
  // A second press can come while the bar is still sliding. The old tween is dropped so that two
  // do not pull at the same position, and the new one starts from wherever the bar is.
  KillTweens(FoodBarBackground);
  TweenAnchoredPosition(*FoodBarBackground, Axis::kX, open ? SetShowFoodBarPosX : SetHideFoodBarPosX, Speed)
      .OnComplete([is_open = open] {
        // The state is copied at the press, because the member may have changed again by the time
        // the slide ends.
        if (is_open && IsTeachingFeeding()) Lessons().CallPigEatTutorialAnimation(3);
      });
}

// Gives the way still to go, in screen units, by converting two points of the holder and
// subtracting them. With a shown position of 0 and the bar at -120, ahead is 120; once the bar is
// open the result is zero. A point that cannot be converted counts as zero.
Vec2 CommonUI_DrawPull::ScreenTravelToOpen() const {
  const Object& holder = *FoodBarBackground->Parent();
  const float ahead = SetShowFoodBarPosX - RectOf(FoodBarBackground).AnchoredPosition().x;
  return LocalToScreen(holder, {ahead, 0}).value_or(Vec2(0)) - LocalToScreen(holder).value_or(Vec2(0));
}

// ---- The bar

void Bar::Awake() {
  // The flag is static and outlives the bar, so a drag cut short with an earlier bar could have
  // left it off.
  CanTouch = true;
  FoodQuantityInitialization(slots);
}

void Bar::Start() {
  Rovo_TouchScriptManager::Instance->OnTouchDownStates.Add(this, &Bar::FingerPosition);
  Rovo_TouchScriptManager::Instance->OnTouchUpStates.Add(this, &Bar::Release);
  Touch::Updated().Add(this, &Bar::InitialFoodMove);
}

void Bar::FoodBtnControl(bool states) {
  // A gift may have changed the stock since the bar was last open.
  if (states && !food) FoodQuantityInitialization(slots);
  for (const FoodSlot& slot : slots) FoodUIUpdate(slot, states);
}

void Bar::FoodCameraControl(bool isShow) {
  // Passing false is only a request: the camera stays on while a new food is in hand, the lessons'
  // finger is showing or an item is being carried.
  const bool shows = isShow || food || Lessons().FingerSprite->ActiveSelf() ||
                     (PigSystem_ItemGenerateManager::Instance && PigSystem_ItemGenerateManager::Instance->IsCarrying());
  Farm_GameDirector::UpdateTouchLayers(static_cast<bool>(food));
  Rovo_CameraController::Instance->FoodCam->object().SetActive(shows);
}

void Bar::FingerPosition(const Pointers& pointers) {
  const auto slot =
      std::ranges::find_if(slots, [&](const FoodSlot& each) { return IsPressedOn(pointers, *each.btnPos); });
  if (!CanTouch || slot == slots.end()) return;
  // The limit counts saved rows, so a food still in hand is not among them.
  if (OtherDataManager::GetInstance().GetAllFoodPos().size() >= kMostFoods) {
    // Further presses stay silent until the message already on show has been closed.
    if (std::exchange(isShowError, true)) return;
    return Farm_GameDirector::ErrorMessage(farm_error::kTooManyFoods, [self = Ref(this)] {
      if (self) self->isShowError = false;
    });
  }
  // The type is the slot's position plus one, so the first slot is type 1. CreateFood and EndDrag
  // turn it back with type - 1, and the slots must therefore stay in the order of the types.
  const int type = static_cast<int>(slot - slots.begin()) + 1;
  if (type == food_type::kUnlimited) Lessons().CallPigEatTutorialAnimation(4);
  if (!TutorialManager::IsEndTutorial(tutorial::kLikedFoods) || Farm_TutorialAnimation::IsRunning(tutorial::kPigInfo)) {
    Lessons().CloseTutorialMask();
  }
  PlaySound("click");
  if (CheckFoodNum(type) <= 0) return OfferMore(type);
  CreateFood(type, pointers[0]);
}

void Bar::OfferMore(int type) {
  OtherDataManager& other = OtherDataManager::GetInstance();
  // With room in the store, more food is offered for sale. A store that is full and cannot grow
  // gives a message, and one that can still grow offers its expansion if FoodStoreStates allows
  // it.
  if (other.GetFoodStoreCountNum() < other.GetFoodStoreCountMax()) {
    BuyItemPopupController::ShowItemPopup(Common::FOOD, type, [self = Ref(this)] {
      if (self) FoodQuantityInitialization(self->slots);
    });
  } else if (other.IsFoodStoreMax()) {
    Farm_GameDirector::ErrorMessage(farm_error::kStoreFull);
  } else if (other.FoodStoreStates()) {
    other.ExpansionFoodStoreManager(true, {});
  }
}

// ---- The new food

void Bar::CreateFood(int type, const Pointer& finger) {
  CanTouch = false;
  Rovo_CameraController::Instance->ControlCameraStates(true);
  FoodQuantityInitialization(slots);
  food = Instantiate(BuildFood, type);
  // IsFirst is still true as well, which makes the food's own LetGo do nothing and leaves the
  // decision to EndDrag.
  food->IsMove = true;
  food->object().SetLayerRecursively(pig_layer::kInHand);
  // It comes out of its button: pulled from the ground under the finger towards the ground under the button's picture.
  const std::optional<Rect> button = ScreenRect(slots[type - 1].foodImage->object());
  const auto under_button = button ? Rovo_CameraController::Instance->HitGround(button->Center()) : std::nullopt;
  const auto under_finger = Rovo_CameraController::Instance->HitGround(finger.position);
  // Both rays must meet the ground to give a direction of pull. If either misses, the food simply
  // goes under the finger.
  if (under_button && under_finger) {
    food->object().SetPosition(Farm_SetObjectTransform::SetMoveObjectXZAxisRayPosition(
        under_button->point, under_finger->point, food->SetMoveX, food->SetMoveZ, food->HungUpHight));
  } else {
    food->MoveUnder(finger.position);
  }
  // A finger lifted before any touch update leaves dontDel false, which sends the food back to the
  // bar.
  food->currentMovePoint = 0;
  dontDel = false;
  // Later events are matched by this ID, so other fingers neither move nor release the food.
  finger_ = finger.id;
  Touch::HandOver(finger.id, food->object());
  // The food is registered while still in hand, but pigs cannot choose it: Is_eat stays false
  // until Rest.
  Farm_FoodManager::Instance->Add(*food);
  // Nothing is stored yet; EndDrag settles the count with "Save" or "Back".
  FoodQuantityUpdate(slots[type - 1], type, "NotSave");
  FoodCameraControl(true);
}

void Bar::InitialFoodMove(const Pointers& pointers) {
  const auto finger = std::ranges::find(pointers, finger_, &Pointer::id);
  if (!food || finger == pointers.end()) return;
  dontDel = true;
  food->MoveUnder(finger->position);
}

// Let go where the finger's ray comes down close to the camera, over the bar, the new food goes back.
void Bar::Release(const Pointers& pointers) {
  const auto finger = std::ranges::find(pointers, finger_, &Pointer::id);
  if (!food || finger == pointers.end()) return;
  // The finger may have moved since the last update, so the distance is measured afresh before it
  // is judged.
  if (dontDel) food->MoveUnder(finger->position);
  // With the limit of 10.8 set in BuildFood, a food let go at 12 stays on the ground, while one at
  // 9 or at exactly 10.8 goes back.
  EndDrag(dontDel && food->currentMovePoint > food->SetCheckFoodCancelDis);
}

void Bar::OnApplicationPause(bool paused) {
  // A new food has no row to be saved, so a pause returns it to the stock.
  if (paused && food) EndDrag(false);
}

void Bar::CanTouchFoodButton() {
  // The short wait keeps the touch that ended one drag from starting the next. The callback
  // captures nothing, so it does not matter whether the bar still exists by then.
  DelaySeconds(0.3f, [] { CanTouch = true; });
}

void Bar::EndDrag(bool keep) {
  Farm_FoodController& taken = *food;
  ClearAddData();
  const FoodSlot& slot = slots[taken.type - 1];
  CanTouchFoodButton();
  if (keep) {
    // A quick flick lets go before the food has noticed that it is being dragged.
    if (Lessons().AllPigStop()) Lessons().ReleasePigLock();
    // The row takes the place where it was let go; the place it settles on reaches the row at the next saving.
    const Vec3 dropped = taken.object().LocalPosition();
    taken.PutDownFood();
    // The row and the lowered stock are written in one transaction, so that neither is stored
    // without the other.
    gamestate::Store().Transaction([&] {
      taken.Id = Farm_PositionDataManager::CreatFoodData(taken.type, dropped);
      FoodQuantityUpdate(slot, taken.type, "Save");
    });
    return;
  }
  // The slot's count is put right while the food still exists, since its type is read from it;
  // Discard then destroys it.
  FoodQuantityUpdate(slot, taken.type, "Back");
  taken.Discard();
  Rovo_CameraController::Instance->ControlCameraStates(false);
  FoodCameraControl(false);
}

void Bar::DataAddFood(const FoodData& row) {
  const auto saved = Instantiate(BuildFood, row.type);
  saved->Id = row.no;
  // Where its row says, even where the row still holds the place of its first put-down, at its own resting height.
  saved->Rest(saved->DecoHandle({row.position.x, saved->FoodInitialPositionY, row.position.z}));
  // The side is taken from the row's x, not from a seat on a decoration; x 2.5 itself already
  // counts as pasture.
  saved->IsGrazing = row.position.x >= farm_plan::kGrazingRange;
  Farm_FoodManager::Instance->Add(*saved);
}

}  // namespace marl
