// The particle effects that a few special kinds carry about with them.
#pragma once

#include "engine/render/particle_system.h"

namespace marl {

struct PigParticleSet {
  std::vector<ParticleEffect> effects;
  bool on_cue = false;  // starts hidden, until the pig does what calls for it
  bool fades = false;   // starts hidden, under a Farm_ParticleAnimationStatesControl
};

// The set of a model, such as "Pig508"; null for most.
const PigParticleSet* SpecialParticles(const std::string& model_name);

// Switches a group of effects on at once, and off gently one after another.
class Farm_ParticleAnimationStatesControl : public Component {
 public:
  void Show();
  void Hide();

  std::vector<std::pair<Ref<ParticleSystem>, float>> ParticleControl;  // each with its emission rate

 private:
  Task<> FadeOut();

  TaskHandle fading_;
};

}  // namespace marl
