/*
 * Keeps one global registry of enabled colliders and bodies, advances it by a fixed step and
 * answers raycasts from it. A step refreshes the shapes and finds the body above each, moves the
 * bodies, then tests pairs, parts the solid ones that overlap and gathers contacts in a map.
 * Comparing that map with the one from the step before yields the exits and then the enters that
 * listeners hear. The registry holds plain references and pointers, so colliders and bodies must
 * be removed before they die.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/placed_shape.h"

namespace marl {
namespace {

// Bodies are parted only to a slight overlap and count as touching over a slight gap, so that a resting contact
// begins once.
constexpr float kAllowedOverlap = 0.005f, kPartingGap = 0.02f;
constexpr float kFriction = 0.6f;
constexpr float kFastestTumble = 400;  // degrees a second

struct Entry {
  Entry(Collider& collider, int64_t number) : shape(collider), serial(number) {}

  PlacedShape shape;
  int64_t serial;             // new each time the collider is enabled
  RigidBody* body = nullptr;  // as of this step

  Collider& collider() const { return shape.collider(); }
  bool IsDynamic() const { return body && !body->is_kinematic; }
};

struct PairKey {
  int64_t first, second;
  // Part of the key, so when a touching collider becomes a trigger, the solid pair gets its exit
  // and the trigger pair its enter.
  bool is_trigger;
  auto operator<=>(const PairKey&) const = default;
};

struct Contact {
  Ref<Collider> first, second;
  Vec3 point, normal;  // away from the second
};
using Contacts = std::map<PairKey, Contact>;

struct WorldState {
  // Add appends rising serials and erasing keeps the order, so the list stays sorted, which the
  // binary search in IsPresent needs.
  std::vector<std::unique_ptr<Entry>> entries;  // by serial
  std::vector<RigidBody*> bodies;
  Contacts contacts;
  int64_t last_serial = 0;
};

WorldState& World() {
  // Allocated once and not freed, so removals during static destruction still find it.
  static auto* world = new WorldState;
  return *world;
}

// A collider that was disabled and enabled again has a new serial, so contacts noted under its old
// one count as gone.
bool IsPresent(int64_t serial) {
  return std::ranges::binary_search(World().entries, serial, {}, [](const auto& entry) { return entry->serial; });
}

// Climbs from the object through its parents, so the nearest body wins; null when there is none.
RigidBody* BodyAbove(const Object* object) {
  for (; object; object = object->ParentOrNull()) {
    for (RigidBody* body : World().bodies) {
      if (&body->object() == object) return body;
    }
  }
  return nullptr;
}

bool AreNear(const Bounds& a, const Bounds& b) {
  // Extents are half sizes. The added gap lets a resting pair that has drifted slightly apart
  // still reach Collide, which decides whether the contact lasts.
  return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extents + b.extents + kPartingGap));
}

bool MayMeet(const Entry& a, const Entry& b) {
  // Also rules out two colliders without a body, since both pointers are null and therefore equal.
  // Both layer masks must agree.
  return a.body != b.body && HasLayer(a.collider().collides_with, b.collider().object().layer) &&
         HasLayer(b.collider().collides_with, a.collider().object().layer);
}

PairKey KeyOf(const Entry& a, const Entry& b) {
  return {std::min(a.serial, b.serial), std::max(a.serial, b.serial),
          a.collider().is_trigger || b.collider().is_trigger};
}

void Note(Contacts& contacts, const Entry& a, const Entry& b, const PlacedShape::Touching& touching) {
  // The first note for a pair stays, so a contact found by a sweep keeps its point and normal when
  // Collide meets the pair again.
  contacts.try_emplace(KeyOf(a, b), Contact{a.collider(), b.collider(), touching.point, touching.normal});
}

Vec3 FreePart(const RigidBody& body, Vec3 v) { return glm::mix(v, Vec3(0), body.freeze_position); }

// Refreshes the shapes even for a zero offset, because MoveBody may just have turned the object.
void Shift(RigidBody& body, Vec3 offset) {
  if (offset != Vec3(0)) body.object().SetPosition(body.object().Position() + offset);
  for (const auto& entry : World().entries) {
    if (entry->body == &body) entry->shape.Refresh();
  }
}

// Takes away the body's speed into a surface.
void Rebound(const Entry& entry, Vec3 normal) {
  RigidBody& body = *entry.body;
  const float approach = -glm::dot(body.velocity, normal);
  if (approach <= 0) return;
  // Friction takes at most 0.6 of the approach speed from the sliding. With normal (0, 1, 0) and
  // velocity (3, -2, 0), the approach is 2 and sliding drops from 3 to 1.8; a bounciness of 0.5
  // then gives (1.8, 1, 0).
  const Vec3 sliding = MoveTowards(body.velocity + normal * approach, Vec3(0), kFriction * approach);
  body.velocity = FreePart(body, sliding + normal * approach * body.bounciness);
  // Spin that matches the sliding, with the half diagonal of the bounds as the radius. If rotation
  // is frozen, Accelerate zeroes it before the next MoveBody.
  const Vec3 rolling = glm::degrees(glm::cross(normal, sliding) / glm::length(entry.shape.bounds().extents));
  body.angular_velocity = MoveTowards(Vec3(0), rolling, kFastestTumble);
}

// Returns the share of the motion that is free.
float SweepBody(const RigidBody& body, Vec3 motion, Contacts& contacts) {
  const Entry *mover = nullptr, *obstacle = nullptr;
  PlacedShape::Touching first{{}, {}, 1};
  for (const auto& own : World().entries) {
    if (own->body != &body || own->collider().is_trigger) continue;
    // A box around the whole way: a half size of 0.5 moving 4 along x gives a centre 2 further on
    // and a half size of 2.5.
    const Bounds way{own->shape.bounds().center + motion / 2.f, own->shape.bounds().extents + glm::abs(motion) / 2.f};
    for (const auto& other : World().entries) {
      if (other->collider().is_trigger || !AreNear(way, other->shape.bounds()) || !MayMeet(*own, *other)) continue;
      if (const auto touching = own->shape.Sweep(motion, other->shape); touching && touching->amount < first.amount) {
        first = *touching;
        mover = own.get();
        obstacle = other.get();
      }
    }
  }
  if (mover) {
    Note(contacts, *mover, *obstacle, first);
    // Changes the velocity for later steps; this step's motion is already fixed and is merely cut
    // to the free share.
    Rebound(*mover, first.normal);
  }
  return first.amount;
}

void MoveBody(RigidBody& body, Contacts& contacts) {
  const Vec3 motion = body.velocity * Time::kFixedDelta, turn = body.angular_velocity * Time::kFixedDelta;
  // Kinematic bodies leave here, as Accelerate has just zeroed their velocities.
  if (motion == Vec3(0) && turn == Vec3(0)) return;
  const float share = body.swept && motion != Vec3(0) ? SweepBody(body, motion, contacts) : 1;
  if (const float degrees = glm::length(turn); degrees > 1e-4f) {
    // Multiplying from the left turns about the world's axes. The turn itself is not swept, only
    // the shift below.
    body.object().SetRotation(AngleAxis(degrees, turn / degrees) * body.object().Rotation());
  }
  Shift(body, motion * share);
}

void PushApart(const Entry& a, const Entry& b, const PlacedShape::Touching& touching) {
  const auto lightness = [](const Entry& entry) {
    return entry.IsDynamic() ? 1 / std::max(entry.body->mass, 1e-3f) : 0;
  };
  // Splits the excess overlap by inverse mass: masses 1 and 3 overlapping by 0.045 move 0.03 and
  // 0.01. Collide lets no solid pair through without a dynamic body, so the divisor is above zero.
  const float depth = std::max(0.f, -touching.amount - kAllowedOverlap) / (lightness(a) + lightness(b));
  for (const auto& [entry, normal] : {std::pair(&a, touching.normal), std::pair(&b, -touching.normal)}) {
    if (!entry->IsDynamic()) continue;
    Shift(*entry->body, FreePart(*entry->body, normal * depth * lightness(*entry)));
    Rebound(*entry, normal);
  }
}

void Collide(const Entry& a, const Entry& b, Contacts& contacts) {
  const PairKey key = KeyOf(a, b);
  if (!key.is_trigger && !a.IsDynamic() && !b.IsDynamic()) return;
  const auto touching = a.shape.Nearest(b.shape);
  // The world still holds the previous step's contacts here. A gap of 0.01 therefore keeps an old
  // contact but does not begin a new one.
  if (!touching || touching->amount > (World().contacts.contains(key) ? kPartingGap : 0)) return;
  Note(contacts, a, b, *touching);
  if (!key.is_trigger && touching->amount < 0) PushApart(a, b, *touching);
}

Object& SpeakerOf(const Collider& collider) {
  const RigidBody* body = BodyAbove(&collider.object());
  return body ? body->object() : collider.object();
}

void Tell(const Ref<Collider>& own, const Ref<Collider>& other, Vec3 point, Vec3 normal, bool is_trigger,
          bool entered) {
  if (!own || !other) return;
  std::vector<Ref<ContactListener>> listeners = own->object().GetAll<ContactListener>();
  // Listeners on the body's object hear of colliders below it too; the test keeps them from being
  // told twice when both are one object.
  if (const Object& speaker = SpeakerOf(*own); &speaker != &own->object()) {
    std::ranges::copy(speaker.GetAll<ContactListener>(), std::back_inserter(listeners));
  }
  const Collision collision{SpeakerOf(*other), other, point, normal};
  for (const Ref<ContactListener>& listener : listeners) {
    const Ref<Component> component = listener.As<Component>();
    // Checked again for each listener, because an earlier one may have destroyed the other
    // collider or disabled this listener.
    if (!other || !component || !component->IsActiveAndEnabled()) continue;
    Guarded("contact", [&] {
      if (is_trigger) return entered ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
      return entered ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
    });
  }
}

// Reports the pairs of `these` that are not among `those`.
void ReportDifference(const Contacts& these, const Contacts& those, bool entered) {
  for (const auto& [key, contact] : these) {
    if (those.contains(key) || !IsPresent(key.first) || !IsPresent(key.second)) continue;
    Tell(contact.first, contact.second, contact.point, contact.normal, key.is_trigger, entered);
    Tell(contact.second, contact.first, contact.point, -contact.normal, key.is_trigger, entered);
  }
}

const FrameHook step_hook(Phase::kPhysics, PhysicsWorld::Step);

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  World().entries.push_back(std::make_unique<Entry>(collider, ++World().last_serial));
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(World().entries, [&](const auto& entry) { return &entry->collider() == &collider; });
}

void PhysicsWorld::Add(RigidBody& body) { World().bodies.push_back(&body); }
void PhysicsWorld::Remove(RigidBody& body) { std::erase(World().bodies, &body); }

void PhysicsWorld::Accelerate(RigidBody& body) {
  const Vec3 acceleration =
      std::exchange(body.acceleration_, Vec3(0)) + (body.use_gravity ? Physics::kGravity : Vec3(0));
  // The clamp keeps strong drag from reversing the motion. Drag 2 with a step of 0.02 s would keep
  // 0.96 of the speed.
  const float kept = body.is_kinematic ? 0 : Clamp01(1 - body.drag * Time::kFixedDelta);
  body.velocity = FreePart(body, (body.velocity + acceleration * Time::kFixedDelta) * kept);
  body.angular_velocity *= body.freeze_rotation ? 0 : kept;
}

// No game code runs until the reports at the end, so plain pointers are safe before them.
void PhysicsWorld::Step() {
  WorldState& world = World();
  // Leftover contacts still need a step after the last body is gone, so that their exits are
  // reported.
  if (world.bodies.empty() && world.contacts.empty()) return;
  for (const auto& entry : world.entries) {
    entry->shape.Refresh();
    // Looked up anew in each step, so a changed parent or a removed body leaves no stale pointer.
    entry->body = BodyAbove(&entry->collider().object());
  }

  Contacts contacts;
  for (RigidBody* body : world.bodies) {
    Accelerate(*body);
    MoveBody(*body, contacts);
  }
  for (const auto& a : world.entries) {
    if (!a->body) continue;
    for (const auto& b : world.entries) {
      // Visits each pair once: with bodies on serials 1 and 3 and none on 2, the pairs are 1-2,
      // 1-3 and 3-2. It also skips a collider paired with itself.
      if (b->body && b->serial <= a->serial) continue;
      if (AreNear(a->shape.bounds(), b->shape.bounds()) && MayMeet(*a, *b)) Collide(*a, *b, contacts);
    }
  }

  // The world gets a copy, so both maps walked below are local and listener code cannot change
  // them.
  const Contacts before = std::exchange(world.contacts, contacts);
  ReportDifference(before, contacts, false);
  ReportDifference(contacts, before, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask mask) {
  // A unit direction makes the length and the hit distances world units, whatever the caller
  // passed.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RaycastHit> hits;
  for (const auto& entry : World().entries) {
    if (!HasLayer(mask, entry->collider().object().layer)) continue;
    entry->shape.Refresh();
    if (auto hit = entry->shape.Cast(unit, length)) hits.push_back(std::move(*hit));
  }
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask mask) {
  // Gathers and sorts all hits to return the first, so it costs as much as RaycastAll.
  const std::vector<RaycastHit> hits = RaycastAll(ray, length, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace marl
