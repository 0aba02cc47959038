/*
 * Supplies the default day-and-night gradients, each made from five colours spread over seven
 * fixed hours.
 */
#include "pigs/weather.h"

namespace marl {
namespace {

// Colours for the night, the dawn, the day, the golden hour and the dusk.
Gradient OverADay(uint32_t night, uint32_t dawn, uint32_t day, uint32_t golden, uint32_t dusk) {
  Gradient gradient;
  // Day stands at both 8 and 15 and so holds steady between them, and night stands at both ends.
  // Hour 6 becomes the key 6 / 24 = 0.25.
  for (const auto& [hour, color] :
       {std::pair(4, night), {6, dawn}, {8, day}, {15, day}, {17, golden}, {18, dusk}, {20, night}}) {
    gradient.keys.push_back({static_cast<float>(hour) / 24, Rgb(color)});
  }
  return gradient;
}

}  // namespace

// ShipmentGradient copies SkyGradient, which works only because SkyGradient is declared earlier in
// the class and is therefore built first.
Rovo_WeatherManager::Rovo_WeatherManager(SceneTypes scene)
    : CurrentSceneTypes(scene),
      DayNightGradient(OverADay(0x9fadf0, 0xf7dfdc, 0xffffff, 0xffeccb, 0xf3bfae)),
      SkyGradient(OverADay(0x27326e, 0xf9cdc4, 0x9fdcf5, 0xbfe0e6, 0xf5a583)),
      HorizonGradient(OverADay(0x4b5299, 0xffe6c2, 0xfff3d6, 0xffe3a8, 0xffcf8a)),
      CloudGradient(OverADay(0x6671b3, 0xffeee8, 0xffffff, 0xfff5e0, 0xffd9c4)),
      MountainGradient(OverADay(0x7fa9b5, 0xb4cfc4, 0xa5d8bd, 0xb2d4ab, 0xb8b8b0)),
      ShipmentGradient(SkyGradient) {}

}  // namespace marl
