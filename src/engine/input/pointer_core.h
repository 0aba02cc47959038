// The inside of the input folder: devices feed the pointer core, which feeds the gesture router.
#pragma once

#include "engine/input/gestures.h"

namespace marl {

struct PointerCore {
  struct NewPointer {
    Vec2 position;
    PointerHit hit;
    bool from_mouse = false;
  };
  struct Movement {
    int id;
    Vec2 position;
  };

  // Returns whether a pointer was handed over, and so has only just been pressed.
  static bool BeginFrame();
  // Each call is one event, however many pointers it names. Ids that are gone are passed over.
  static std::vector<int> Press(const std::vector<NewPointer>& pointers);
  static void Move(const std::vector<Movement>& movements);
  static void Release(const std::vector<int>& ids);
  // False when the wheel is not over the interface.
  static bool Scroll(Vec2 position, float notches);
};

class GestureRouter {
 public:
  static void Press(const Pointers& pointers);
  static void Move(const Pointers& pointers);
  static void Release(const Pointers& pointers);
  static void Lose(const Pointers& pointers);
  static void EndFrame();

  static void Claim(Gesture& winner);
  static bool IsBlocked(const Gesture& gesture);
  static void Withdraw(Gesture& gesture);
};

}  // namespace marl
