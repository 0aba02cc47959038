/*
 * Builds keyed tracks and samples them. Move, Scale and Turn convert their keys to four-component
 * values through AddTrack, which also stretches the clip's length. Sampling finds the keys around
 * a time and blends them with MixTrackValues, which poses also use to mix layers.
 */
#include "engine/animation/clip.h"

namespace marl {
namespace {

constexpr float kDegreesBetweenKeys = 30;

template <class Convert>
AnimationClip& AddTrack(AnimationClip& clip, ClipTrack track, const std::vector<AnimationClip::Key>& keys,
                        Convert convert) {
  // Keys must come in rising time, as Sample searches them by halves.
  for (const auto& [time, value] : keys) {
    track.times.push_back(time);
    track.values.push_back(convert(value));
    clip.length = std::max(clip.length, time);
  }
  // A track without keys is left out, because Sample reads the first value unchecked.
  if (!keys.empty()) clip.tracks.push_back(std::move(track));
  return clip;
}

Vec4 Padded(Vec3 value) { return {value, 0}; }

}  // namespace

Vec4 MixTrackValues(ClipTrack::Property property, Vec4 from, Vec4 to, float share) {
  if (property != ClipTrack::kRotation) return glm::mix(from, to, share);
  // A quaternion and its negative are the same rotation, so the nearer one is used; the mix is
  // shorter than one and needs normalizing.
  return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

Vec4 ClipTrack::Sample(float time) const {
  // With keys at 0, 1 and 2, time 1 gives next 2 and a share of 0, which is the middle key.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size() || stepped) return values[next - 1];
  return MixTrackValues(property, values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
}

AnimationClip& AnimationClip::Move(std::string path, const std::vector<Key>& keys) {
  return AddTrack(*this, {std::move(path), ClipTrack::kPosition}, keys, Padded);
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Key>& keys) {
  return AddTrack(*this, {std::move(path), ClipTrack::kScale}, keys, Padded);
}

AnimationClip& AnimationClip::Turn(std::string path, const std::vector<Key>& keys) {
  // Quaternions take the short way round, so wide turns are cut into narrow ones.
  std::vector<Key> fine;
  for (const Key& key : keys) {
    const Key last = fine.empty() ? key : fine.back();
    // A turn of 90 degrees becomes 4 steps of 22.5. The first key is compared with itself and
    // gives one step, the key itself.
    const int steps = 1 + static_cast<int>(glm::distance(last.value, key.value) / kDegreesBetweenKeys);
    for (int step = 1; step <= steps; ++step) {
      const float share = static_cast<float>(step) / steps;
      fine.push_back({Lerp(last.time, key.time, share), Lerp(last.value, key.value, share)});
    }
  }
  return AddTrack(*this, {std::move(path), ClipTrack::kRotation}, fine, [](Vec3 degrees) {
    const Quat rotation = Euler(degrees);
    return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
  });
}

}  // namespace marl
