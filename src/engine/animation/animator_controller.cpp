/*
 * Completes a controller's states and transitions, checks the state names they refer to and
 * freezes the result for sharing, so an animator can index the states it looks up without testing
 * for a miss.
 */
#include "engine/animation/animator_controller.h"

namespace marl {

AnimatorControllerPtr MakeController(AnimatorController controller) {
  const auto require = [&](const std::string& name) {
    if (std::ranges::find(controller.states, name, &AnimatorState::name) == controller.states.end()) {
      throw std::invalid_argument(fmt::format("the animator controller has no state '{}'", name));
    }
  };
  for (AnimatorState& state : controller.states) {
    if (state.clip.empty()) state.clip = state.name;
    if (!state.next.empty()) require(state.next);
    // Appended behind the given transitions, so those win when both fit, and earlier states win
    // over later ones.
    if (!state.when.parameter.empty()) controller.transitions.push_back({.to = state.name, .when = state.when});
  }
  for (const AnimatorTransition& transition : controller.transitions) {
    if (!transition.from.empty()) require(transition.from);
    require(transition.to);
  }
  return std::make_shared<const AnimatorController>(std::move(controller));
}

AnimatorControllerPtr MakeNumberedController(const std::string& parameter, std::vector<AnimatorState> states) {
  // Three states get the values 0, 1 and 2, replacing any condition they had.
  for (int number = 0; AnimatorState & state : states) state.when = {parameter, number++};
  return MakeController({.states = std::move(states)});
}

}  // namespace marl
