/*
 * Simulates camera-facing particles on the CPU and draws all those of one system in a single call.
 * Begin, reached from Play or OnEnable, sets flags but makes no particles; LateUpdate runs any
 * warm-up and then one Simulate step by the frame's time. Simulate moves and removes the living
 * before it calls Emit, so newborns are first drawn where they were born. Emit, Simulate and Draw
 * must agree on whether positions are in world or object space.
 */
#include "engine/render/particle_system.h"

#include <GLES3/gl3.h>

#include "engine/base/random.h"
#include "engine/render/gl_program.h"

namespace marl {
namespace {

// Counts for one system at a time. Births beyond it are dropped, not postponed: Simulate takes
// them off owed_ all the same.
constexpr int kMostParticles = 2000;
constexpr float kWarmUpStep = 0.1f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 view_projection;
out vec2 coord;
out vec4 tint;
void main() {
  coord = uv;
  tint = color;
  gl_Position = view_projection * vec4(position, 1.0);
})";

constexpr const char* kFragment = R"(
uniform sampler2D picture;
in vec2 coord;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, coord) * tint; })";

// DrawCorners tells GL to find these fields at bytes 0, 12 and 20, so a change of order or type
// here needs one there.
struct Corner {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// Decoration must not disturb the game's own draws.
std::optional<RandomStream> stream;
const FrameHook hook(Phase::kShutdown, [] { stream.reset(); });

RandomStream& Dice() { return stream ? *stream : stream.emplace(RandomSeed() ^ 0x70617274); }
float Roll(ParticleRange range) { return Dice().Range(range.min, range.max); }

// Takes a unit axis. Rolling the cosine evenly, rather than the angle, spreads directions evenly
// over the cap of the sphere instead of crowding them around the axis. With 0 degrees the cosine
// is 1 and the axis itself comes back; with 180 it runs from -1 to 1, the whole sphere.
Vec3 DirectionWithin(Vec3 axis, float degrees) {
  const float along = Roll({std::cos(glm::radians(degrees)), 1}), around = Roll({0, 2 * kPi});
  // The cross product of nearly parallel vectors shrinks towards nothing, so a steep axis is
  // crossed with kRight.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  return axis * along +
         (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) * std::sqrt(Clamp01(1 - along * along));
}

void DrawCorners(const std::vector<Corner>& corners, Texture& texture, const Mat4& view_projection) {
  static GlProgram program(kVertex, kFragment);
  static GLuint vertex_array = 0, buffer = 0;
  program.Use();
  program.Set("view_projection", view_projection);
  texture.Bind();
  if (!vertex_array) {
    glGenVertexArrays(1, &vertex_array);
    glGenBuffers(1, &buffer);
  }
  glBindVertexArray(vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
               GL_STREAM_DRAW);
  size_t offset = 0;
  for (GLuint location = 0; int floats : {3, 2, 4}) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, false, sizeof(Corner), reinterpret_cast<const void*>(offset));
    offset += floats * sizeof(float);
  }
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

}  // namespace

void ParticleSystem::Begin() {
  // Births wait for the late update, by when whoever made the object has also placed it.
  warm_up_is_due_ = effect.prewarm && particles_.empty();
  // has_played_ lets LateUpdate tell a finished system from one that never started, which
  // destroy_when_done must leave alone.
  emitting_ = burst_is_due_ = has_played_ = true;
  round_time_ = owed_ = 0;
}

void ParticleSystem::Play() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnable() {
  particles_.clear();
  if (effect.play_on_enable) Begin();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = has_played_ = false;
}

// The length of the matrix's y column, so parents' scales count too, but stretching along the
// object's own x or z does not.
float ParticleSystem::Scale() const { return glm::length(Vec3(object().WorldMatrix()[1])); }

