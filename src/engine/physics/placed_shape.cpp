/*
 * Caches a collider as a box or capsule with a world centre and rotation, and answers gap, sweep
 * and ray questions from that cache. Refresh must run before the first question and after a
 * change, since the questions do not look at the object's placement themselves. The Bullet shape
 * is dropped when the size changes and rebuilt when next needed. Rays meet boxes by direct
 * arithmetic, while for capsules the same arithmetic merely narrows the stretch given to Bullet.
 */
#include "engine/physics/placed_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace marl {
namespace {

// Interface elements are often scaled to no depth at all.
constexpr float kLeastHalfSize = 1e-3f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion takes w last.
btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }

// Reads one of the two cross axes, wrapping round: axis 2 uses half_size[0]. The half size along
// the axis itself includes the round cap.
float RadiusOf(const Collider::Shape& capsule) { return capsule.half_size[(capsule.axis + 1) % 3]; }

Collider::Shape ShapeOf(const Collider& collider, Vec3 scale) {
  Collider::Shape shape = collider.ScaledShape(glm::abs(scale));
  // Keeps flat or negative sizes from giving Bullet a degenerate shape.
  shape.half_size = glm::max(glm::abs(shape.half_size), kLeastHalfSize);
  return shape;
}

Vec3 ExtentsOf(const Collider::Shape& shape, Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  if (shape.axis >= 0) {
    // The reach of the inner segment along each world axis, plus the radius. An upright capsule of
    // radius 0.5 and half height 1 gives (0.5, 1, 0.5).
    return glm::abs(axes[shape.axis]) * (shape.half_size[shape.axis] - RadiusOf(shape)) + RadiusOf(shape);
  }
  // Sums what each turned box axis adds to each world axis: a half size of 1 turned 45 degrees
  // about y reaches about 1.41 along x and z.
  return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * shape.half_size;
}

struct Passage {
  float enter, leave;
  Vec3 normal;
};

// Where a line passes through a box that is centred on the origin.
std::optional<Passage> PassThroughBox(Vec3 origin, Vec3 direction, Vec3 half_size) {
  Passage passage{-INFINITY, INFINITY, Vec3(0)};
  for (int axis = 0; axis < 3; ++axis) {
    // A line parallel to these two faces never crosses them, so it is either between them all
    // along or misses; this also avoids dividing by zero.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(origin[axis]) > half_size[axis]) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1 : 1;
    const float enter = (side * half_size[axis] - origin[axis]) / direction[axis];
    passage.leave = std::min(passage.leave, (-side * half_size[axis] - origin[axis]) / direction[axis]);
    // The line is inside once it has entered on all axes, so the latest entry counts, and the
    // earliest exit. From (-3, 0, 0) along x into a half size of 1, it enters at 2 with normal
    // (-1, 0, 0) and leaves at 4.
    if (enter > passage.enter) {
      passage.enter = enter;
      passage.normal = Vec3(0);
      passage.normal[axis] = side;
    }
  }
  // Boxes wholly behind the origin are dropped. An origin inside gives a negative entry, which
  // Cast turns away.
  return passage.enter <= passage.leave && passage.leave >= 0 ? std::optional(passage) : std::nullopt;
}

}  // namespace

PlacedShape::PlacedShape(Collider& collider) : collider_(collider) {}
// Defined here because the header only declares btConvexShape, and deleting it needs the full
// type.
PlacedShape::~PlacedShape() = default;

// Works from the collider's present state, without a PlacedShape or its cache.
Bounds PlacedShape::BoundsOf(const Collider& collider) {
  const Object& object = collider.object();
  return {object.TransformPoint(collider.center), ExtentsOf(ShapeOf(collider, object.WorldScale()), object.Rotation())};
}

