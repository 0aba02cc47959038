// Finds what a script names on the screen: an object, a visible text, or a point.
#pragma once

#include "engine/scene/object.h"
#include "tests/play/driver/driver.h"

namespace marl::drive {

struct Target {
  Ref<Object> object;  // unset for a point
  Rect rect;           // pixels from the bottom left
  bool on_canvas = false;
};

// The active objects that a name or the end of a path means, wherever they are.
std::vector<Ref<Object>> FindNamed(const std::string& path);
// Those of its meanings that are on the screen, covered or not.
std::vector<Target> FindVisible(const Word& word);
// A point at which a finger would reach one of them.
std::optional<Vec2> FindTouchable(const Word& word);

// Every control and collider on the screen, and whether a finger can reach one now, at its middle.
std::vector<Target> AllControls();
bool IsTouchable(const Target& target);
// A finger reaches it at each of the nine points that a tap tries: its middle, and 30 % of its width and height from
// there towards each side and corner. A cover over no more than the outer fifth of each side is not seen.
bool IsTouchableAllOver(const Target& target);

// These wait for their target, and fail with the reason.
Target AwaitVisible(Driver& driver, const Word& word);
// With `or_where_seen`, below 60 drawings a second, a target that something else has come to cover by the next drawing
// is touched where it was last seen, as a quick finger does; at 60 the finger sees every frame and waits.
Vec2 AwaitTouchable(Driver& driver, const Word& word, bool or_where_seen = false);

// The texts that an object and its descendants show, or with no object the whole screen; each on one line.
std::vector<std::string> VisibleTexts(const Ref<Object>& within = nullptr);
void PrintTree();

}  // namespace marl::drive
