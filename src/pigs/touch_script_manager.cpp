/*
 * Passes the scene's gestures and touches on as events, and limits dragging to one object while a
 * finger is down. A press on a pig switches off the prop drags; a press on a food or decoration
 * also switches off the pigs' gestures and the other props. The lock holds until no finger is
 * left, when UnLockTouchFinger turns the gestures back on.
 */
#include "pigs/touch_script_manager.h"

#include "pigs/game_director.h"
#include "pigs/pig_generate.h"

namespace marl {

void Rovo_TouchScriptManager::OnEnable() {
  SingleFingerMoveGesture->moved.Add(this, [this](Vec2 pixels) { OnSingleFingerManager(pixels); });
  MultiManipulationGesture->transformed.Add(
      this, [this](const TwoFingerChange& change) { OnMultiManipulationManager(change); });
  TapGestureManager->tapped.Add(this, [this] { OnTapGestureManagerEvent(); });
  Touch::Pressed().Add(this, [this](const Pointers& pointers) { OnTouchDownStates(pointers); });
  Touch::Released().Add(this, [this](const Pointers& pointers) { OnTouchUpStates(pointers); });
}

// Removes by owner what OnEnable added. The two must stay in step: a handler missed here would be
// added again at the next enable and fire twice.
void Rovo_TouchScriptManager::OnDisable() {
  SingleFingerMoveGesture->moved.RemoveAll(this);
  MultiManipulationGesture->transformed.RemoveAll(this);
  TapGestureManager->tapped.RemoveAll(this);
  Touch::Pressed().RemoveAll(this);
  Touch::Released().RemoveAll(this);
}

bool IsPressedOn(const Pointers& pointers, const Object& object) {
  // The list must not be empty, since front() is read unchecked. A press that hit nothing has a
  // null target and gives false.
  const Ref<Object>& target = pointers.front().press.target;
  return target && target->IsWithin(object);
}

void PigSystem_FingerController::Start() {
  Touch::Released().Add(this, &PigSystem_FingerController::UnLockTouchFinger);
}

void PigSystem_FingerController::CheckTouchFinger(const Object&) {
  // Only the first finger sets the lock; a second one coming down changes nothing.
  if (Touch::PressedCount() != 1) return;
  MainCameraLayer->hits_world_interface = false;
  for (const Ref<DragGesture>& drag : PigSystem_GameDirector::Current->PropGestures()) drag->SetEnabled(false);
}

void PigSystem_FingerController::LockAllBut(const Object& prop) {
  if (Touch::PressedCount() != 1) return;
  MainCameraLayer->hits_world_interface = false;
  for (const Ref<DragGesture>& drag : PigSystem_GameDirector::Current->PropGestures()) {
    // Compared by address, so the prop under the finger keeps its own drag gesture.
    if (&drag->object() == &prop) continue;
    drag->SetEnabled(false);
    Rovo_TouchScriptManager::Instance->MultiManipulationGesture->SetEnabled(false);
  }
  for (const auto& pig : PigSystem_Generate::Current->Pigs()) pig->_transformGesture->SetEnabled(false);
}

void PigSystem_FingerController::UnLockTouchFinger() {
  // Lifting one of two fingers leaves a count of 1, and the lock stays.
  if (Touch::PressedCount() > 0) return;
  for (const auto& pig : PigSystem_Generate::Current->Pigs()) {
    // A pig that is eating stays undraggable even after the fingers have gone.
    if (!pig->IsIn(PigActorState::EAT)) pig->_transformGesture->SetEnabled(true);
  }
  for (const Ref<DragGesture>& drag : PigSystem_GameDirector::Current->PropGestures()) drag->SetEnabled(true);
  Rovo_TouchScriptManager::Instance->SingleFingerMoveGesture->SetEnabled(true);
  Rovo_TouchScriptManager::Instance->MultiManipulationGesture->SetEnabled(true);
  MainCameraLayer->hits_world_interface = true;
}

}  // namespace marl
