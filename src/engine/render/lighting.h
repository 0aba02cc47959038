// The light of the scene. It returns to these defaults whenever a scene is unloaded.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace marl {

struct Lighting {
  Vec3 to_sun{0.45f, 0.8f, -0.4f};  // shadows fall the other way
  Color sun_color = kWhite;         // tints all that is lit: this is what makes day and night

  // The shaded side of things, by the way it faces.
  Color ambient_sky{0.85f, 0.80f, 0.89f, 1};
  Color ambient_equator{0.80f, 0.74f, 0.84f, 1};
  Color ambient_ground{0.76f, 0.69f, 0.79f, 1};

  // Shadows are cast onto one level plane. An alpha of 0 turns them off.
  Color shadow_color{0.2f, 0.25f, 0.35f, 0.22f};
  float ground_height = 0;
};

Lighting& SceneLighting();

// Colours along 0..1, such as the sky's over a day: `Gradient{{{0, night}, {0.5f, noon}, {1, night}}}`.
struct Gradient {
  struct Key {
    float time;
    Color color;
  };

  Color Evaluate(float time) const;  // white without keys

  std::vector<Key> keys;  // in order of time
};

}  // namespace marl
