// Sets of object layers, for cameras, rays and touches.
#pragma once

#include <cstdint>

namespace marl {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr int kUiLayer = 5;  // a canvas puts itself there unless it has been given another layer

constexpr LayerMask LayerBit(int layer) { return 1u << layer; }
constexpr bool HasLayer(LayerMask mask, int layer) { return mask & LayerBit(layer); }

}  // namespace marl
