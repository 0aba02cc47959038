// Getting the sprite atlases ready before they are needed.
#pragma once

namespace marl {

// Decodes every atlas on a worker, so that a screen's first picture need not wait for it. An atlas that is asked for
// before its turn is decoded when it is first drawn, as without this call.
void DecodeAtlasesAhead();

}  // namespace marl
