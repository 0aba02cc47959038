// A wild pig: stands, walks or runs about the field, flees when another is hit, and spins when it is hit itself.
#pragma once

#include "datastore/records.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace marl {

class HuntPigController : public Component {
 public:
  enum Gait { kStanding, kRunning, kWalking, kGaitCount };  // the animator's "State"

  PigData pigdata;
  bool UsinSnail = false;
  Gait ran_value = kStanding;
  bool scared = false;
  Ref<Object> ShootTrans;  // the bone that carries an arrow

  // Takes the model as its body and begins to wander.
  void InitPigBorn(Object& model);
  void ChangeAnim();
  void BeScared();
  void FleeTo(Vec3 exit);
  void SetDownAt(Vec3 spot);

  // Whether a pig on its way somewhere, stopped or not, is there and walks on to a new spot.
  static bool PicksNewSpot(bool stopped, float distance, Gait gait, bool fleeing);

  // Set by the layout
  float WalkSpeed = 11.25f, RunSpeed = 22.5f, AnimOriSpeed = 1;
  Vec2 TimeRnage{0};
  float rot_speed = 300, speed = 0;  // of a hit pig
  Ref<NavAgent> m_nav;
  Ref<Object> hit_points;           // in the model's units
  std::vector<Ref<Object>> PosDir;  // its six children, each turned like an arrow that sticks there
  Event<> hit;

 private:
  void Update() override;
  void RandomMove(float move_speed);
  void ResetDestination();
  void CancelWalk() { m_nav->is_stopped = true; }
  bool NavCheckStop() const;
  void ShowGait(Gait gait) { anim_->SetInteger("State", gait); }

  Ref<Animator> anim_;
  float init_angular_speed_ = 0;
  bool fleeing_ = false;
};

}  // namespace marl
