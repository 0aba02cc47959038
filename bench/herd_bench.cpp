// One undrawn frame of ten walkers with bodies, in a small pen among 100 other colliders.
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"

namespace marl {
namespace {

void HerdFrame(benchmark::State& state) {
  // A fixed seed gives the same props, walkers and first destinations on every run, which keeps
  // the results comparable.
  RandomStream random(1);
  // A random point on the ground, within a square around the origin: a reach of 4 gives x and z
  // between -4 and 4. The walkers and their destinations thus share a small square, while the
  // props spread over a much larger one.
  const auto somewhere = [&](float reach) { return Vec3(random.Range(-reach, reach), 0, random.Range(-reach, reach)); };
  Object& ground = Object::Create();
  ground.Add<NavSurface>("", Vec3(8, 0, 8));
  ground.Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
  for (int i = 0; i < 100; ++i) ground.AddChild("Prop", somewhere(30)).Add<BoxCollider>()->is_trigger = true;
  std::vector<Ref<NavAgent>> herd;
  for (int i = 0; i < 10; ++i) {
    Object& walker = Object::Create().SetPosition(somewhere(4));
    walker.Add<RigidBody>()->freeze_position.y = true;
    walker.Add<CapsuleCollider>(0.3f, 1.f, CapsuleCollider::kAlongZ, Vec3(0, 0.3f, 0));
    herd.push_back(walker.Add<NavAgent>());
    herd.back()->speed = 1;
  }
  for (auto _ : state) {
    for (const Ref<NavAgent>& agent : herd) {
      // A walker gets a new destination only once it has no path, so the herd keeps moving and the
      // cost of finding paths falls on some of the frames.
      if (!agent->HasPath()) agent->SetDestination(somewhere(4));
    }
    RunFrame();
  }
  Application::Shutdown();
}
BENCHMARK(HerdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marl
