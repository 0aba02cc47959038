/*
 * Draws a whole frame off screen, then copies it to the window if there is one. DrawScreen serves
 * both RenderFrame and CaptureScreen: it sorts the running cameras, hands each group that shares a
 * target to RenderCameras, and puts the overlays on top last. Textures come before the screen so
 * that its cameras can show this frame's pictures.
 */
#include "engine/render/render.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/platform/window.h"
#include "engine/render/camera_pass.h"
#include "engine/render/lighting.h"

namespace marl {
namespace {

constexpr float kOverlayDepth = 10000;  // room for cards that turn in 3D

bool smooth_edges = true;

// Keeps the order of equals without std::stable_sort, which this standard library cannot compile without a warning.
template <class T, class Key>
std::vector<T*> SortedBy(const std::vector<T*>& list, Key key) {
  // The list's first item is named only inside decltype, which is not evaluated, so an empty list
  // is fine.
  std::multimap<decltype(key(*list[0])), T*> by_key;
  for (T* item : list) by_key.emplace(key(*item), item);
  std::vector<T*> sorted;
  for (const auto& [unused, item] : by_key) sorted.push_back(item);
  return sorted;
}

void DrawOverlays() {
  std::vector<Drawable*> overlays = Drawable::Running();
  std::erase_if(overlays, [](const Drawable* drawable) { return !drawable->IsOverlay(); });
  const Vec2 size = Screen::Size();
  const DrawContext context{.view_projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kOverlayDepth, kOverlayDepth),
                            .viewport = {0, 0, size.x, size.y}};
  const auto order = [](const Drawable& drawable) { return std::pair(drawable.sorting_layer, drawable.sorting_order); };
  for (Drawable* overlay : SortedBy(overlays, order)) DrawCustom(*overlay, context);
}

RenderTexture& DrawScreen() {
  static RenderTexturePtr screen;
  if (!screen || screen->Size() != Screen::Size()) screen = RenderTexture::Create(Screen::Width(), Screen::Height());

  // False sorts before true, so cameras with a target come first, and within each kind the lower
  // depth.
  std::vector<Camera*> waiting =
      SortedBy(Camera::Running(), [](const Camera& camera) { return std::pair(!camera.target, camera.depth); });
  while (!waiting.empty() && waiting.front()->target) {
    const RenderTexturePtr target = waiting.front()->target;
    const auto shares_target = [&](const Camera* camera) { return camera->target == target; };
    // Cameras of one target must go in a single call, because RenderCameras may clear the target
    // at its start and would wipe an earlier camera's picture.
    std::vector<Camera*> group;
    std::ranges::copy_if(waiting, std::back_inserter(group), shares_target);
    std::erase_if(waiting, shares_target);
    RenderCameras(group, *target);
  }
  RenderCameras(waiting, *screen);
  DrawOverlays();
  return *screen;
}

}  // namespace

void RenderCameras(const std::vector<Camera*>& cameras, RenderTexture& target) {
  EnsureGl();
  Animator::FinishPoses();
  std::vector<CameraPass> passes;
  // Only meshes need multisampling; the cameras after the last that sees any are spared its cost.
  size_t smooth_passes = 0;
  for (Camera* camera : cameras) {
    // Holds the count up to the last camera with meshes: for meshes, none, meshes, none it ends at
    // 3.
    if (passes.emplace_back(*camera).HasMeshes() && smooth_edges) smooth_passes = passes.size();
  }
  target.BindTarget(smooth_passes > 0);
  const Camera* first = cameras.empty() ? nullptr : cameras.front();
  // The clear is left out when the first camera fills the whole target with its own colour.
  if (!first || first->clear != Camera::Clear::kColor || first->PixelRect().Size() != target.Size()) {
    ClearArea({0, 0, target.Size().x, target.Size().y}, first && first->target ? kClear : kBlack);
  }
  for (size_t done = 0; CameraPass & pass : passes) {
    const Lighting scene_light = SceneLighting();
    if (cameras[done]->own_light) SceneLighting() = {};
    pass.Draw();
    SceneLighting() = scene_light;
    // Later passes draw on the resolved picture. With no smooth passes this never matches, as the
    // count starts at 1.
    if (++done == smooth_passes) target.Resolve();
  }
}

void RenderFrame() {
  RenderTexture& screen = DrawScreen();
  if (!Window::IsOpen()) return glFinish();
  const glm::ivec2 size = Window::PixelSize();
  // This makes the screen texture the framebuffer to read from; the next line then redirects only
  // the drawing to the window, so the order matters.
  screen.BindTarget(false);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor left over from a camera would clip the copy too.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    Vec2(size) == screen.Size() ? GL_NEAREST : GL_LINEAR);
  Window::SwapBuffers();
}

Bitmap CaptureScreen() { return DrawScreen().Read(); }

void SetSmoothEdges(bool smooth) { smooth_edges = smooth; }

}  // namespace marl
