// The plain truck, fence and flower beds that farm, square and map share, and dressing them in the player's adornments.
#pragma once

#include "content/loaders/adornment_system.h"

namespace marl {

// An object "Truck", 3.5 long, 1.6 wide and 1.9 high, with its nose at -X. Its animator takes "isStart" and "isBack".
struct TruckParts {
  Ref<Object> root;
  Ref<Animator> animator;
  Ref<Object> lights;     // hidden
  Ref<Object> exhaust;    // hidden; puffs while shown
  Ref<Object> pig_place;  // "PigPos", the sixth child: the middle of the bed's floor
};
TruckParts BuildTruck(Ref<Object> parent, Vec3 local_position = Vec3(0), float scale = 1);

// An object "Fence" through these corners (x, z), with a post on each. It is 0.8 high at scale 1.
struct FenceOptions {
  bool closed = false;
  float scale = 1;     // of the pieces; the corners stay where they are
  int gate_side = -1;  // this side, counted from 0, has a gate in its middle
};
Object& BuildFence(Ref<Object> parent, const std::vector<Vec2>& corners, FenceOptions options = {});

// Room for a flower bed 1.3 wide, seen from -Z. It stays hidden until the player has one.
Object& BuildFlowerBed(Ref<Object> parent, Vec3 local_position, float scale = 1);

// Dresses every slot at or below `root`, hidden ones too, in the fence, truck and flowers that are switched on, and
// lights their lamps. Call BatchStatic only afterwards.
void DressAdornments(Object& root);

}  // namespace marl
