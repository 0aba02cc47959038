// Plays a score into samples.
#pragma once

#include <array>

#include "tools/bake/sound/score.h"

namespace marl::bake {

constexpr int kSampleRate = 44100;
using Recording = std::vector<std::array<float, 2>>;  // Left and right.

// A looping score comes out exactly as long as its bars, with its last notes ringing on into its
// first; any other ends when it has died away.
Recording Perform(const Score& score);

}  // namespace marl::bake
