// The shows with which a few kinds of pig leave the shipping stage.
#pragma once

#include "engine/scene/object.h"

namespace marl {

// The stage lies along the overlay's own Z, and the road at this X.
namespace shipment_stage {
inline constexpr float kRoadX = 0.84f, kStartZ = 85.4f, kShowZ = 92, kHorizonZ = 160;
}

class ShipmentAnimationManager : public Component {
 public:
  enum class PigTypes { None, ObjectShowHide, UFO, Lightning, Tornado };

  static PigTypes TypeOfKind(int bType);

  // Whether the truck stops at kShowZ for PlayAnimationManager. Otherwise ControlObject accompanies an ordinary run.
  bool StopsTruck() const { return SeleteTypes > PigTypes::ObjectShowHide; }
  // Ends when the pig is out of sight.
  Task<> PlayAnimationManager(Ref<Object> pig, Ref<Object> truck);
  void ResetAnimation() { Destroy(object()); }

  // Set by the layout; each type has only its own objects.
  PigTypes SeleteTypes = PigTypes::None;
  Ref<Object> UFOObj, UFOLight, UFOLeaveObj;
  Ref<Object> LightningGreyFogMain, LightningObjcet, DustDirtyMain;
  Ref<Object> Cyclone;
  Ref<Object> ControlObject;

 private:
  Task<> PlaySaucer(Ref<Object> pig);
  Task<> PlayThunderstorm(Ref<Object> truck);
  Task<> PlayWhirlwind(Ref<Object> truck);
};

Ref<ShipmentAnimationManager> BuildShipmentAnimation(Object& stage, ShipmentAnimationManager::PigTypes type);

}  // namespace marl
