// Draws frames: the cameras that have a texture, then those of the screen, then the overlays.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace marl {

class Camera;

// Draws the scene as it stands, at the screen's size, and shows it if there is a window. Without one it returns
// when the picture is finished, so it can be timed.
void RenderFrame();
// Draws the scene as it stands and returns the picture.
Bitmap CaptureScreen();

// Multisampling; on by default. Turning it off saves a third of the frame on a software renderer.
void SetSmoothEdges(bool smooth);

// Draws these cameras, in this order, into one target.
void RenderCameras(const std::vector<Camera*>& cameras, RenderTexture& target);

}  // namespace marl
