/*
 * Describes the particles of the special pig kinds and fades those that can fade.
 * SpecialParticles() finds a set by model name; Farm_ParticleAnimationStatesControl keeps each
 * system with its full rate, which Show() restores after Hide() has let them die away one by one.
 */
#include "content/loaders/pig_particles.h"

namespace marl {
namespace {

ParticleEffect Rising(ParticleShape shape, std::vector<Color> colors, float rate) {
  return {.shape = shape,
          .colors = std::move(colors),
          .rate = rate,
          .loop = true,
          .area = {0.9f, 0.3f, 1.1f},
          .lifetime = {0.9f, 1.5f},
          .speed = {0.8f, 1.4f},
          .spread = 60,
          .wobble = 0.2f,
          .size = {0.16f, 0.3f},
          .spin = {-90, 90},
          .world_space = true};
}

// Works on its own copy of the effect. Without the loop it plays out after the given time, and
// ControlParticle(true) can start it again.
ParticleEffect Once(ParticleEffect effect, float seconds) {
  effect.loop = false;
  effect.duration = seconds;
  return effect;
}

PigParticleSet Aura(ParticleShape shape, Color color) {
  return {.effects = {Rising(shape, {color}, 12), Rising(ParticleShape::kSparkle, {kWhite, color}, 6)}, .fades = true};
}

}  // namespace

// The table is built on the first call and lasts as long as the program, so the pointer may be
// kept. A model without special particles gives null.
const PigParticleSet* SpecialParticles(const std::string& model_name) {
  static const std::map<std::string, PigParticleSet> sets = {
      {"Pig508",
       {{{.shape = ParticleShape::kPetal,
          .colors = {Rgb(0x68c455), Rgb(0xff9fb8), Rgb(0xffe066)},
          .rate = 28,
          .loop = true,
          .lifetime = {0.8f, 1.2f},
          .speed = {1.5f, 2.5f},
          .direction = {0, 0.45f, -0.9f},
          .spread = 28,
          .size = {0.22f, 0.34f},
          .spin = {-180, 180},
          .world_space = true}},
        true}},
      {"Pig514", {{Once(Rising(ParticleShape::kStar, {Rgb(0xffd23f), Rgb(0xff8fb3), Rgb(0x8fd8ff)}, 24), 1.6f)}, true}},
      {"Pig535",
       {{Rising(ParticleShape::kPetal, {Rgb(0xe8703a), Rgb(0xf0b24a)}, 8),
         Rising(ParticleShape::kSparkle, {kWhite, Rgb(0xfff2a8)}, 7)}}},
      {"Pig553", Aura(ParticleShape::kDot, Rgb(0xffb45c))},
      {"Pig554", Aura(ParticleShape::kSquare, Rgb(0xfff2a8))},
      {"Pig555", Aura(ParticleShape::kStar, Rgb(0x8fd8ff))},
  };
  const auto found = sets.find(model_name);
  return found == sets.end() ? nullptr : &found->second;
}

void Farm_ParticleAnimationStatesControl::Show() {
  // A fade still running would go on to switch systems off after they are shown, so it is stopped
  // first.
  fading_.Stop();
  for (const auto& [system, rate] : ParticleControl) {
    system->effect.rate = rate;
    system->object().SetActive(true);
  }
}

void Farm_ParticleAnimationStatesControl::Hide() {
  // A second call during a fade changes nothing, so the waiting does not begin anew.
  if (!fading_.IsRunning()) fading_ = FadeOut();
}

// Systems go in turn: of an aura's two, the first is off after about 500 ms, while the second
// emits until then and is off after about 1000 ms. ParticleControl must not change meanwhile, as
// the loop keeps its place in it.
Task<> Farm_ParticleAnimationStatesControl::FadeOut() {
  for (const auto& [system, rate] : ParticleControl) {
    system->effect.rate = 0;
    co_await Milliseconds(500);
    system->object().SetActive(false);
  }
}

}  // namespace marl