void ParticleSystem::Emit(int count) {
  // With 1990 alive, a request for 50 gives 10; a count of zero or less gives none.
  for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
    const Vec3 place{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    Particle particle{.position = place * effect.area,
                      .velocity = DirectionWithin(Normalized(effect.direction), effect.spread),
                      .color = effect.colors.empty() ? kWhite : Dice().Pick(effect.colors),
                      .age = 0,
                      .lifetime = Roll(effect.lifetime),
                      .size = Roll(effect.size),
                      .angle = 0,
                      .spin = glm::radians(Roll(effect.spin)),
                      .phase = Roll({0, 2 * kPi})};
    particle.velocity *= Roll(effect.speed);
    if (particle.spin != 0) particle.angle = particle.phase;
    // The zero in Vec4 keeps the object's position out of the velocity, which is still turned and
    // scaled. In object space, Draw applies the matrix instead.
    if (effect.world_space) {
      particle.position = object().TransformPoint(particle.position);
      particle.velocity = object().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // In object space the world's down is turned back into the object's axes, so particles still
  // fall straight when it is tilted; Draw adds the scale.
  const Vec3 down = effect.world_space ? -kUp * Scale() : glm::inverse(object().Rotation()) * -kUp;
  // Exponential decay makes drag independent of the frame rate: two steps of 0.05 s keep as much
  // speed as one of 0.1 s.
  const float kept = std::exp(-effect.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + down * (effect.gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;

  if (std::exchange(burst_is_due_, false)) Emit(effect.burst);
  // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5 each step, so one is
  // born every second step.
  owed_ += effect.rate * seconds;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  round_time_ += seconds;
  if (round_time_ >= effect.duration) {
    round_time_ = 0;
    emitting_ = burst_is_due_ = effect.loop;
  }
}

void ParticleSystem::LateUpdate() {
  if (std::exchange(warm_up_is_due_, false)) {
    // Runs for about the longest lifetime, so that all ages are present: 2 s takes 20 steps.
    for (int left = static_cast<int>(effect.lifetime.max / kWarmUpStep); left > 0; --left) Simulate(kWarmUpStep);
  }
  if (IsPlaying()) {
    Simulate(Time::Delta());
  } else if (has_played_ && effect.destroy_when_done) {
    const auto group = object().GetAllInChildren<ParticleSystem>(Search::kActive);
    if (std::ranges::none_of(group, [](const auto& system) { return system->IsPlaying(); })) Destroy(object());
  }
}

void ParticleSystem::Draw(const DrawContext& context) {
  if (particles_.empty()) return;
  const Mat4 to_world = effect.world_space ? Mat4(1) : object().WorldMatrix();
  const float scale = Scale();
  const Color tint = material ? material->GetColor() : kWhite;
  const TexturePtr replacement = material ? material->MainTexture() : nullptr;
  const Rect uv = replacement ? Rect{0, 0, 1, 1} : effect.uv;
  std::vector<Corner> corners;
  corners.reserve(particles_.size() * 6);
  for (const Particle& particle : particles_) {
    const float life = particle.age / std::max(particle.lifetime, 1e-4f);
    Color color = particle.color * tint;
    // With fade_in 0.1, a particle at 0.05 of its life has half its alpha. A share of 0 never gets
    // as far as the division.
    if (life < effect.fade_in) color.a *= life / effect.fade_in;
    if (1 - life < effect.fade_out) color.a *= (1 - life) / effect.fade_out;
    // Colour is multiplied by alpha here; under premultiplied blending, an alpha of 0 then adds
    // light without dimming what lies behind.
    color = {Vec3(color) * color.a, effect.additive ? 0 : color.a};

    // Subtracting the sine of the phase makes the drift 0 at age 0, so nothing jumps away from its
    // birthplace.
    const float drift =
        effect.wobble * scale * (std::sin(particle.age * 3 + particle.phase) - std::sin(particle.phase));
    const Vec3 center = Vec3(to_world * Vec4(particle.position, 1)) + context.right * drift;
    const float angle = particle.angle + particle.spin * particle.age;
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * particle.size * scale * Lerp(1.f, effect.end_size, life);
    const Vec3 right = context.right * turn.x + context.up * turn.y, up = context.up * turn.x - context.right * turn.y;
    for (Vec2 at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
      corners.push_back({center + right * (at.x - 0.5f) + up * (at.y - 0.5f), uv.Min() + at * uv.Size(), color});
    }
  }
  DrawCorners(corners,
              *(replacement      ? replacement
                : effect.texture ? effect.texture
                                 : ParticleTexture(effect.shape)),
              context.view_projection);
}

Ref<ParticleSystem> AddParticles(Ref<Object> parent, std::string name, ParticleEffect effect, Vec3 local_position) {
  return Object::Create(std::move(name), parent.get())
      .SetLocalPosition(local_position)
      .Add<ParticleSystem>(std::move(effect));
}

}  // namespace marl
