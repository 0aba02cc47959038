// The window of a pig card in which the kind's model stands: a drag turns it, and each tap plays its next animation.
#pragma once

#include "content/loaders/pig_animation.h"
#include "engine/canvas/graphic.h"

namespace marl {

// Knows whether a pointer is down on its object.
class PigBeClick : public Component {
 public:
  bool isFliping = false;

 private:
  void Awake() override;
};

class PigImageControl : public Component {
 public:
  static constexpr int kModelLayer = 23;

  void ShowModel(int kind);
  void RemoveModel();
  void ResetRotation() { go->SetLocalRotation(angle); }

  // Set by the layout. The component sits on the window's image.
  Ref<Object> studio;  // the camera and the pivot; active only while a model shows
  Ref<Object> go;      // the pivot, at the model's middle
  Quat angle = kNoRotation;
  float model_radius = 1;   // larger models are shrunk to it
  float flip_rate = 0.45f;  // degrees for each pixel dragged on a screen 1080 high
  Color PressColor{0.99f, 0.99f, 0.99f, 1};

 private:
  void Awake() override;
  void Turn(Vec2 pixels);
  void TapGestureEvent();
  void LoopAnimation();
  void PlayWayOut();
  void NextLoopAnimation();
  bool TimeLoopPart();
  void Tint(float seconds, const char* state);
  bool DarkensWhenLooking() const;
  bool DarkensWhenAsleep() const;

  Ref<Object> model_;
  Ref<Animator> anim;
  Ref<Rovo_LoadingAssetBundleFBXAnimation> animationControl;
  std::vector<MaterialPtr> SpecialMaterial;
  int aniNum = -1;
  float animationTime = 0;
};

}  // namespace marl
