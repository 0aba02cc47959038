// Walks its object over a NavSurface, round holes and other agents. It starts each frame from wherever the object
// is, so tweens, bodies and code may move the object too. Every call is harmless while disabled or off the surface.
#pragma once

#include "engine/navigation/nav_surface.h"

namespace marl {

class NavAgent : public Copyable<NavAgent> {
 public:
  explicit NavAgent(std::string type = "") : agent_type(std::move(type)) {}

  // Every field may be changed at any time.
  std::string agent_type;
  float speed = 3.5f, acceleration = 8;
  float angular_speed = 360;    // degrees a second
  float stopping_distance = 0;  // it comes to rest a little inside this
  float base_offset = 0;        // height of the object above the surface
  float snap_distance = 3;      // further than this from its surface it is off it, and is left alone
  float radius = 0.5f;          // towards other agents; 0 avoids none
  int avoidance_priority = 50;  // it makes way for agents with the same or a lower number
  float avoidance_time = 0.5f;  // how far it looks ahead
  bool update_position = true;  // false: stands where it is put, and keeps its destination
  bool update_rotation = true;
  bool is_stopped = false;  // brakes and keeps its destination

  // Heads for the nearest reachable point; the path is ready at once. False when disabled or off the surface.
  // Disabling forgets the destination and clears is_stopped.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const;  // its own position when it has none
  void ResetPath();
  bool Warp(Vec3 point);  // also resets the path; returns IsOnNavMesh

  bool IsOnNavMesh();
  bool HasPath() const { return !corners_.empty(); }  // false again once it has arrived
  float RemainingDistance() const;                    // along the path
  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }

 private:
  friend struct NavCrowd;
  void OnEnable() override;
  void OnDisable() override;
  void OnCopied(const CopyMap& map) override { Forget(); }

  void Forget();
  bool Locate();
  void Step(float seconds);
  Vec3 WantedVelocity(float distance_left) const;
  Vec3 Avoid(Vec3 wanted) const;
  void Place();

  std::shared_ptr<const NavMesh> mesh_;  // null while off the surface
  std::string located_type_;
  int located_generation_ = -1;
  Vec3 position_{0};  // on the surface
  Vec3 seen_at_{0};   // where the object was last found or put
  Vec3 velocity_{0};
  std::optional<Vec3> destination_;
  std::vector<Vec3> corners_;
};

}  // namespace marl
