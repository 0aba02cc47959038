/*
 * Moves every enabled agent over its navigation mesh. The frame hook goes through the list of
 * agents; each finds its mesh and its point there, plans anew, turns the distance left into a
 * speed, bends it round neighbours, slides along the mesh and places the object. The object's
 * position is compared with seen_at_ to notice when something else has moved it. Step and Place
 * use mesh_ unchecked, so Locate must have returned true before them.
 */
#include "engine/navigation/nav_agent.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/navigation/nav_mesh.h"

namespace marl {
namespace {

// Callers test "nearer than the stopping distance", so resting exactly on it would never count as arriving.
constexpr float kStoppingShare = 0.9f;
// In world units: what is left of a path below the first counts as arrived, and a corner within
// the second counts as passed.
constexpr float kCloseEnough = 1e-3f, kCornerReach = 0.02f;
constexpr float kBrakingShare = 0.7f;  // of the acceleration; the rest is kept for steering
constexpr float kLeastTurningSpeed = 0.05f;
constexpr int kMostNeighbours = 8;

std::vector<NavAgent*> agents;

}  // namespace

struct NavCrowd {
  // No game code runs in here, so the list cannot change meanwhile.
  static void Update() {
    for (NavAgent* agent : agents) {
      // Locate runs even when no time passes, but Step divides by the seconds and must not get 0.
      if (agent->Locate() && Time::Delta() > 0) agent->Step(Time::Delta());
    }
  }
  static inline const FrameHook hook{Phase::kAgents, Update};
};

void NavAgent::OnEnable() { agents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(agents, this);
  Forget();
}

void NavAgent::Forget() {
  ResetPath();
  velocity_ = Vec3(0);
  is_stopped = false;
  mesh_.reset();
  // Generations count up from 0, so -1 matches none and the next Locate has to search again.
  located_generation_ = -1;
}

bool NavAgent::Locate() {
  if (!IsActiveAndEnabled()) return false;
  const Vec3 here = object().Position();
  // The search is skipped while object, surfaces and type are unchanged. A failed search is
  // remembered too, as a null mesh.
  if (here == seen_at_ && located_generation_ == NavSurface::Generation() && located_type_ == agent_type) {
    return mesh_ != nullptr;
  }
  seen_at_ = here;
  located_generation_ = NavSurface::Generation();
  located_type_ = agent_type;
  mesh_ = NavSurface::NearestMesh(agent_type, here);
  if (mesh_) position_ = mesh_->Nearest(here);
  // Measured from where the object would rest, not from the ground. With base_offset 1 and
  // snap_distance 3, an object 1 above the surface is 0 away, and one 5 above it is 4 away and so
  // off it.
  if (mesh_ && glm::distance(here, position_ + mesh_->Up() * base_offset) > snap_distance) mesh_.reset();
  if (!mesh_) {
    // The destination stays, so the walk resumes once the object is back on a surface.
    corners_.clear();
    velocity_ = Vec3(0);
  }
  return mesh_ != nullptr;
}

bool NavAgent::IsOnNavMesh() { return Locate(); }

bool NavAgent::SetDestination(Vec3 point) {
  if (!Locate()) return false;
  corners_ = mesh_->FindPath(position_, point);
  // FindPath returns at least one corner, so back() is valid. What is kept is the point that can
  // be reached, not the one asked for.
  destination_ = corners_.back();
  return true;
}

Vec3 NavAgent::Destination() const { return destination_.value_or(object().Position()); }

void NavAgent::ResetPath() {
  destination_.reset();
  corners_.clear();
}

bool NavAgent::Warp(Vec3 point) {
  ResetPath();
  velocity_ = Vec3(0);
  object().SetPosition(point);
  if (!Locate()) return false;
  Place();
  return true;
}

float NavAgent::RemainingDistance() const {
  if (corners_.empty()) return destination_ ? glm::distance(position_, *destination_) : 0;
  float distance = 0;
  Vec3 from = position_;
  // The corners leave out the start, so the first leg begins at position_. Standing at 0 with
  // corners at 3 and 7 on a line, this adds 3 and 4.
  for (Vec3 corner : corners_) distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

void NavAgent::Step(float seconds) {
  // Planning takes about a microsecond, and doing it every frame makes up for any push, detour or rebuild.
  if (destination_) corners_ = mesh_->FindPath(position_, *destination_);
  // Up to the resting point: with a stopping distance of 2 the agent halts 1.8 before the goal.
  const float distance_left = RemainingDistance() - stopping_distance * kStoppingShare;
  // Only the corners go. The destination remains and is planned for again next frame, so an agent
  // pushed away after arriving walks back.
  if (destination_ && distance_left <= kCloseEnough) corners_.clear();
  // Without a destination the velocity is left alone, so one given through SetVelocity runs down
  // by the acceleration below.
  if (!update_position || (destination_ && !HasPath())) velocity_ = Vec3(0);
  if (!update_position) return;

  const bool walking = HasPath() && !is_stopped;
  const Vec3 wanted = walking ? WantedVelocity(distance_left) : Vec3(0);
  velocity_ = MoveTowards(velocity_, walking ? Avoid(wanted) : wanted, acceleration * seconds);
  if (velocity_ != Vec3(0)) {
    // A full step would pass the resting point, so the last one covers just what is left: at speed
    // 3.5 a frame of 0.02 s spans 0.07, but with 0.05 left it moves 0.05.
    const bool last_step = walking && distance_left <= glm::length(velocity_) * seconds;
    const Vec3 step = last_step ? Normalized(wanted) * distance_left : velocity_ * seconds;
    const Vec3 reached = mesh_->Slide(position_, position_ + step);
    // Against an edge it keeps only the speed that it could use.
    if (glm::distance(reached, position_ + step) > kCloseEnough) velocity_ = (reached - position_) / seconds;
    position_ = reached;
  }
  Place();
  if (update_rotation && glm::length(velocity_) > kLeastTurningSpeed) {
    const Quat facing = LookRotation(velocity_, mesh_->Up());
    object().SetRotation(RotateTowards(object().Rotation(), facing, angular_speed * seconds));
  }
}

Vec3 NavAgent::WantedVelocity(float distance_left) const {
  // The search leaves out the last corner, so `next` can be dereferenced even when all others have
  // been passed. It needs a path that is not empty.
  const auto next = std::find_if(corners_.begin(), corners_.end() - 1,
                                 [this](Vec3 corner) { return glm::distance(corner, position_) > kCornerReach; });
  // The root is the highest speed from which the braking share still stops in time. With
  // acceleration 8 and 1 unit left it is sqrt(2 * 8 * 0.7 * 1), about 3.35.
  return Normalized(*next - position_) * std::min(speed, std::sqrt(2 * acceleration * kBrakingShare * distance_left));
}

Vec3 NavAgent::Avoid(Vec3 wanted) const {
  // One query serves all agents, so it is reset before each use.
  static dtObstacleAvoidanceQuery* const query = [] {
    auto* made = new dtObstacleAvoidanceQuery;
    made->init(kMostNeighbours, 1);
    return made;
  }();
  const float wanted_speed = glm::length(wanted);
  if (radius <= 0 || wanted_speed < kLeastTurningSpeed) return wanted;

  query->reset();
  for (const NavAgent* other : agents) {
    if (other == this || !other->mesh_ || other->radius <= 0 || other->avoidance_priority > avoidance_priority)
      continue;
    const float clearance = radius + other->radius;
    // How far the two could close in on each other within the time looked ahead. Two radii of 0.5,
    // both speeds 3.5 and 0.5 s give 1 + 7 * 0.5 = 4.5.
    const float reach = clearance + (wanted_speed + glm::length(other->velocity_)) * avoidance_time;
    // Steering round someone who stands on the goal would mean circling for ever.
    if (glm::distance(position_, other->position_) > reach ||
        glm::distance(*destination_, other->position_) < clearance * 1.5f) {
      continue;
    }
    // Detour takes y as up, so everything goes in and comes out in the mesh's frame.
    const Vec3 position = mesh_->ToLocal(other->position_), velocity = mesh_->LocalDirection(other->velocity_);
    query->addCircle(&position.x, other->radius, &velocity.x, &velocity.x);
  }
  if (query->getObstacleCircleCount() == 0) return wanted;

  const dtObstacleAvoidanceParams params{.velBias = 0.5f,
                                         .weightDesVel = 2,
                                         .weightCurVel = 0.5f,
                                         .weightSide = 0.75f,
                                         .weightToi = 2.5f,
                                         .horizTime = avoidance_time,
                                         .adaptiveDivs = 7,
                                         .adaptiveRings = 2,
                                         .adaptiveDepth = 3};
  const Vec3 position = mesh_->ToLocal(position_), velocity = mesh_->LocalDirection(velocity_);
  const Vec3 local_wanted = mesh_->LocalDirection(wanted);
  Vec3 chosen{0};
  query->sampleVelocityAdaptive(&position.x, radius, wanted_speed, &velocity.x, &local_wanted.x, &chosen.x, &params);
  // It sidesteps but never waits, so that a crowd cannot lock itself.
  const Vec3 direction = glm::length(chosen) > 0.1f * wanted_speed ? Normalized(chosen) : local_wanted / wanted_speed;
  // At least half the wanted speed is kept. If 3 is wanted and 0.2 chosen, the choice is below a
  // tenth, so the agent goes straight on at 1.5.
  return mesh_->WorldDirection(direction) * std::max(glm::length(chosen), wanted_speed / 2);
}

void NavAgent::Place() {
  const Vec3 place = position_ + mesh_->Up() * base_offset;
  if (place != seen_at_) object().SetPosition(place);
  // Read back rather than copied from `place`: a parent's transform may round it, and Locate would
  // take the difference for a move by someone else.
  seen_at_ = object().Position();
}

}  // namespace marl
