// "MapScene", and what the rest of the game asks of it.
#pragma once

#include "engine/base/math.h"
#include "ui/upcalls.h"

namespace marl {

void BuildMapScene();

// The point that puts a tutorial's spotlight, with its own offset, on a building.
Vec3 MapTapAreaPosition(ui::MapBuilding building);

}  // namespace marl
