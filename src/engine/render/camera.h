// A view of the scene, drawn to the screen or into a texture. It looks along its object's +Z.
#pragma once

#include <optional>

#include "engine/render/listed.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace marl {

// The six planes around what a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection);
  bool Touches(const Bounds& bounds) const;

 private:
  Vec4 planes_[6];
};

class Camera : public Copyable<Camera>, public Listed<Camera> {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";
  enum class Clear { kColor, kDepth };  // kDepth draws over what earlier cameras drew

  // The oldest running camera whose object has the main tag; unset when there is none.
  static Ref<Camera> Main();
  // A new root object with a main camera.
  static Ref<Camera> CreateMain(Vec3 position, Vec3 look_at, std::string name = "Main Camera");

  // Screen points are pixels from the bottom left, viewport points run 0..1; z is the distance along the view.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  // Rays start on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
  Ray ViewportPointToRay(Vec2 point) const;

  Rect PixelRect() const;
  float Aspect() const;
  Vec2 ViewSizeAt(float distance) const;  // in world units
  Mat4 ViewProjection() const;
  bool SeesLayer(int layer) const { return HasLayer(culling_mask, layer); }
  bool Sees(const Bounds& bounds) const { return Frustum(ViewProjection()).Touches(bounds); }

  // Both draw at once, also with a disabled camera. Render needs a target.
  void Render();
  Bitmap Capture(int width, int height);

  // Lens
  bool orthographic = false;
  float field_of_view = 60;     // vertical, in degrees
  float orthographic_size = 5;  // half the height shown
  float near_clip = 0.3f, far_clip = 1000;

  // What it draws, and where
  LayerMask culling_mask = kAllLayers;
  float depth = 0;  // lower is drawn first
  Rect viewport{0, 0, 1, 1};
  RenderTexturePtr target;  // unset: the screen
  Clear clear = Clear::kColor;
  Color background = Rgb(0x9fdcf5);
  std::optional<Color> horizon;  // when set, the background runs into this colour at the horizon
  bool shadows = true;
  bool own_light = false;   // lit by plain daylight, whatever the scene's lighting: for portraits
  float outline_scale = 1;  // close-ups look better with more
};

}  // namespace marl
