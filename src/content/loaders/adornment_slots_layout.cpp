/*
 * Builds the plain truck, fences and flower beds and marks their pieces with Rovo_AdornmentSystem,
 * whose type and ID let DressAdornments find and dress them later. BuildFence sets a post on each
 * corner and leaves the stretches between to AddFenceSide, which fits whole sections into the
 * length. Flower beds start as a hidden, empty slot.
 */
#include "content/loaders/adornment_slots.h"
#include "content/loaders/controllers.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"

namespace marl {
namespace {

constexpr float kSectionLength = 1.5f;
// These are slot IDs, counted from 1 within the kinds of one item. Fence and flower items have
// separate lists, so both may use 1.
constexpr int kSectionKind = 1, kGateKind = 2, kFlowerKind = 1;

// Settings may turn a slot, so it stands in a holder of its own.
void AddFencePiece(Object& fence, const std::string& model, const char* type, int id, Vec2 place, float yaw,
                   Vec3 scale) {
  Object& holder = fence.AddChild("Piece", {place.x, 0, place.y}).SetLocalEuler({0, yaw, 0}).SetLocalScale(scale);
  SpawnModel("adornments/" + model, holder).Add<Rovo_AdornmentSystem>(type, id);
}

void AddFenceSide(Object& fence, Vec2 from, Vec2 to, float scale, bool has_gate) {
  const float length = glm::distance(from, to);
  // Rounds to the nearest whole number of sections, at least one for a very short side. A side of
  // 10 at scale 1 gives 10 / 1.5 = 6.67, so 7 pieces.
  const int count = std::max(1, static_cast<int>(std::lround(length / (kSectionLength * scale))));
  // A side that runs towards +z, from (0, 0) to (0, 3), gets a yaw of -90.
  const float yaw = -glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
  // Only the length is stretched to close the gap: 7 pieces on a side of 10 are 1.43 long each, a
  // factor of about 0.95. Height and depth keep the fence's scale.
  const Vec3 size{length / static_cast<float>(count) / kSectionLength, scale, scale};
  for (int i = 0; i < count; ++i) {
    const Vec2 middle = glm::mix(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    // With 7 pieces the gate is number 3, the exact middle; with 4 it is number 2, just past it.
    if (has_gate && i == count / 2) {
      AddFencePiece(fence, "gate", slot_type::kGate, kGateKind, middle, yaw, size);
    } else {
      AddFencePiece(fence, "section", slot_type::kFenceSection, kSectionKind, middle, yaw, size);
    }
  }
}

}  // namespace

TruckParts BuildTruck(Ref<Object> parent, Vec3 local_position, float scale) {
  Object& truck = SpawnModel("adornments/truck", parent, local_position, 0, scale);
  truck.name = "Truck";
  for (const char* part : {"body", "front_wheel", "rear_wheel"}) {
    // Truck parts keep ID 0, because they are dressed as a whole and not by kind.
    truck.Find(part)->Add<Rovo_AdornmentSystem>(slot_type::kTruckPart);
  }
  const TruckParts parts{truck, truck.Get<Animator>(), truck.Find("Lights"), truck.Find("Exhaust"),
                         truck.Find("PigPos")};
  parts.animator->SetController(TruckController());
  // The puffs leave towards +X, away from the nose, and rise because their gravity is negative. In
  // world space they stay behind when the truck drives on.
  AddParticles(parts.exhaust, "Puffs",
               {.shape = ParticleShape::kPuff,
                .colors = {kWhite, Rgb(0xe6e0d8)},
                .rate = 14,
                .loop = true,
                .lifetime = {0.5f, 0.9f},
                .speed = {0.8f, 1.4f},
                .direction = kRight,
                .gravity = -1.2f,
                .size = {0.2f, 0.35f},
                .end_size = 2.5f,
                .world_space = true});
  return parts;
}

Object& BuildFence(Ref<Object> parent, const std::vector<Vec2>& corners, FenceOptions options) {
  Object& fence = Object::Create("Fence", parent.get());
  const int count = static_cast<int>(corners.size());
  for (int i = 0; i < count; ++i) {
    AddFencePiece(fence, "post", slot_type::kFencePost, 0, corners[i], 0, Vec3(options.scale));
    // A closed fence gets one more side, from the last corner back to the first through the
    // remainder: 4 corners make 4 sides, but 3 when open. The default gate_side of -1 matches no
    // side.
    if (i + 1 < count || options.closed) {
      AddFenceSide(fence, corners[i], corners[(i + 1) % count], options.scale, i == options.gate_side);
    }
  }
  return fence;
}

Object& BuildFlowerBed(Ref<Object> parent, Vec3 local_position, float scale) {
  Object& holder = Object::Create("FlowerBed", parent.get());
  holder.SetLocalPosition(local_position).SetLocalEuler({0, 180, 0}).SetLocalScale(scale);
  Object& slot = holder.AddChild("Flower_bush");
  slot.SetActive(false);
  slot.Add<Rovo_AdornmentSystem>(slot_type::kFlowerBush, kFlowerKind);
  return holder;
}

}  // namespace marl
