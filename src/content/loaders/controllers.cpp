/*
 * Defines the state machines for animated content and matches loaded clips to them. Each
 * controller is a function-local static, built on first use and then shared by its users, so no
 * caller should alter one. PutClipsOverController reads the states of the controller an animator
 * already has, which is why the controller must be set before the clips.
 */
#include "content/loaders/controllers.h"

namespace marl {
namespace {

// Plays through, then returns to idle by itself.
AnimatorState Once(std::string name) { return {.name = std::move(name), .next = "idle"}; }

// The list carries no numbers of its own, so a state's place in it decides its number, and moving
// or inserting an entry shifts those after it. For example, "roll_2" follows "roll_1" here, but
// follows "touch_out" in the viewers' list.
AnimatorControllerPtr FarmPig() {
  // clang-format off
  static const auto controller = MakeNumberedController("State", {
      {"idle"}, {"walk"}, {"run"}, {"eat"}, Once("unchi"),
      {.name = "sleep_in", .next = "sleep"}, {"sleep"}, Once("sleep_out"),
      Once("look"), Once("angry"), Once("not eat"), Once("grinding"), Once("roll"), Once("roll_1"), Once("roll_2"),
      {.name = "touch_in", .next = "touch", .plays_out = true}, {"touch"}, Once("touch_out"),
      {"long tap"}, {"swiping"}, Once("swipe end"),
      Once("push"), Once("impact_front"), Once("impact_right"), Once("impact_left"), Once("impact_back"),
      Once("eat end"), {"look idle"}, Once("look idle back")});
  // clang-format on
  return controller;
}

// The viewers step through the three-part sequences by the clips' lengths, so those parts hold their last pose.
AnimatorControllerPtr ViewerPig() {
  // clang-format off
  static const auto controller = MakeNumberedController("State", {
      {"idle"}, {"walk"}, {"run"}, {"eat"}, Once("unchi"),
      {"sleep_in"}, {"sleep"}, {"sleep_out"},
      Once("look"), Once("angry"), Once("not eat"), Once("grinding"), Once("roll"), Once("roll_1"),
      {"touch_in"}, {"touch"}, {"touch_out"}, Once("roll_2"),
      {"long tap"}, {"swiping"}, {"swipe end"}, Once("eat end"), {"look idle"}});
  // clang-format on
  return controller;
}

}  // namespace

// Scene names are compared exactly, and any name not listed gets the farm's controller. Code that
// sets "State" must use the numbering of its scene: "run" is second in the hunt but third on the
// farm.
AnimatorControllerPtr PigController(const std::string& scene_name) {
  static const auto hunt = MakeNumberedController("State", {{"idle"}, {"run"}, {"walk"}});
  static const auto map = MakeNumberedController("State", {{"idle"}, {"walk"}, {"look idle"}});
  if (scene_name == "HuntPlayScene") return hunt;
  if (scene_name == "MapScene") return map;
  if (scene_name == "BookScene" || scene_name == "CheckFBXScene") return ViewerPig();
  return FarmPig();
}

AnimatorControllerPtr AirconController() {
  static const auto controller = MakeController({.states = {{"blow"}}});
  return controller;
}

// The last three states bring no clips of their own. They reuse "Interactive" or "Interactive_1",
// and two of them play at 1.5 times the speed.
AnimatorControllerPtr InteractiveController() {
  // Taps start these states by name. A tap during one of them leads on to a livelier one.
  static const auto controller =
      MakeController({.states = {{"idle"},
                                 Once("Interactive"),
                                 Once("Interactive_1"),
                                 {.name = "Interactive_2", .next = "idle", .clip = "Interactive"},
                                 {.name = "Interactive_3", .next = "idle", .clip = "Interactive", .speed = 1.5f},
                                 {.name = "Interactive_4", .next = "idle", .clip = "Interactive_1", .speed = 1.5f}}});
  return controller;
}

AnimatorControllerPtr TruckController() {
  // No transition joins "drive" and "reverse", so a change of direction passes through "parked":
  // isStart has to become false before isBack can lead anywhere.
  static const auto controller = MakeController({.states = {{"parked"}, {"drive"}, {"reverse"}},
                                                 .transitions = {{"parked", "drive", {"isStart"}},
                                                                 {"parked", "reverse", {"isBack"}},
                                                                 {"drive", "parked", {"isStart", false}},
                                                                 {"reverse", "parked", {"isBack", false}}}});
  return controller;
}

AnimatorControllerPtr SpaceshipController() {
  static const auto controller = MakeController({.states = {{"hover"}}});
  return controller;
}

void PutClipsOverController(Animator& animator, const std::vector<ClipPtr>& clips) {
  std::vector<ClipPtr> played;
  for (const AnimatorState& state : animator.Controller()->states) {
    const auto clip = std::ranges::find(clips, state.clip, &AnimationClip::name);
    // One entry is added for each state, even when its clip was not in the list, so that entries
    // and states stay aligned. A missing clip is looked up among those the animator has. With
    // InteractiveController the list has six entries, and the fourth and fifth are both the
    // "Interactive" clip.
    played.push_back(clip != clips.end() ? *clip : animator.FindClip(state.clip));
  }
  animator.SetClips(std::move(played));
}

}  // namespace marl
