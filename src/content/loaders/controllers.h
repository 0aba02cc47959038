// The animator controllers of everything that comes from the bundles. docs/loaders.md lists their states.
#pragma once

#include "engine/animation/animator.h"

namespace marl {

// The pigs' controller in a scene; the integer "State" picks a state, by numbers that differ between scenes.
AnimatorControllerPtr PigController(const std::string& scene_name);

AnimatorControllerPtr AirconController();
AnimatorControllerPtr InteractiveController();  // decorations and sunflowers
AnimatorControllerPtr TruckController();
AnimatorControllerPtr SpaceshipController();

// Gives an animator the clips that its controller's states play, in the order of those states.
void PutClipsOverController(Animator& animator, const std::vector<ClipPtr>& clips);

}  // namespace marl
