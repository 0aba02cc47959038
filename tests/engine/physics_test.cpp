/*
 * Runs small physics scenes through simulated frames and checks ray hits, resting places and the
 * contacts reported. Recorder turns callbacks into words in arrival order, so one string
 * comparison covers which events came, how often and in what sequence. Tests build objects, let
 * RunFor advance time, then read the notes; the fixture's destructor shuts the application down
 * between tests.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/base/text.h"

namespace marl {
namespace {

// Take() empties the list as it reads it, so an expectation sees only what arrived since the
// previous Take().
struct Recorder : Component, ContactListener {
  std::vector<std::string> notes;
  Collision last;
  Action on_enter;

  std::string Take() { return Join(std::exchange(notes, {}), " "); }
  void OnCollisionEnter(const Collision& collision) override {
    notes.push_back("hit:" + collision.object->name);
    last = collision;
  }
  void OnTriggerEnter(Collider& other) override {
    notes.push_back("enter:" + other.object().name);
    // Runs after the note is stored, so an action that destroys objects cannot lose the record of
    // the contact that set it off.
    CallIfSet(on_enter);
  }
  void OnTriggerExit(Collider& other) override { notes.push_back("exit:" + other.object().name); }
};

class PhysicsTest : public testing::Test {
 protected:
  ~PhysicsTest() override { Application::Shutdown(); }

  static Object& Box(std::string name, Vec3 position, Vec3 size = Vec3(1), bool is_trigger = false) {
    Object& box = Object::Create(std::move(name)).SetPosition(position);
    box.Add<BoxCollider>(size)->is_trigger = is_trigger;
    return box;
  }
};

TEST_F(PhysicsTest, RaysRespectMaskLengthAndTheCurrentPlacement) {
  // Scaled to 2 x 2 x 0 and mirrored in x: a box without thickness, which rays must still hit
  // although it is a trigger.
  Object& flat = Box("Flat", {0, 0, 5}, Vec3(1), true).SetLocalScale({-2, 2, 0});
  Object& round = Object::Create("Round").SetPosition({0, 0, 900});
  round.layer = 10;
  round.Add<CapsuleCollider>(0.5f, 3.f, CapsuleCollider::kAlongZ);
  const Ray ray{Vec3(0), kForward};

  EXPECT_EQ(Physics::Raycast(ray).value().object, &flat);
  EXPECT_FALSE(Physics::Raycast(ray, 4));
  // The capsule is 3 long and centred at 900, so its near tip lies at 900 - 1.5 = 898.5.
  EXPECT_NEAR(Physics::Raycast(ray, 1000, LayerBit(10)).value().distance, 898.5, 0.02);
  // This ray passes 0.64 from the axis, outside the radius of 0.5 but inside a square box around
  // the capsule.
  EXPECT_FALSE(Physics::Raycast({{0.45f, 0.45f, 0}, kForward}, 1000, LayerBit(10)));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 900.2f}, kForward}));
  // No frame runs before the next cast, so the query itself has to pick up both moves. Turned
  // sideways, the capsule begins at 900 - 0.5, and the flat box now spans x 0.1 to 2.1, clear of
  // the ray.
  round.SetEuler({0, 90, 0});
  flat.SetPosition({1.1f, 0, 5});
  EXPECT_NEAR(Physics::Raycast(ray).value().distance, 899.5, 0.02);
}

TEST_F(PhysicsTest, ATeleportedTriggerReportsToItsBodysObjectAndToTheOther) {
  const auto truck = Box("Truck", {5, 0, 0}).Add<Recorder>();
  Object& pig = Object::Create("Pig");
  pig.Add<RigidBody>()->is_kinematic = true;
  const auto heard = pig.Add<Recorder>();
  const auto shape = pig.AddChild("Shape").Add<CapsuleCollider>();
  shape->is_trigger = true;
  RunFor(0.1f);

  pig.SetPosition({5, 0, 0});
  RunFor(0.1f);
  EXPECT_EQ(heard->Take(), "enter:Truck");
  EXPECT_EQ(truck->Take(), "enter:Shape");

  // Switching the shape off and on inside the truck yields a second enter but no exit for the
  // first.
  shape->SetEnabled(false);
  shape->SetEnabled(true);
  RunFor(0.1f);
  pig.SetPosition(Vec3(0));
  RunFor(0.1f);
  EXPECT_EQ(heard->Take(), "enter:Truck exit:Truck");
}

TEST_F(PhysicsTest, ListenersMayDestroyWhatIsStillToBeReported) {
  Object& sickle = Box("Sickle", Vec3(0), Vec3(3), true);
  sickle.Add<RigidBody>()->is_kinematic = true;
  const Ref<Object> first = Box("First", Vec3(0)), second = Box("Second", kRight);
  first->Add<Recorder>();
  const auto heard = sickle.Add<Recorder>();
  // Both boxes overlap the sickle in the same step; Second is gone before its turn, so it must not
  // be reported.
  heard->on_enter = [&] {
    DestroyImmediate(first);
    DestroyImmediate(second);
  };
  RunFor(0.1f);
  EXPECT_EQ(heard->Take(), "enter:First");
}

TEST_F(PhysicsTest, AFallingBodyComesToRestAndReportsOnce) {
  Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
  Object& crate = Box("Crate", {3, 2, 3});
  crate.Add<RigidBody>()->use_gravity = true;
  const auto heard = crate.Add<Recorder>();
  RunFor(3);
  EXPECT_EQ(heard->Take(), "hit:Ground");
  EXPECT_NEAR(glm::distance(crate.Position(), Vec3(3, 0.5f, 3)), 0, 0.02);
  EXPECT_NEAR(heard->last.normal.y, 1, 0.01);
}

TEST_F(PhysicsTest, OverlappingBodiesPartUnlessKinematicOrFrozen) {
  Object &a = Box("A", Vec3(0)), &b = Box("B", {0.8f, 0, 0});
  const auto body_a = a.Add<RigidBody>(), body_b = b.Add<RigidBody>();
  const auto heard = a.Add<Recorder>();
  body_a->is_kinematic = body_b->is_kinematic = true;
  RunFor(0.1f);
  EXPECT_EQ(heard->Take(), "");

  body_a->is_kinematic = body_b->is_kinematic = false;
  // With A held still, B has to make up the whole overlap of 0.2, from x = 0.8 to 1.
  body_a->freeze_position = glm::bvec3(true);
  RunFor(0.5f);
  EXPECT_EQ(heard->Take(), "hit:B");
  EXPECT_EQ(a.Position(), Vec3(0));
  EXPECT_NEAR(b.Position().x, 1, 0.01);
}

TEST_F(PhysicsTest, ASweptArrowDrivenInTheFixedStepHitsAThinBoard) {
  struct Flight : Component {
    // Overwrites the zero z that Update leaves, and also sets y to 0, so the drop checked at the
    // hit can come only from the acceleration given in Update. Even a step of 0.01 s covers a
    // whole unit, 20 times the board's thickness.
    void FixedUpdate() override { Get<RigidBody>()->velocity = kForward * 100.f; }
    void Update() override {
      Get<RigidBody>()->AddAcceleration({0, -50, 0});
      Get<RigidBody>()->velocity.z = 0;
    }
  };
  Box("Board", {0, 0, 31}, {4, 4, 0.05f});
  Object& arrow = Object::Create("Arrow");
  arrow.Add<CapsuleCollider>(0.05f, 0.5f, CapsuleCollider::kAlongZ);
  arrow.Add<RigidBody>()->swept = true;
  arrow.Add<Flight>();
  const auto heard = arrow.Add<Recorder>();
  RunFor(0.6f);
  EXPECT_EQ(heard->Take(), "hit:Board");
  EXPECT_NEAR(heard->last.point.z, 31, 0.05);
  EXPECT_NEAR(heard->last.normal.z, -1, 0.01);
  EXPECT_LT(heard->last.point.y, -0.1);
  EXPECT_LT(arrow.Position().z, 31);
}

}  // namespace
}  // namespace marl
