// Dresses scenery that is painted for summer in the colours of the season.
#pragma once

#include "engine/scene/object.h"

namespace marl::map {

bool IsSnowy();
Color LawnForSeason(Color summer);
// Leaves at or below `scenery` blossom in spring and turn in autumn; in winter they carry snow, and with `roofs`
// so does everything else that faces the sky. Lawns dry in autumn and lie under snow in winter.
void PaintForSeason(Object& scenery, bool roofs = false);

}  // namespace marl::map
