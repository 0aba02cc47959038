/*
 * Treats each vertex as a damped spring: a press adds velocity away from the pressed point, and
 * each frame pulls the offsets back towards zero and draws the rest mesh plus the offsets. The
 * offsets are added to a fresh copy of the rest mesh, so the deformation cannot pile up from frame
 * to frame.
 */
#include "pigs/collider_effects.h"

namespace marl {

void PigSystem_ColliderEffects::Start() {
  renderer_ = Get<Renderer>();
  rest_mesh_ = renderer_->mesh;
}

void PigSystem_ColliderEffects::SoftBody(Vec3 point) {
  ApplyPressureToPoint(point + Normalized(point - object().Position()) * Settings.pressureOffset, Settings.fallForce);
}

void PigSystem_ColliderEffects::ApplyPressureToPoint(Vec3 point, float pressure) {
  const std::vector<MeshVertex>& vertices = rest_mesh_->Data().vertices;
  offsets_.resize(vertices.size(), Vec3(0));
  velocities_.resize(vertices.size(), Vec3(0));
  const Vec3 local = object().InverseTransformPoint(point);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 away = vertices[i].position + offsets_[i] - local;
    velocities_[i] += Normalized(away) * pressure / (1 + SqrMagnitude(away)) * Time::Delta();
  }
}

void PigSystem_ColliderEffects::Update() {
  if (offsets_.empty()) return;
  MeshData shape = rest_mesh_->Data();
  float unrest = 0;
  for (size_t i = 0; i < offsets_.size(); ++i) {
    velocities_[i] -= offsets_[i] * Settings.bounceSpeed * Time::Delta();
    velocities_[i] *= 1 - Settings.stiffness * Time::Delta();
    offsets_[i] += velocities_[i] * Time::Delta();
    shape.vertices[i].position += offsets_[i];
    unrest = std::max({unrest, SqrMagnitude(offsets_[i]), SqrMagnitude(velocities_[i])});
  }
  // Both values are squared, so rest means under 0.0001 of offset and of speed. Testing the speed
  // too keeps a vertex from being stopped as it swings through zero.
  const bool has_settled = unrest < 1e-8f;
  renderer_->mesh = has_settled ? rest_mesh_ : Mesh::Create(std::move(shape));
  if (has_settled) offsets_ = velocities_ = {};
}

}  // namespace marl