void PlacedShape::Refresh() {
  const Object& object = collider_.object();
  // The stored version starts empty, so the first call counts as moved and fills everything in.
  const bool moved = placement_version_ != object.PlacementVersion();
  if (moved) {
    placement_version_ = object.PlacementVersion();
    scale_ = object.WorldScale();
    rotation_ = object.Rotation();
  }
  // Computed on each call, since the collider's size fields can change without a new placement
  // version.
  const Collider::Shape shape = ShapeOf(collider_, scale_);
  if (shape != shape_) {
    convex_.reset();
  } else if (!moved && local_center_ == collider_.center) {
    return;
  }
  shape_ = shape;
  local_center_ = collider_.center;
  bounds_ = {object.TransformPoint(local_center_), ExtentsOf(shape_, rotation_)};
}

const btConvexShape& PlacedShape::Convex() const {
  if (convex_) return *convex_;
  if (shape_.axis < 0) {
    convex_ = std::make_unique<btBoxShape>(ToBullet(shape_.half_size));
    return *convex_;
  }
  // Bullet wants the shaft without the caps: radius 0.5 and half height 1 give a shaft of 1.
  const float radius = RadiusOf(shape_), shaft = 2 * (shape_.half_size[shape_.axis] - radius);
  if (shape_.axis == 0) convex_ = std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (shape_.axis == 1) convex_ = std::make_unique<btCapsuleShape>(radius, shaft);
  if (shape_.axis == 2) convex_ = std::make_unique<btCapsuleShapeZ>(radius, shaft);
  return *convex_;
}

std::optional<PlacedShape::Touching> PlacedShape::Nearest(const PlacedShape& other) const {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  // The penetration solver supplies a depth when the shapes overlap, which arrives as a negative
  // distance. The point lies on the other shape.
  btGjkPairDetector detector(&Convex(), &other.Convex(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(bounds_.center, rotation_);
  input.m_transformB = ToBullet(other.bounds_.center, other.rotation_);
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return std::nullopt;
  return Touching{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}

std::optional<PlacedShape::Touching> PlacedShape::Sweep(Vec3 motion, const PlacedShape& other) const {
  const btTransform from = ToBullet(bounds_.center, rotation_), to = ToBullet(bounds_.center + motion, rotation_);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject obstacle;
  btCollisionWorld::objectQuerySingle(&Convex(), from, to, &obstacle, &other.Convex(),
                                      ToBullet(other.bounds_.center, other.rotation_), result, 0);
  const Vec3 normal = FromBullet(result.m_hitNormalWorld);
  // Hits that the motion does not run against are ignored, so a touching body can slide along or
  // move away.
  if (!result.hasHit() || glm::dot(normal, motion) >= 0) return std::nullopt;
  return Touching{FromBullet(result.m_hitPointWorld), normal, result.m_closestHitFraction};
}

std::optional<RaycastHit> PlacedShape::Cast(const Ray& ray, float length) const {
  const Quat to_local = glm::conjugate(rotation_);
  // Only turned and shifted, not scaled, so distances along the local ray equal those in the
  // world.
  const Ray local{to_local * (ray.origin - bounds_.center), to_local * ray.direction};
  std::optional<Passage> passage = PassThroughBox(local.origin, local.direction, shape_.half_size);
  if (!passage) return std::nullopt;
  if (shape_.axis >= 0) {
    // Bullet's cast is iterative, and only precise over a short stretch.
    const float start = std::max(0.f, passage->enter - 0.1f), end = passage->leave + 0.1f;
    // Entry at 50 and exit at 52 are tested from 49.9 to 52.1. The start is held at zero or more,
    // so nothing behind the origin is hit.
    const btTransform from = ToBullet(local.GetPoint(start), kNoRotation);
    const btTransform to = ToBullet(local.GetPoint(end), kNoRotation);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject target;
    btCollisionWorld::rayTestSingle(from, to, &target, &Convex(), btTransform::getIdentity(), result);
    // A fraction of zero means that the stretch began inside the capsule, which does not count as
    // a hit.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    passage->enter = Lerp(start, end, result.m_closestHitFraction);
    passage->normal = FromBullet(result.m_hitNormalWorld);
  }
  if (passage->enter < 0 || passage->enter > length) return std::nullopt;
  return RaycastHit{collider_, collider_.object(), ray.GetPoint(passage->enter), rotation_ * passage->normal,
                    passage->enter};
}

}  // namespace marl
