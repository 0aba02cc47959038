/*
 * Holds the one scene light, resets it when a scene unloads and at shutdown, and looks up gradient
 * colours.
 */
#include "engine/render/lighting.h"

#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

void ResetLighting() { SceneLighting() = {}; }

const int unload_listener = Scenes::Unloaded().Add(kForever, [](const std::string&) { ResetLighting(); });
const FrameHook shutdown_hook(Phase::kShutdown, ResetLighting);

}  // namespace

Lighting& SceneLighting() {
  static Lighting lighting;
  return lighting;
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // Finds the first key past the time. Outside the keys the nearest end's colour holds; between
  // keys at 0 and 0.5, a time of 0.25 mixes them equally.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->color;
  const Key& last = *std::prev(next);
  return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace marl
