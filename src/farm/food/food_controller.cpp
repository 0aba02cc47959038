/*
 * Takes a food through its time on the ground: coming to rest, being carried again, being claimed
 * and eaten by a pig, or being tapped away after a question. IsFirst holds until the first
 * put-down, IsMove while it is carried, and Is_eat while a pig may choose it. A drag clears Is_eat
 * in Catch, and LetGo either settles the food through PutDownFood and Rest or restores the flag.
 * While a pig has claimed it, it is out of both the registry and the player's reach.
 */
#include "farm/food/food_controller.h"

#include "content/loaders/model_loader.h"
#include "content/text/localization_manager.h"
#include "farm/farm_game_director.h"
#include "farm/food/food_generate_controller.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/position_data_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/other_data_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/item_generate_manager.h"
#include "pigs/touch_script_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Food = Farm_FoodController;

constexpr int kDeleteQuestion = 8;

Farm_FoodGenerateController& Bar() { return *Farm_FoodGenerateController::Instance; }

}  // namespace

void Food::Awake() {
  Farm_CarriedProp::Awake();
  SelfTapGesture->tapped.Add(this, &Food::TapGestureEvent);
}

// ---- Pigs

void Food::SetEat(bool flag, const std::string& states) {
  Is_eat = flag;
  // Any other call changes the flag alone. A reset undoes both DeleteGetComponent and BeEaten, for
  // a pig that leaves its food unfinished.
  if (states != "Reset") return;
  Eater = nullptr;
  // The shrinking must end before the scale is restored, or the tween would go on overwriting it.
  KillTweens(ChildObject);
  ChildObject->SetLocalScale(1);
  crumbs->Stop();
  SelfCollider->SetEnabled(true);
  Farm_FoodManager::Instance->Add(*this);
}

void Food::DeleteGetComponent() {
  SelfCollider->SetEnabled(false);
  Farm_FoodManager::Instance->Remove(*this);
}

void Food::BeEaten(float seconds) {
  crumbs->Play();
  // This only flattens the model; removing the food afterwards is up to the caller.
  TweenScale(*ChildObject, {0.7f, 0.45f, 0.7f}, seconds).SetEase(Ease::kInQuad);
}

void Food::Discard() {
  DeleteGetComponent();
  // The cache entry is found by the model's name, so it is released while the model still exists.
  // The saved row is not touched here: TapGestureEvent deletes it first, and a food going back to
  // the bar has none yet.
  Rovo_LoadAssetBundleFBX::Instance().FreedAssetBundle(Rovo_LoadAssetBundleFBX::kFoodCache, ChildObject->name);
  Destroy(object());
}

// ---- Carrying

void Food::Catch() {
  Is_eat = false;
  PigSystem_FingerController::Instance->CheckTouchFoodFinger(object());
}

void Food::Lift() {
  on_deco = nullptr;
  Farm_TutorialAnimation::Instance->CloseTutorialDoTween(true, "");
  Farm_TutorialAnimation::Instance->ReleasePigLock();
  object().SetLayerRecursively(pig_layer::kInHand);
}

// The bar decides what becomes of a new food.
void Food::LetGo() {
  if (IsFirst) return;
  if (IsMove) return PutDownFood();
  // The food was touched but not moved, so what Catch took away is given back, except to a food on
  // a decoration or one that a pig has claimed.
  Is_eat = !on_deco && !Eater;
}

void Food::OnApplicationPause(bool paused) {
  if (!paused) return;
  // The finger's release may not arrive once the app is paused, so a carried food is settled first
  // and then saved at its resting place.
  LetGo();
  Farm_FoodManager::Instance->SaveFoodData();
}

void Food::PutDownFood() {
  const Farm_GameDirector& director = *Farm_GameDirector::Instance;
  const Vec3 wanted(object().Position().x, FoodInitialPositionY, object().Position().z);
  const MinMaxData floor = director.Floor(director.PlaceAt(wanted.x));
  // The order counts: the spot is brought onto the floor, then clear of the cleaner, and only the
  // result is tested against the decorations. At farm level 1, a food let go at x 2.2 is first
  // brought back to 1.9.
  Rest(DecoHandle(ClearOfCleaner(floor.Clamp(wanted), floor)));
  ChildObject->SetLocalScale({1.3f, 0.6f, 1.3f});
  TweenScale(*ChildObject, Vec3(1), 0.45f).SetEase(Ease::kOutElastic);
  Bar().FoodCameraControl(false);
  Rovo_CameraController::Instance->ControlCameraStates(false);
}

void Food::Rest(Vec3 position) {
  object().SetLocalPosition(resting_place = position);
  object().SetLayerRecursively(pig_layer::kDefault);
  IsGrazing = Farm_GameDirector::Instance->PlaceAt(position.x) == PigPlace::HOBOKU;
  IsFirst = IsMove = false;
  // Relies on on_deco being up to date, so DecoHandle has to run before this, as it does in both
  // callers.
  Is_eat = !on_deco;
}

Vec3 Food::DecoHandle(Vec3 spot) {
  for (const Ref<Farm_DecoControl>& deco : Farm_DecoManager::Instance->GetDecoControl) {
    const Bounds bounds = deco->SelfCollider->WorldBounds();
    const float* height = deco->record.SetFoodColliderDecoY.Find(type);
    // The test uses the bounds' own middle height, so only x and z decide. The decoration must
    // also have been put down and list a height for this type of food. The first match wins; with
    // none, on_deco keeps its value, which is why Lift clears it.
    if (!deco->record.IsDrop || !height || !bounds.Contains({spot.x, bounds.center.y, spot.z})) continue;
    on_deco = deco;
    const Vec3 seat = deco->SeatFor(spot);
    return {seat.x, *height, seat.z};
  }
  return spot;
}

// ---- Clearing away

void Food::TapGestureEvent() {
  if (IsFirst || IsMove || Rovo_CameraController::Instance->IsCameraMove || Touch::PressedCount() > 0) return;
  PlaySound("click");
  const std::string question =
      OtherDataManager::GetInstance().GetFoodAbout(type).name + "\n" + Tr("farm", kDeleteQuestion);
  PigSystem_ItemGenerateManager::Instance->Ask(question, Farm_CreateFoodItemData::Picture(type), [food = Ref(this)] {
    // A pig may have eaten it meanwhile.
    if (!food) return;
    Farm_PositionDataManager::DeleteFoodData(food->Id);
    food->Discard();
  });
}

}  // namespace marl
