// Base of components that draw themselves, such as canvases and particles. Cameras draw them among the transparent
// things: by sorting layer, then sorting order, then from far to near.
#pragma once

#include "engine/render/listed.h"
#include "engine/scene/object.h"

namespace marl {

class Camera;

struct DrawContext {
  Camera* camera = nullptr;  // null in the overlay pass, where world x and y are screen pixels
  Mat4 view_projection{1};
  Vec3 right = kRight, up = kUp;  // of the view, in the world
  Rect viewport;                  // in pixels of the target
};

class Drawable : public Component, public Listed<Drawable> {
 public:
  // Overlays are drawn after all cameras, and by none of them.
  virtual bool IsOverlay() const { return false; }
  virtual bool DrawsIn(const Camera& camera) const;  // by default: when the camera sees the object's layer
  virtual Vec3 SortPoint() const { return object().Position(); }

  // On entry: premultiplied blending; depth tested (except in overlays) but not written; no culling or stencil test;
  // the scissor is the viewport. Any of it may be changed. Shadows leave marks in the stencil's top bit.
  virtual void Draw(const DrawContext& context) = 0;

  int sorting_layer = 0, sorting_order = 0;
};

}  // namespace marl
