// The root of a tree of interface elements: sizes it to the screen, draws it, and finds what a touch hits.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/layers.h"

namespace marl {

// A canvas inside another one only gives its branch a sorting layer and order of its own, and lifts it out of masks.
class Canvas : public Copyable<Canvas, Drawable> {
 public:
  enum class Space {
    kScreen,  // Above everything; its world coordinates are screen pixels.
    kCamera,  // Fills a camera's view (or texture), at `plane_distance` in front of it; nearer objects hide it.
    kWorld,   // Placed, sized and scaled by hand; drawn by every camera that sees its layer.
  };
  explicit Canvas(Space space = Space::kScreen) : space(space) {}

  Space space;
  Ref<Camera> camera;  // Unset: the main camera. Without one, a camera canvas acts as a screen canvas.
  float plane_distance = 1;
  bool takes_taps = true;

  // The canvas is as high as the reference and from its width up to `max_width` wide; beyond that there are bars.
  Vec2 reference_size{1920, 1080};
  float max_width = 2340;

  Canvas& Root();
  const Canvas& Root() const;
  float PixelsPerUnit() const;  // 1 for a world canvas.
  // Follows the screen and the camera now. It does so by itself in every frame.
  void Fit();

  // ---- For drawing, touches and the play driver.
  struct View {
    Mat4 view_projection{1};
    Rect viewport;
    Ref<Camera> camera;  // Unset for a screen canvas.
  };
  std::optional<View> OwnView() const;

  struct Element {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Rect rect;
    Mat4 to_clip{1};
    CanvasState state;
    Painter::Clip clip;
    bool takes_taps = false;
  };
  // The active elements, back to front. `as_drawn` includes the dip of pressed controls.
  std::vector<Element> Elements(const View& view, bool as_drawn) const;
  // The running canvases that end up on the screen, back to front.
  static std::vector<Canvas*> OnScreen();

  bool IsOverlay() const override;
  bool DrawsIn(const Camera& viewer) const override;
  Vec3 SortPoint() const override { return Root().object().Position(); }
  void Draw(const DrawContext& context) override;

 private:
  void OnAttached() override;
  void OnCopied(const CopyMap& map) override { map.Relink(camera); }
  Ref<Camera> ViewingCamera() const;
  Rect PixelArea() const;
};

// ---- Between the screen (pixels, y from the bottom) and elements. None for an object that no view shows.
std::optional<Vec2> ScreenToLocal(const Object& element, Vec2 screen_point);
std::optional<Vec2> LocalToScreen(const Object& element, Vec2 local_point = Vec2(0));
std::optional<Rect> ScreenRect(Object& element);
// Moves an element's pivot to a point of the screen: under a finger, or over something in the world.
void MoveToScreenPoint(Object& element, Vec2 screen_point);

// The topmost element that takes a touch there.
Ref<Object> HitTestCanvases(Vec2 screen_point, LayerMask world_layers = kAllLayers);

struct VisibleElement {
  Ref<Object> object;
  Rect rect;         // Pixels; only what masks and the screen leave of it.
  std::string text;  // Without tags; empty unless it shows a Text.
  bool text_overflows = false;
};
// What is active, not faded out and on the screen, back to front. It may be covered: ask the hit test.
std::vector<VisibleElement> VisibleElements();

}  // namespace marl
