/*
 * Sizes canvases to the screen or their camera, flattens their object trees into lists of
 * elements, and uses those lists for drawing, hit tests and reports of what is visible. Before
 * each draw phase a hook fits the root canvases and then lays them out. A view pairs a projection
 * with a viewport; the collector walks the tree under it, carrying transform, inherited state and
 * clip downwards. The resulting order is back to front, so drawing reads it forwards and the hit
 * test backwards. Space, camera and reference size are taken from the root canvas, also for nested
 * ones.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/paint_gl.h"
#include "engine/canvas/text.h"
#include "engine/canvas/touch_router.h"

namespace marl {
namespace {

constexpr float kOverlayDepth = 100000;
constexpr float kSeam = 0.01f;  // Keeps rounding from opening a gap between neighbours.
// Just above 1/255, so what falls below it would hardly change an eight-bit colour.
constexpr float kUnseenAlpha = 0.004f;

std::vector<Canvas*> RunningCanvases() {
  std::vector<Canvas*> canvases;
  for (Drawable* drawable : Drawable::Running()) {
    if (auto* canvas = dynamic_cast<Canvas*>(drawable)) canvases.push_back(canvas);
  }
  return canvases;
}

const FrameHook layout_hook(Phase::kBeforeDraw, [] {
  for (Canvas* canvas : RunningCanvases()) {
    // Nested canvases are skipped because only a root follows the screen. Fitting comes first,
    // since layout works from the size it sets.
    if (&canvas->Root() != canvas) continue;
    canvas->Fit();
    Guarded("layout", [&] { UpdateLayout(canvas->object()); });
  }
});

Rect WholeScreen() { return RectBetween(Vec2(0), Screen::Size()); }

// Where the ray through a pixel meets the element's plane.
std::optional<Vec2> Unproject(const Mat4& to_clip, const Rect& viewport, Vec2 pixel) {
  const Vec2 ndc = (pixel - viewport.Min()) / viewport.Size() * 2.f - 1.f;
  // A local point (x, y, 0) lands on the pixel when its clip x and y equal ndc times its clip w.
  // Gathering terms gives x * row(0) + y * row(1) = -row(3), two equations for two unknowns.
  // Column 2 drops out because z is 0.
  const auto row = [&](int column) { return glm::dvec2(Vec2(to_clip[column]) - ndc * to_clip[column].w); };
  const glm::dmat2 plane(row(0), row(1));
  // The plane is seen edge-on or is scaled to nothing, so no single point answers to the pixel.
  if (std::abs(glm::determinant(plane)) < 1e-18) return std::nullopt;
  const Vec2 local = glm::inverse(plane) * -row(3);
  // With w at or below zero the point lies behind the viewer, though the equations still have a
  // solution.
  return (to_clip * Vec4(local, 0, 1)).w > 0 ? std::optional(local) : std::nullopt;
}

std::optional<Canvas::View> ViewOf(const Object& element) {
  const Ref<Canvas> canvas = element.GetInParents<Canvas>();
  return canvas ? canvas->OwnView() : std::nullopt;
}

// Walks one canvas's tree depth first, adding a parent before its children and siblings in their
// order, which makes later elements the nearer ones. It holds references to the canvas and the
// view, so both must outlive it.
class Collector {
 public:
  Collector(const Canvas& canvas, const Canvas::View& view, bool as_drawn)
      : canvas_(canvas), view_(view), as_drawn_(as_drawn) {}

  // State and clip come by value, so changes made here reach the children but not the siblings.
  void Visit(Object& object, const Mat4& to_clip, CanvasState state, Painter::Clip clip) {
    Canvas::Element element{.object = &object, .to_clip = to_clip, .clip = clip};
    const Mask* mask = nullptr;
    bool has_rect = false, has_control = false;
    // The scale is not inherited through the state: the parent's is already in `to_clip`, and
    // keeping it would apply it twice.
    state.scale = 1;
    for (const auto& component : object.Components()) {
      if (!component->IsEnabled()) {
        // A disabled canvas hides its whole branch, while any other disabled component is merely
        // ignored.
        if (dynamic_cast<const Canvas*>(component.get())) return;
      } else if (const auto* rect = dynamic_cast<const RectTransform*>(component.get())) {
        element.rect = rect->LocalRect();
        has_rect = true;
      } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        element.graphic = graphic;
      } else if (const auto* effect = dynamic_cast<const CanvasEffect*>(component.get())) {
        effect->Affect(state);
        has_control |= dynamic_cast<const PointerReceiver*>(effect) != nullptr;
      } else if (const auto* found = dynamic_cast<const Mask*>(component.get())) {
        mask = found;
      } else if (component.get() != &canvas_ && dynamic_cast<const Canvas*>(component.get())) {
        // An enabled nested canvas is left out with its branch, because it collects and draws its
        // own elements.
        return;
      }
    }
    // Scales about the middle of the rect: with a centre at 100 and a scale of 0.9, the offset is
    // 10 and 10 + 0.9 * 100 is 100 again.
    if (as_drawn_ && state.scale != 1)
      element.to_clip *= ComposeMatrix({element.rect.Center() * (1 - state.scale), 0}, kNoRotation, Vec3(state.scale));
    element.state = state;
    // An inherited refusal wins over everything. After that a graphic's explicit setting decides,
    // and failing that a control on the object or a solid graphic.
    element.takes_taps =
        state.takes_taps &&
        (element.graphic ? element.graphic->takes_taps.value_or(has_control || element.graphic->IsSolid())
                         : has_control);
    if (has_rect) elements.push_back(element);
    // The mask's own element was added above with the clip from outside, so a mask cuts only its
    // descendants.
    if (mask && !Narrow(clip, *mask, element)) return;

    for (int i = 0; i < object.ChildCount(); ++i) {
      Object& child = object.Child(i);
      if (!child.ActiveSelf()) continue;
      Visit(child, element.to_clip * ComposeMatrix(child.LocalPosition(), child.LocalRotation(), child.LocalScale()),
            state, clip);
    }
  }

  std::vector<Canvas::Element> elements;

 private:
  // False when nothing is left.
  bool Narrow(Painter::Clip& clip, const Mask& mask, const Canvas::Element& element) const {
    const Rect window = Inset(element.rect, mask.inset);
    const std::optional<Rect> pixels = Painter::Project(window, element.to_clip, view_.viewport);
    if (!pixels || IsEmpty(window)) return false;
    clip.bounds = Intersection(clip.bounds, *pixels);
    if (mask.radius > 0) {
      clip.rounded = *pixels;
      // Converts the radius to pixels by the drawn height: 20 in a window 100 high that shows 50
      // pixels high becomes 10. It is capped at half the shorter side. An inner rounded mask
      // replaces the outer one's rounding, but the outer bounds still cut.
      clip.radius = std::min({mask.radius * pixels->height / window.height, pixels->width / 2, pixels->height / 2});
    }
    return !IsEmpty(clip.bounds);
  }

  const Canvas& canvas_;
  const Canvas::View& view_;
  bool as_drawn_;
};

}  // namespace

void Canvas::OnAttached() {
  InstallTouchRouter();
  if (object().layer == 0) object().layer = kUiLayer;
  RectOf(*this);
  Fit();
}

Canvas& Canvas::Root() {
  // The search starts at the parent, or the canvas would find itself.
  const Ref<Canvas> outer = object().ParentOrNull() ? object().ParentOrNull()->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

const Canvas& Canvas::Root() const { return const_cast<Canvas*>(this)->Root(); }

Ref<Camera> Canvas::ViewingCamera() const {
  const Canvas& root = Root();
  return root.space == Space::kScreen ? nullptr : root.camera ? root.camera : Camera::Main();
}

bool Canvas::IsOverlay() const { return Root().space != Space::kWorld && !ViewingCamera(); }

bool Canvas::DrawsIn(const Camera& viewer) const {
  return viewer.SeesLayer(object().layer) && (Root().space == Space::kWorld || ViewingCamera() == &viewer);
}

Rect Canvas::PixelArea() const {
  const Ref<Camera> viewer = ViewingCamera();
  return viewer ? viewer->PixelRect() : WholeScreen();
}

float Canvas::PixelsPerUnit() const {
  if (Root().space == Space::kWorld) return 1;
  // The smaller ratio lets the whole reference fit. At least one pixel is assumed, so that an area
  // of no size cannot give a scale of zero.
  const Vec2 ratio = glm::max(PixelArea().Size(), 1.f) / Root().reference_size;
  return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
  if (space == Space::kWorld || &Root() != this) return;
  const Rect area = PixelArea();
  const float pixels = PixelsPerUnit();
  // With the default sizes a 2400 by 1080 screen gives one pixel per unit and a width cut to 2340,
  // leaving bars of 30 pixels at each side. The inner max keeps the clamp's limits in order when
  // `max_width` is below the reference.
  const Vec2 size(std::clamp(area.width / pixels, reference_size.x, std::max(reference_size.x, max_width)),
                  reference_size.y);
  if (RectOf(*this).Size() != size) RectOf(*this).Place({.size = size});

  Vec3 position(area.Center(), 0), scale(pixels);
  Quat rotation = kNoRotation;
  if (const Ref<Camera> viewer = ViewingCamera()) {
    // Stays a little beyond the near plane, which would otherwise cut the canvas away.
    const float distance = std::max(plane_distance, viewer->near_clip * 1.05f);
    position = viewer->object().Position() + viewer->object().Forward() * distance;
    rotation = viewer->object().Rotation();
    // Turns pixels into world units at that distance: a view 2 units high on 1080 pixels gives
    // about 0.00185 per pixel.
    scale *= viewer->ViewSizeAt(distance).y / std::max(area.height, 1.f);
  }
  // Position and rotation are set in world terms but scale locally, so the parent's scale is
  // divided out.
  if (const Object* parent = object().ParentOrNull()) scale /= parent->WorldScale();
  if (object().Position() != position || object().Rotation() != rotation || object().LocalScale() != scale)
    object().SetPosition(position).SetRotation(rotation).SetLocalScale(scale);
}

std::optional<Canvas::View> Canvas::OwnView() const {
  if (const Ref<Camera> viewer = ViewingCamera()) return View{viewer->ViewProjection(), viewer->PixelRect(), viewer};
  if (!IsOverlay()) return std::nullopt;
  return View{glm::orthoLH_NO(0.f, Screen::Size().x, 0.f, Screen::Size().y, -kOverlayDepth, kOverlayDepth),
              WholeScreen()};
}

std::vector<Canvas::Element> Canvas::Elements(const View& view, bool as_drawn) const {
  CanvasState state;
  // The walk begins at this canvas, so fades on objects above it have to be gathered first. Masks
  // above it are not.
  for (const Object* above = object().ParentOrNull(); above; above = above->ParentOrNull()) {
    if (const auto group = above->Get<FadeGroup>(); group && group->IsEnabled()) group->Affect(state);
  }
  Painter::Clip clip{.bounds = view.viewport};
  if (const Canvas& root = Root(); root.space != Space::kWorld) {
    // Nothing shows in the bars. The extra pixel is for rounding.
    const auto area =
        Painter::Project(RectOf(root).LocalRect(), view.view_projection * root.object().WorldMatrix(), view.viewport);
    if (area) clip.bounds = Intersection(clip.bounds, Inset(*area, -1));
  }
  Collector collector(*this, view, as_drawn);
  collector.Visit(object(), view.view_projection * object().WorldMatrix(), state, clip);
  return std::move(collector.elements);
}

std::vector<Canvas*> Canvas::OnScreen() {
  // Sorts by camera depth, layer, order and then nearness; equal keys keep the order in which they
  // were added. Overlays have infinite depth and so come last, on top.
  std::multimap<std::tuple<float, int, int, float>, Canvas*> sorted;
  for (Canvas* canvas : RunningCanvases()) {
    float depth = INFINITY, nearness = 0;
    if (!canvas->IsOverlay()) {
      const Ref<Camera> viewer = canvas->ViewingCamera();
      if (!viewer || viewer->target || !viewer->IsActiveAndEnabled() || !canvas->DrawsIn(*viewer)) continue;
      depth = viewer->depth;
      // Negated so that farther canvases come first: distances 10 and 4 sort as -10 and -4.
      nearness = -glm::distance(viewer->object().Position(), canvas->SortPoint());
    }
    sorted.emplace(std::tuple(depth, canvas->sorting_layer, canvas->sorting_order, nearness), canvas);
  }
  std::vector<Canvas*> canvases;
  for (const auto& [key, canvas] : sorted) canvases.push_back(canvas);
  return canvases;
}

void Canvas::Draw(const DrawContext& context) {
  // A capture may come in the middle of a frame, before this frame's layout.
  Root().Fit();
  UpdateLayout(object());

  // One painter serves all canvases, so a call must finish before the next begins.
  static Painter painter;
  painter.Begin(context.viewport);
  // Built from the context and not from OwnView, because several cameras may draw the same world
  // canvas.
  const View view{context.view_projection, context.viewport, context.camera};
  for (const Element& element : Elements(view, true)) {
    if (!element.graphic) continue;
    const Color tint = element.state.tint * element.graphic->Tint();
    if (tint.a < kUnseenAlpha) continue;
    painter.SetElement(element.to_clip, tint, element.state.greyness, element.clip);
    element.graphic->Paint(painter, element.rect);
  }
  DrawBatches(painter);
}

std::optional<Vec2> ScreenToLocal(const Object& element, Vec2 screen_point) {
  const auto view = ViewOf(element);
  return view ? Unproject(view->view_projection * element.WorldMatrix(), view->viewport, screen_point) : std::nullopt;
}

std::optional<Vec2> LocalToScreen(const Object& element, Vec2 local_point) {
  const auto view = ViewOf(element);
  const auto dot = view ? Painter::Project({local_point.x, local_point.y, 0, 0},
                                           view->view_projection * element.WorldMatrix(), view->viewport)
                        : std::nullopt;
  return dot ? std::optional(dot->Min()) : std::nullopt;
}

std::optional<Rect> ScreenRect(Object& element) {
  const auto view = ViewOf(element);
  return view ? Painter::Project(RectOf(element).LocalRect(), view->view_projection * element.WorldMatrix(),
                                 view->viewport)
              : std::nullopt;
}

void MoveToScreenPoint(Object& element, Vec2 screen_point) {
  // Solved in the parent's plane, since a local position is measured there. The element needs a
  // parent; when no point is found it stays where it is.
  if (const auto point = ScreenToLocal(*element.Parent(), screen_point))
    element.SetLocalPosition({*point, element.LocalPosition().z});
}

Ref<Object> HitTestCanvases(Vec2 screen_point, LayerMask world_layers) {
  const std::vector<Canvas*> canvases = Canvas::OnScreen();
  for (auto at = canvases.rbegin(); at != canvases.rend(); ++at) {
    Canvas& canvas = **at;
    if (!canvas.takes_taps ||
        (canvas.Root().space == Canvas::Space::kWorld && !HasLayer(world_layers, canvas.object().layer)))
      continue;
    // The screen or camera may have changed since the last frame's fit.
    canvas.Root().Fit();
    // OnScreen lists only overlays and canvases with a viewing camera, so a view exists here.
    const Canvas::View view = *canvas.OwnView();
    // The pressed scale is left out, so a control that shrinks under a finger keeps its full area
    // for touches.
    const std::vector<Canvas::Element> elements = canvas.Elements(view, false);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
      if (!element->takes_taps || !element->clip.bounds.Contains(screen_point)) continue;
      const auto point = Unproject(element->to_clip, view.viewport, screen_point);
      // The rect is widened by the seam so that a touch on the edge between neighbours cannot fall
      // through. The first element that takes taps ends the search, even when it is no control,
      // and so shields what lies behind it.
      if (point && Inset(element->rect, -kSeam).Contains(*point)) return element->object;
    }
  }
  return nullptr;
}

std::vector<VisibleElement> VisibleElements() {
  std::vector<VisibleElement> visible;
  for (const Canvas* canvas : Canvas::OnScreen()) {
    const Canvas::View view = *canvas->OwnView();
    for (const Canvas::Element& element : canvas->Elements(view, false)) {
      const Rect rect = Intersection(Painter::Project(element.rect, element.to_clip, view.viewport).value_or(Rect{}),
                                     element.clip.bounds);
      if (IsEmpty(rect) || element.state.tint.a < kUnseenAlpha) continue;
      const auto* text = dynamic_cast<const Text*>(element.graphic);
      // A text whose own colour is invisible is still listed, but with an empty string. The test
      // above looks only at the inherited tint.
      const bool shows_text = text && text->color.a >= kUnseenAlpha;
      visible.push_back({element.object, rect, shows_text ? text->PlainText() : "", shows_text && text->Overflows()});
    }
  }
  return visible;
}

}  // namespace marl
