// Hands a painter's batches to OpenGL.
#pragma once

#include "engine/canvas/painter.h"

namespace marl {

// Expects the state that a Drawable is called in.
void DrawBatches(const Painter& painter);

}  // namespace marl
