// The measures and layers that the farm and the square share.
#pragma once

#include <algorithm>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace marl {

// The local height of a pig that stands on the ground.
inline constexpr float kPigGroundY = -0.006007075f;

namespace pig_layer {
inline constexpr int kDefault = 0;     // also a held pig and placed food
inline constexpr int kFence = 2;       // never touched
inline constexpr int kSeeThrough = 3;  // scenery that fades before the camera, and the volume that fades it
inline constexpr int kPig = 10;
inline constexpr int kInHand = 11;  // drawn again, above the bars, by the food camera
inline constexpr int kPreview = 14;
inline constexpr int kDecoration = 20;

inline constexpr LayerMask kTouchable = LayerBit(kDefault) | LayerBit(kPig) | LayerBit(kInHand) | LayerBit(kDecoration);
}  // namespace pig_layer

// A rectangle on the ground.
struct MinMaxData {
  float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;

  float ClampX(float x) const { return std::clamp(x, MinX, MaxX); }
  float ClampZ(float z) const { return std::clamp(z, MinZ, MaxZ); }
  Vec3 Clamp(Vec3 point) const { return {ClampX(point.x), point.y, ClampZ(point.z)}; }
  bool Contains(Vec3 point) const { return Clamp(point) == point; }
  MinMaxData Grown(float margin) const { return {MinX - margin, MaxX + margin, MinZ - margin, MaxZ + margin}; }
  Vec3 Center(float y = 0) const { return {(MinX + MaxX) / 2, y, (MinZ + MaxZ) / 2}; }
  Vec3 Size(float height = 0) const { return {MaxX - MinX, height, MaxZ - MinZ}; }
  // Corner 0 has the least x and the greatest z; corner 1 lies opposite.
  Vec3 Corner(int number) const { return number == 0 ? Vec3(MinX, 0, MaxZ) : Vec3(MaxX, 0, MinZ); }
  Vec3 RandomPoint(float y) const;
};

// Placing objects, and the point at which a dragged one hangs.
struct Farm_SetObjectTransform {
  static void SetNewTransform(class Object& obj, Vec3 pos);
  static void SetNewTransform(Object& obj, Vec3 pos, Vec3 rot);
  static void SetNewTransform(Object& obj, Vec3 pos, Vec3 rot, Vec3 sca);
  // From where a ray hits, 1/distance of the way back to its origin, at the height `yAxis`.
  static Vec3 SetMoveObjectXZAxisRayPosition(Vec3 ray, Vec3 hit, float xAxisDistance, float zAxisDistance,
                                             float yAxis) {
    return {hit.x - (hit.x - ray.x) / xAxisDistance, yAxis, hit.z - (hit.z - ray.z) / zAxisDistance};
  }
};

}  // namespace marl
