// Pointers (fingers, or the mouse standing in for them), what they hit, and the events that everyone may hear.
#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace marl {

// A pointer that has moved further than this many pixels of a screen 1080 high from its press is dragging, not tapping.
inline constexpr float kTouchSlop = 10;

struct PointerHit {
  Ref<Object> target;  // unset when nothing was hit
  Vec3 point{0};       // in the world; only for a collider
  bool on_interface = false;
};

// Positions are in pixels, y from the bottom.
struct Pointer {
  int id = 0;  // new for every press
  Vec2 position{0}, previous_position{0}, press_position{0};
  double press_time = 0;  // Touch::Now()
  PointerHit press;       // what it came down on
  bool pressed = true;
  bool from_mouse = false;

  Vec2 Delta() const { return position - previous_position; }
  bool HasLeftSlop() const { return Screen::ToReferencePixels(glm::distance(position, press_position)) > kTouchSlop; }
};
using Pointers = std::vector<Pointer>;
using PointersEvent = Event<const Pointers&>;

struct Touch {
  // Each passes the pointers concerned, never none. The interface hears first, then gestures, then these.
  static PointersEvent& Pressed();
  static PointersEvent& Updated();
  static PointersEvent& Released();
  static PointersEvent& Cancelled();  // the window was minimised, or the pointer is being handed over

  // Oldest first. While its release is being reported a pointer is still listed, but no longer counts as pressed.
  static const Pointers& All();
  static int Count() { return static_cast<int>(All().size()); }
  static int PressedCount();
  static Vec2 PrimaryPosition();  // of the oldest pointer, else where the last one was

  // What a press there would hit: the interface, then each CameraTouchLayer, then the FullscreenTouchLayer.
  static PointerHit HitTest(Vec2 position);

  // The input's own time of this frame, in seconds: the time up to which its events were played. Gestures count
  // their holds and pauses by it, so that they last as long on a machine that falls behind real time.
  static double Now();
  // The input's time of the frame before: what this frame plays happened after it, unless it was held back. A
  // control counts its hold from here, so that the slice in which the press came counts whole, however long it is.
  static double FrameStart();

  // Next frame the pointer is cancelled and pressed again, under the same id, on `target`.
  static void HandOver(int pointer_id, Object& target);
  static void CancelAll();
};

// How the canvas joins in. There is one.
class InterfaceLayer {
 public:
  static InterfaceLayer* Install(InterfaceLayer* layer);  // returns the one before

  // The topmost element that takes touches. Of world-space canvases, only those on `world_layers` count.
  virtual Ref<Object> HitTest(Vec2 position, LayerMask world_layers) = 0;

  // Called for every pointer, whatever it hit.
  virtual void OnPressed(const Pointer& pointer) {}
  virtual void OnMoved(const Pointer& pointer) {}
  virtual void OnReleased(const Pointer& pointer) {}
  virtual void OnCancelled(const Pointer& pointer) {}
  // The wheel turned over `target`; positive is away from the player. Over the interface it never pinches.
  virtual void OnWheel(Object& target, float notches) {}

 protected:
  ~InterfaceLayer() = default;
};

}  // namespace marl
