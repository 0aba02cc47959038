/*
 * Keeps the duck's idle animation changing at random intervals until stop_changeanim is set, and
 * starts the delivery that ends with its beak empty.
 */
#include "map/decor/kamo_controller.h"

#include "engine/base/random.h"
#include "map/map_game_direction.h"

namespace marl {

void KamoController::KamoAnimatorControl() {
  if (stop_changeanim) return;
  StopAllRoutines();
  SetState(Random().Pick(RandomAry));
  DelaySeconds(static_cast<float>(Random().Range(3, 6)), [this] { KamoAnimatorControl(); });
}

void KamoController::SendNews() {
  Map_GameDirection::Instance->SendNewspaper([paper = KamoBeakNewspaper] { paper->SetActive(false); });
}

}  // namespace marl
