// Makes the canvases the first layer that touches meet, and turns pointers into the events of their controls.
#pragma once

namespace marl {

void InstallTouchRouter();

}  // namespace marl
