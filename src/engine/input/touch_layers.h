// What touches can hit besides the interface. A scene has none of it until its layout adds these.
#pragma once

#include "engine/input/touch.h"

namespace marl {

// On a camera's object: touches hit the colliders, triggers too, that the camera looks at. Of several, the camera
// that is drawn last is asked first.
class CameraTouchLayer : public Component {
 public:
  LayerMask mask = kAllLayers;
  bool hits_world_interface = true;  // world-space canvases

  PointerHit HitTest(Vec2 position) const;
  static std::vector<CameraTouchLayer*> InHitOrder();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Its object is the target of every touch that hits nothing else. Gestures on it are scene-wide: they also get the
// pointers that hit colliders, after the gestures found there. The wheel and the right button always land here.
class FullscreenTouchLayer : public Component {
 public:
  static Ref<Object> Target();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// While enabled, touches pass through the colliders of its object and its descendants.
class Untouchable : public Copyable<Untouchable> {};

}  // namespace marl
