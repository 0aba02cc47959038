// Small pictures that face the camera, fly, and fade. Lengths scale with the object, so an effect works in a canvas.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/particle_shapes.h"

namespace marl {

// A number drawn for each particle: `{0.5f, 1}`, or just `2`.
struct ParticleRange {
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float least, float most) : min(least), max(most) {}

  float min, max;
};

struct ParticleEffect {
  // Look
  ParticleShape shape = ParticleShape::kDot;
  TexturePtr texture;  // instead of the shape
  Rect uv{0, 0, 1, 1};
  std::vector<Color> colors{kWhite};  // each particle takes one
  bool additive = false;

  // Emission
  int burst = 0;       // at the start of each round
  float rate = 0;      // each second
  float duration = 1;  // of a round
  bool loop = false;
  Vec3 area{0};  // the size of the box they are born in

  // Flight
  ParticleRange lifetime = 1;
  ParticleRange speed = 1;
  Vec3 direction = kUp;
  float spread = 25;  // degrees off the direction; 180 is all round
  float gravity = 0;  // downwards in the world; negative rises
  float drag = 0;
  float wobble = 0;  // drifting from side to side

  // Over a life
  ParticleRange size = 0.2f;
  float end_size = 1;                     // as a factor
  ParticleRange spin = 0;                 // degrees a second; what spins starts at any angle
  float fade_in = 0.1f, fade_out = 0.4f;  // as shares of the life

  // The system
  bool world_space = false;  // particles stay behind when the object moves
  bool prewarm = false;      // starts as if it had long been running
  bool play_on_enable = true;
  bool destroy_when_done = false;  // its object
};

class ParticleSystem : public Copyable<ParticleSystem, Drawable> {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleEffect description) : effect(std::move(description)) {}

  // These three also reach the systems below this object. Stop lets the particles in the air live out.
  void Play();
  void Stop();
  void Clear();
  void Emit(int count);

  bool IsEmitting() const { return emitting_; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  bool IsOverlay() const override { return overlay; }
  bool DrawsIn(const Camera& camera) const override { return !particles_.empty() && Drawable::DrawsIn(camera); }
  void Draw(const DrawContext& context) override;

  ParticleEffect effect;  // may be changed while it plays
  MaterialPtr material;   // optional: its colour tints the effect, its texture replaces the effect's
  bool overlay = false;   // set it under a screen-space canvas

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, lifetime, size, angle, spin, phase;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  void Simulate(float seconds);
  float Scale() const;

  std::vector<Particle> particles_;
  bool emitting_ = false, burst_is_due_ = false, warm_up_is_due_ = false, has_played_ = false;
  float round_time_ = 0, owed_ = 0;
};

// A child of `parent` (or a root) that plays the effect.
Ref<ParticleSystem> AddParticles(Ref<Object> parent, std::string name, ParticleEffect effect,
                                 Vec3 local_position = Vec3(0));

}  // namespace marl
