/*
 * Draws random ground points and places objects in their parent's space; the shorter overloads
 * leave the rotation or scale they are not given as it was.
 */
#include "pigs/pig_space.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace marl {

// Draws x and z separately; `y` passes through unchanged.
Vec3 MinMaxData::RandomPoint(float y) const {
  const float x = Random().Range(MinX, MaxX);
  return {x, y, Random().Range(MinZ, MaxZ)};
}

void Farm_SetObjectTransform::SetNewTransform(Object& obj, Vec3 pos) { obj.SetLocalPosition(pos); }

void Farm_SetObjectTransform::SetNewTransform(Object& obj, Vec3 pos, Vec3 rot) {
  obj.SetLocalPosition(pos).SetLocalEuler(rot);
}

void Farm_SetObjectTransform::SetNewTransform(Object& obj, Vec3 pos, Vec3 rot, Vec3 sca) {
  obj.SetLocalPosition(pos).SetLocalEuler(rot).SetLocalScale(sca);
}

}  // namespace marl
