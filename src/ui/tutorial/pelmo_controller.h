// The guide as a 3D figure: filmed into a picture on a canvas, or standing in a scene.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace marl {

class PelmoController : public Component {
 public:
  // The values of the animator's parameter "type".
  enum Pose { kStanding, kWalking, kTapped };
  static constexpr int kPictureSize = 512;

  void StartWalking();
  // Faces the viewer at once; the handler follows half a second later.
  void StopWalking(Action handler = {});
  void TapPelmo();

  // Set by the layout. Without a `rowimage` nothing is filmed.
  Ref<Object> pelmo;
  Ref<Image> rowimage;
  Ref<Camera> PelmoCamera;

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetPose(Pose pose);
};

// Put it on a guide figure in a scene: it wears its festive clothes from the 1st to the 25th of December.
class Rovo_PelmoManager : public Component {
 public:
  void LoadPelmo();

  Ref<SkinnedMeshRenderer> PelmoSkinnedMeshRenderer;  // unset: the figure's first

 private:
  void Start() override { LoadPelmo(); }
};

// The figure, standing, with its poses and its festive clothes.
Object& SpawnGuide(Ref<Object> parent, Vec3 local_position = Vec3(0), float yaw = 0, float scale = 1);

// A square picture of the live figure, which answers taps.
Ref<PelmoController> BuildGuidePicture(Object& parent, const Placement& place);

}  // namespace marl
