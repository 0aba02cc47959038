// The states of a pig, their clips, and the colour effect of the few models that have one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace marl {

// The values of the animator's integer "State".
// clang-format off
enum class PigActorState {
  IDLE, WALK, RUN, EAT, UNCHI, SLEEP_IN, SLEEP, SLEEP_OUT, LOOK, ANGRY, NOTEAT, Grinding, Roll, Roll_1, Roll_2,
  TOUCH_IN, TOUCH, TOUCH_OUT, LONGTAP, SWIPING, SWIPEEND, PUSH, IMPACT_FRONT, IMPACT_RIGHT, IMPACT_LEFT, IMPACT_BACK,
  EATEND, LOOKIDLE, LOOKIDLEBACK
};
// clang-format on

std::string_view StateName(PigActorState state);
const char* ClipName(PigActorState state);
PigActorState StateOfClip(std::string_view clip);

struct PigSystem_AnimationEffect {
  using Materials = std::vector<MaterialPtr>;

  // Hands over the materials whose colour is animated (none for an ordinary model) and the body's mesh.
  static void GetPigAllRender(const std::vector<Ref<Renderer>>& pigRend, const std::string& pigName,
                              const std::function<void(Materials)>& getSpecialMaterial,
                              const std::function<void(Ref<SkinnedMeshRenderer>)>& skinnedMeshRenderer = {});
  // `state` "start" fades to the model's dark colour, any other to its light one. The fade ends with `pigObj`.
  static void SetPigAnimationColor(const Materials& material, const std::string& name, float time,
                                   const std::string& state, Ref<Object> pigObj = nullptr);
  static void DeleteColorAnimation(const Material& material);
};

}  // namespace marl
