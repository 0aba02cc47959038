/*
 * Routes an object's gestures to virtual handlers that subclasses override, and picks random
 * points inside a unit ball.
 */
#include "map/touch/map_touchable.h"

#include "engine/base/random.h"

namespace marl {

void MapTouchable::OnAttached() {
  const auto alone = [this](void (MapTouchable::*handler)()) {
    // The finger count is read when the gesture fires, so a second finger silences presses and
    // taps; releases skip this test.
    return [this, handler] {
      if (IsActiveAndEnabled() && Touch::Count() <= 1) (this->*handler)();
    };
  };
  object().Add<PressGesture>()->pressed.Add(this, alone(&MapTouchable::OnPress));
  object().Add<TapGesture>()->tapped.Add(this, alone(&MapTouchable::OnTap));

  const auto release = object().Add<ReleaseGesture>();
  release->released.Add(this, &MapTouchable::OnRelease);
  release->cancelled.Add(this, &MapTouchable::OnRelease);

  const auto drag = object().Add<DragGesture>();
  drag->began.Add(this, [this, drag] {
    if (!KeepsDrag()) drag->Cancel();
    OnDragStart();
  });
}

Vec3 map::RandomInsideUnitSphere() {
  while (true) {
    const Vec3 point{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    // Points in the cube's corners are drawn again: (0.9, 0.9, 0) gives 1.62.
    if (SqrMagnitude(point) <= 1) return point;
  }
}

}  // namespace marl
