// Letterboxes its camera to the shapes that the game is laid out for, 16:9 to 19.5:9.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class CameraCrop : public Component {
 public:
  static constexpr float RangeMin = 16 / 9.f, RangeMax = 19.5f / 9;

  // The width and height of the visible part, as fractions of the screen.
  static inline Vec2 test{1, 1};

  void UpdateCrop();

 private:
  void Awake() override;
};

}  // namespace marl
