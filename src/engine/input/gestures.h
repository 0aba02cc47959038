// Gesture recognisers. A pointer goes to the enabled ones on the object that it hit, on that object's ancestors and,
// unless it hit the interface, on the FullscreenTouchLayer's object; innermost first.
//
// A tap, long press or drag that is recognised claims its pointer: the other taps and long presses, from its own
// object outwards, fail, and the other drags wait. The remaining kinds only watch.
#pragma once

#include "engine/input/touch.h"

namespace marl {

class Gesture : public Component {
 public:
  // Neither claims pointers nor gives way to a claim.
  bool shares_pointers = false;

  // Lets go of its pointers without a word, as disabling does. A drag further out then takes over.
  void Cancel();
  const Pointers& ActivePointers() const { return pointers_; }

 protected:
  bool Claim();  // false when the losers' listeners disabled or destroyed this one
  bool IsBlocked() const;

 private:
  friend class GestureRouter;

  // ActivePointers includes the pointers that OnPress is about, and no longer the one that OnRelease is about.
  virtual void OnPress(const Pointer& pointer) {}
  virtual void OnMove() {}
  virtual void OnRelease(const Pointer& pointer) {}
  virtual void OnLost() {}                         // its pointers were cancelled
  virtual void OnOutbid(const Gesture& winner) {}  // another gesture claimed one of them
  virtual void OnFrame() {}                        // while it has pointers or IsWaiting
  virtual void Reset() {}
  virtual bool IsWaiting() const { return false; }
  void OnDisable() override { Cancel(); }
  void OnCopied(const CopyMap& map) override { Cancel(); }

  Pointers pointers_;
};

class PressGesture : public Copyable<PressGesture, Gesture> {
 public:
  Event<> pressed;  // the first pointer came down
  Event<> cancelled;

 private:
  void OnPress(const Pointer& pointer) override;
  void OnLost() override { cancelled(); }
};

class ReleaseGesture : public Copyable<ReleaseGesture, Gesture> {
 public:
  Event<> released;  // the last pointer was lifted, wherever it had gone
  Event<> cancelled;

 private:
  void OnRelease(const Pointer& pointer) override;
  void OnLost() override { cancelled(); }
};

// One finger, down and up in one place.
class TapGesture : public Copyable<TapGesture, Gesture> {
 public:
  explicit TapGesture(int taps = 1) : taps_required(taps) {}

  int taps_required;
  float interval = 0.3f;            // the longest pause between taps
  Ref<TapGesture> require_to_fail;  // a double tap: this one fires only once that one cannot
  Event<> tapped;

  Vec2 ScreenPosition() const { return position_; }

 private:
  void OnPress(const Pointer& pointer) override;
  void OnMove() override;
  void OnRelease(const Pointer& pointer) override;
  void OnLost() override { Reset(); }
  void OnOutbid(const Gesture& winner) override;
  void OnFrame() override;
  void Reset() override;
  bool IsWaiting() const override { return taps_ > 0 || held_back_; }
  void OnCopied(const CopyMap& map) override;
  void Fail();

  Vec2 position_{0};
  double released_at_ = 0;
  int taps_ = 0, times_recognised_ = 0, rival_recognised_ = 0;
  bool possible_ = false, held_back_ = false;
};

// One finger resting in one place.
class LongPressGesture : public Copyable<LongPressGesture, Gesture> {
 public:
  explicit LongPressGesture(float hold_seconds = 0.5f) : seconds(hold_seconds) {}

  float seconds;
  Event<> began;  // followed by one of the next two
  Event<> long_pressed;
  Event<> failed;

 private:
  void OnPress(const Pointer& pointer) override;
  void OnMove() override;
  void OnRelease(const Pointer& pointer) override { Fail(); }
  void OnLost() override { Fail(); }
  void OnOutbid(const Gesture& winner) override { Fail(); }
  void OnFrame() override;
  void Reset() override { possible_ = false; }
  void Fail();

  // Touch::Now() of the frame that played the press: the hold is timed from the press itself. A control's hold adds
  // up whole frames instead, from the frame before the press (Selectable::pressed_at_).
  double pressed_at_ = 0;
  bool possible_ = false;
};

// A finger lifted while moving fast.
class FlickGesture : public Copyable<FlickGesture, Gesture> {
 public:
  float seconds = 0.1f;     // how much of the end of the movement counts
  float min_distance = 30;  // pixels of a screen 1080 high
  bool horizontal_only = false;
  Event<Vec2> flicked;  // the movement in that time

 private:
  void OnPress(const Pointer& pointer) override { Reset(); }
  void OnMove() override;
  void OnRelease(const Pointer& pointer) override;
  void Reset() override { moves_.clear(); }
  void ForgetOldMoves();

  std::vector<std::pair<double, Vec2>> moves_;
};

// One finger moving. It moves no object itself, and rests while a second finger is on it.
class DragGesture : public Copyable<DragGesture, Gesture> {
 public:
  Event<> began;
  Event<Vec2> moved;  // pixels since the last time; first raised right after `began`
  Event<> ended;

  bool IsDragging() const { return dragging_; }

 private:
  void OnMove() override;
  void OnRelease(const Pointer& pointer) override;
  void OnLost() override;
  void Reset() override;

  Vec2 unreported_{0};
  bool dragging_ = false;
};

struct TwoFingerChange {
  Vec2 delta{0};       // of the point between the fingers, in pixels
  float rotation = 0;  // degrees, anticlockwise
  float scale = 1;     // new distance / old distance
};

class TwoFingerGesture : public Copyable<TwoFingerGesture, Gesture> {
 public:
  // For aiming: moving the mouse with the left button held counts too, though it stays one pointer.
  bool follows_held_mouse = false;
  Event<const TwoFingerChange&> transformed;

 private:
  void OnMove() override;
};

}  // namespace marl
