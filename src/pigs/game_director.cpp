/*
 * Applies one level's enlargement to the scene, and passes on requests for the main music and for
 * the camera of carried items.
 */
#include "pigs/game_director.h"

#include "pigs/camera_controller.h"
#include "ui/sound/bgm_controller.h"

namespace marl {

void ExpansionData::Apply() const {
  // Hiding comes first, so an object in both lists ends up shown.
  for (const Ref<Object>& hidden : ExpansionLevelDisableControl) hidden->SetActive(false);
  for (const Ref<Object>& shown : ExpansionLevelEnableControl) shown->SetActive(true);
  for (const Move& move : moves) {
    if (move.Pos) move.MoveObject->SetLocalPosition(*move.Pos);
    if (move.Rot) move.MoveObject->SetLocalEuler(*move.Rot);
    if (move.Size) move.MoveObject->SetLocalScale(*move.Size);
  }
  for (const auto& [surface, area] : surfaces) {
    surface->size = area.Size();
    surface->center = area.Center(kPigGroundY);
    // Built last, when objects are switched and moved and the bounds are set, so that it works on
    // the enlarged layout.
    surface->Build();
  }
}

void PigSystem_GameDirector::StartMainBGM() {
  if (BGMController::instance) BGMController::instance->ChangeBGM(BGMController::kMainTrack);
}

void PigSystem_GameDirector::ItemInHand(bool carried) {
  Rovo_CameraController::Instance->FoodCam->object().SetActive(carried);
}

}  // namespace marl
