// The base of what can be touched on the map: it hears its own gestures, and leaves drags to the camera.
#pragma once

#include "engine/input/gestures.h"

namespace marl {

class MapTouchable : public Component {
 protected:
  Ref<TapGesture> Tap() const { return Get<TapGesture>(); }

 private:
  // The first two are called only for a single finger.
  virtual void OnPress() {}
  virtual void OnTap() {}
  virtual void OnRelease() {}
  virtual void OnDragStart() {}
  virtual bool KeepsDrag() const { return false; }

  void OnAttached() override;
};

namespace map {
Vec3 RandomInsideUnitSphere();
}

}  // namespace marl
