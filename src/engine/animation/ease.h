// Eases and keyed curves: how progress from 0 to 1 is bent.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace marl {

// clang-format off
enum class Ease {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
  kDefault = kOutQuad
};
// clang-format on

float Evaluate(Ease ease, float t);

// A smooth curve through keys, constant outside them: `Curve{{0, 0}, {0.7f, 1.08f}, {1, 1}}`.
class Curve {
 public:
  struct Key {
    float time, value;
    std::optional<float> slope;  // by default from its neighbours, and level at a peak
  };

  Curve() : Curve{{0, 0}, {1, 1}} {}
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float Evaluate(float time) const;

 private:
  float Slope(size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace marl
