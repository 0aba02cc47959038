/*
 * Enabled layers enter themselves in two lists, and the hit tests work from those. A camera layer
 * casts a ray through its own camera, while the fullscreen layer enabled last gives the target for
 * everything else.
 */
#include "engine/input/touch_layers.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace marl {
namespace {

std::vector<CameraTouchLayer*> camera_layers;
std::vector<FullscreenTouchLayer*> fullscreen_layers;

bool IsUntouchable(const Object* object) {
  if (!object) return false;
  const Ref<Untouchable> mark = object->Get<Untouchable>();
  // A mark that is disabled does not end the search, since an ancestor may still carry an enabled
  // one.
  return (mark && mark->IsEnabled()) || IsUntouchable(object->ParentOrNull());
}

}  // namespace

PointerHit CameraTouchLayer::HitTest(Vec2 position) const {
  const Ref<Camera> camera = Get<Camera>();
  if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(position)) return {};
  for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(position), Physics::kFar, mask)) {
    // An untouchable collider hides nothing: the loop goes on to the next hit.
    if (!IsUntouchable(hit.object.get())) return {.target = hit.object, .point = hit.point};
  }
  return {};
}

std::vector<CameraTouchLayer*> CameraTouchLayer::InHitOrder() {
  // Sorts a copy on each call, so a changed camera depth counts at once.
  std::vector<CameraTouchLayer*> layers = camera_layers;
  std::ranges::sort(layers, std::greater(), [](const CameraTouchLayer* layer) {
    const Ref<Camera> camera = layer->Get<Camera>();
    return camera ? camera->depth : 0;
  });
  return layers;
}

void CameraTouchLayer::OnEnable() { camera_layers.push_back(this); }
void CameraTouchLayer::OnDisable() { std::erase(camera_layers, this); }

Ref<Object> FullscreenTouchLayer::Target() {
  return fullscreen_layers.empty() ? nullptr : &fullscreen_layers.back()->object();
}

void FullscreenTouchLayer::OnEnable() { fullscreen_layers.push_back(this); }
void FullscreenTouchLayer::OnDisable() { std::erase(fullscreen_layers, this); }

}  // namespace marl
