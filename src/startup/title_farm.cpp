/*
 * Sets up the scenery and the camera, and lets the pigs act through awaited clips and moves.
 * Perform() and GoTo() end by returning to "idle", so Potter() can chain them without end. The
 * pigs share the clips of one model, so the same clip names serve every look.
 */
#include "startup/title_farm.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "ui/kit/camera_crop.h"

namespace marl {
namespace {

constexpr float kBlendSeconds = 0.2f, kWalkSpeed = 0.8f, kRunSpeed = 3;
const std::vector<std::string> kAntics = {"look", "eat end", "roll", "roll_2", "grinding", "idle"};

}  // namespace

void TitlePig::Play(const std::string& clip, float normalized_time) {
  Get<Animator>()->CrossFade(clip, kBlendSeconds, normalized_time);
}

Task<> TitlePig::Perform(std::string clip) {
  Play(clip);
  co_await Seconds(Get<Animator>()->ClipLength(clip));
  Play("idle");
}

Task<> TitlePig::GoTo(Vec3 target, bool run) {
  Play(run ? "run" : "walk");
  TweenFace(object(), target, run ? 0.2f : 0.5f);
  // A walk over 4 units takes 5 seconds at 0.8, a run 1.33 at 3. The linear ease keeps that speed
  // even. The turn above is not awaited and runs during the move.
  const float seconds = glm::distance(object().Position(), target) / (run ? kRunSpeed : kWalkSpeed);
  co_await TweenMove(object(), target, seconds).SetEase(Ease::kLinear);
  Play("idle");
}

Task<> TitlePig::Potter(float radius) {
  const Vec3 home = object().Position();
  // Goals lie on a circle about `home`, which is read once, so the place does not drift. Turning
  // 120 to 240 degrees leads across the circle: with a radius of 2, walks after the first are
  // about 3.5 to 4 long.
  for (float bearing = Random().Range(0.f, 360.f);; bearing += Random().Range(120.f, 240.f)) {
    co_await Perform(Random().Pick(kAntics));
    co_await GoTo(home + Euler({0, bearing, 0}) * kForward * radius);
    // Its face is its best side.
    TweenRotate(object(), {0, 180 + Random().Range(-55.f, 55.f), 0}, 0.5f);
  }
}

Ref<Camera> BuildTitleFarm() {
  const Ref<Camera> camera = Camera::CreateMain({0, 4.4f, -11}, {0, 2.3f, 3});
  camera->field_of_view = 35;
  camera->background = Rgb(0x6fc6f2);
  camera->horizon = Rgb(0xfff3d6);
  camera->object().Add<CameraCrop>();

  Object& farm = SpawnModel("startup/farm");
  farm.Get<Animator>()->Play("breeze");
  AddParticles(farm.AddChild("Air", {0, 3.5f, 3}), "Petals",
               {.colors = {kWhite, Rgb(0xffc4d2), Rgb(0xfff0a8)},
                .rate = 3,
                .loop = true,
                .area = {20, 4, 8},
                .lifetime = {5, 7},
                .speed = {0.4f, 0.8f},
                .direction = {1, -0.4f, 0},
                .wobble = 0.4f,
                .size = {0.07f, 0.13f},
                .prewarm = true});
  return camera;
}

Ref<TitlePig> AddTitlePig(const std::string& look, Vec3 position, float yaw) {
  Object& pig = SpawnModel("startup/pig_" + look, nullptr, position, yaw);
  pig.Get<Animator>()->SetClips(LoadModel("startup/pig_peach")->clips);
  // The clips must be set first. The random start keeps several pigs from moving in step.
  pig.Get<Animator>()->Play("idle", Random().Range(0.f, 1.f));
  return pig.Add<TitlePig>();
}

}  // namespace marl
