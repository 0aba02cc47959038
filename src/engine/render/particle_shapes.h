// The pictures that particles can have without a texture of their own. They are white, to be tinted.
#pragma once

#include "engine/render/texture.h"

namespace marl {

enum class ParticleShape { kDot, kGlow, kPuff, kStar, kSparkle, kHeart, kSquare, kRing, kPetal, kDrop, kLetterZ };

const TexturePtr& ParticleTexture(ParticleShape shape);

}  // namespace marl
