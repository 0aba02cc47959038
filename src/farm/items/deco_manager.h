// The decorations: they can be carried about and tapped, pigs sit on them and food lies on them.
#pragma once

#include "content/settings/settings_records.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "farm/items/carried_prop.h"

namespace marl {

class Farm_PigController;

class Farm_DecoControl : public Farm_CarriedProp {
 public:
  struct Seat {
    Ref<Object> place;
    Ref<Farm_PigController> pig;
  };
  // What a tap plays, and what becomes of the animator's "IsWait".
  struct Reply {
    const char* state;
    std::optional<bool> is_wait;
  };

  int selfItemID = 0;
  DecoSetData record;
  void GetItemID(int item_no) { selfItemID = item_no; }
  void GetInteractive(bool seats_pigs) { record.Interactive = seats_pigs; }

  Ref<Animator> SelfAnimator;  // only when it answers taps
  Ref<NavAgent> obstacle;      // makes walking pigs steer round it
  Ref<Farm_PigController> GetPigOnDeco;
  Seat UmbrellaLeft, UmbrellaRight;
  Ref<Object> PigInPropsTruckPos;

  // Where a pig or a food that comes down at `wanted` ends up.
  Vec3 SeatFor(Vec3 wanted) const { return PigInPropsTruckPos ? PigInPropsTruckPos->Position() : wanted; }
  void Vacate(const Farm_PigController& pig);
  // Where it may stand on the farm or in the pasture; none when its record has no range for that area's level.
  std::optional<MinMaxData> MoveRange(bool in_pasture) const;
  // Stands it there, and saves that.
  void Place(Vec3 position);
  static Reply ReplyTo(const std::string& current_state, bool double_tap);

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override { LetGo(); }
  void Catch() override;
  void Lift() override;
  void LetGo() override;
  void Answer(bool double_tap);
};

class Farm_DecoManager : public Component {
 public:
  static inline Ref<Farm_DecoManager> Instance;
  Farm_DecoManager() { Instance = this; }

  std::vector<Ref<Farm_DecoControl>> GetDecoControl;

  void CreateDecoObject(int item_no);

 private:
  Vec3 GetCreatePosition(const Farm_DecoControl& deco) const;
};

}  // namespace marl
