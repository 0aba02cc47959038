// Keyed motion of the objects below an animator, found by their paths. Clips come from models or are built in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace marl {

struct ClipTrack {
  enum Property { kPosition, kRotation, kScale };

  Vec4 Sample(float time) const;

  std::string path;  // such as "Hips/Spine"; empty for the animator's own object
  Property property = kPosition;
  std::vector<float> times;
  std::vector<Vec4> values;  // local; a rotation is a quaternion's x, y, z, w
  bool stepped = false;
};

// Blends two values of a track.
Vec4 MixTrackValues(ClipTrack::Property property, Vec4 from, Vec4 to, float share);

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  struct Key {
    float time;
    Vec3 value;
  };

  // Each adds a track and lengthens the clip to its last key. Turn takes Euler degrees, of any size.
  AnimationClip& Move(std::string path, const std::vector<Key>& keys);
  AnimationClip& Turn(std::string path, const std::vector<Key>& keys);
  AnimationClip& Scale(std::string path, const std::vector<Key>& keys);

  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipEvent> events;
  std::vector<ClipTrack> tracks;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr MakeClip(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace marl
