// Sets of object layers, for cameras, rays and touches.
#pragma once

#include <cstdint>

namespace marl {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

constexpr LayerMask LayerBit(int layer) { return 1u << layer; }
constexpr bool HasLayer(LayerMask mask, int layer) { return mask & LayerBit(layer); }

}  // namespace marl
