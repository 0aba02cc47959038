// The bow, on the camera rig: holding draws it, moving aims it, letting go shoots, and the rig follows the arrow.
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace marl {

// The animators of the bow and of the holder that carries it follow the integer parameter "State".
class BowAnimationController : public Component {
 public:
  enum State { kRest, kDrawing, kDrawn, kLetGo, kHeldDrawn };  // the holder's "drawn" is the last
  static constexpr char kDrawState[] = "draw";

  Ref<Animator> anim;
  void ChangeState(State state) { anim->SetInteger("State", state); }

 private:
  void OnAttached() override { anim = Get<Animator>(); }
};
using BowRootAnimationController = BowAnimationController;

class AImControl : public Component {
 public:
  static inline Ref<AImControl> Instance;

  // The state of the shot
  bool Press = false;    // a finger holds the bow
  bool Flying = false;   // from the shot until Reset
  bool Release = false;  // the arrow is being driven along `ray`
  Ray ray;
  float PrepareCountTime = 0;
  float ShootSpeed = 0;  // units a second, divided by the fixed step

  bool IsDrawn() const { return PrepareCountTime > PrepareMaxCountTime; }
  void ReleaseSuccessTime();
  void ReleaseFailTime();
  void Reset();

  // The rig's angles after a pan, kept within the field.
  static Vec3 Turned(Vec3 angles, Vec2 pan, float degrees_per_unit);

  // Set by the layout. The rig, the arrow and the bow rest where it puts them.
  float PrepareMaxCountTime = 0, NormalSpeed = 0, RainbowSpeed = 0;
  float PanSpeed = 200;  // degrees for a pixel of a screen 1080 high
  Vec3 ArrowOffset{0};
  Ref<Camera> mCamera;
  Ref<RigidBody> Arrow_rb;
  Ref<BowAnimationController> HuntBow;
  Ref<BowRootAnimationController> RootAnim;
  Ref<Object> Aim_UI, SpeedParticle, RenderObj, HintParticle;
  Ref<TwoFingerGesture> TwoFingerMoveGesture;

 private:
  struct RestPlace {
    Ref<Object> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void OnPressed(const Pointers& pointers);
  void OnReleased(const Pointers& pointers);
  void OnCancelled();
  void OnPan(const TwoFingerChange& change);
  void ArrowCountAndAnimControl();
  void ArrowShootEvent();
  void EnableAnimators(bool enabled);

  std::vector<RestPlace> rest_places_;
  int holding_pointer_ = -1;
};

}  // namespace marl
