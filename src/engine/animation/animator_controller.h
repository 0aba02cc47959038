// The states of an animator and the ways between them. It names clips but holds none, so one controller serves
// every model.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marl {

// Holds while a parameter has a value. Booleans and triggers are 1 when set: `{"isStart"}`, `{"IsWait", false}`.
struct AnimatorCondition {
  std::string parameter;
  int value = 1;
};

struct AnimatorState {
  std::string name;
  AnimatorCondition when;  // enters this state from any other
  std::string next;        // makes it a one-shot, which goes there by itself when its clip ends
  bool plays_out = false;  // a call for `next` waits until the clip ends; other states still interrupt
  std::string clip;        // the state's name unless given
  float speed = 1;
  std::optional<bool> loop;  // the clip decides unless given
};

struct AnimatorTransition {
  std::string from, to;  // an empty `from` means any other state
  AnimatorCondition when;
  bool at_end = false;  // only once the clip has played through
  std::optional<float> fade;
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // it starts in the first
  std::vector<AnimatorTransition> transitions;
  float fade = 0.15f;  // seconds of cross-fade
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Throws when a state is named that does not exist.
AnimatorControllerPtr MakeController(AnimatorController controller);
// The same, with each state entered when the integer `parameter` equals its place in the list.
AnimatorControllerPtr MakeNumberedController(const std::string& parameter, std::vector<AnimatorState> states);

}  // namespace marl
