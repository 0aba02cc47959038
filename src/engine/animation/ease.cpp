/*
 * Maps progress through named eases and through curves of keys. An ease is worked out from the
 * "in" form of its family, mirrored for "out" and halved and joined for "in-out". A curve runs a
 * cubic between neighbouring keys, with slopes given or taken from the keys around them.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace marl {
namespace {

// Four arcs of one parabola that meet at 1, each with a higher low point than the one before.
float OutBounce(float t) {
  const auto arc = [t](float centre, float height) { return 7.5625f * (t - centre) * (t - centre) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The "in" form of each family, in the order of Ease.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned exactly, since some families miss them: the exponential gives 2 to the
  // power -10 at 0.
  if (ease == Ease::kLinear || t <= 0 || t >= 1) return Clamp01(t);
  // Depends on the enum's order of three forms per family: kInOutCubic is 9, so index 8 gives
  // family 2 and form 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Curve::Slope(size_t index) const {
  // At either end the key stands in for its missing neighbour, which leaves the slope towards the
  // other side.
  const Key &key = keys_[index], &before = keys_[index > 0 ? index - 1 : 0];
  const Key& after = keys_[std::min(index + 1, keys_.size() - 1)];
  if (key.slope) return *key.slope;
  if ((key.value - before.value) * (after.value - key.value) < 0) return 0;
  return (after.value - before.value) / (after.time - before.time);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key &a = keys_[i - 1], &b = keys_[i];
    if (time >= b.time) continue;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    // Slopes are per unit of time, so span scales them to t. It is above zero here, as time lies
    // before b and not before a.
    return u * u * ((1 + 2 * t) * a.value + t * span * Slope(i - 1)) +
           t * t * ((3 - 2 * t) * b.value - u * span * Slope(i));
  }
  return keys_.back().value;
}

}  // namespace marl
