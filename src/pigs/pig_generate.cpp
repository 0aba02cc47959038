/*
 * Keeps the scene's pigs in AddScenePig and gives spawners their agent names, agent radii and
 * finished bodies. Dress puts a pig on the list once it has its model, collider and sleep effect,
 * and DeleteList takes it off. An entry can be empty, so lookups test it or go through Pigs, which
 * skips such entries.
 */
#include "pigs/pig_generate.h"

#include "content/loaders/model_loader.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "pigs/pig_stage_layout.h"

namespace marl {

std::vector<Vec3> PigSystem_Generate::PigPositions() const {
  std::vector<Vec3> positions;
  for (const auto& pig : Pigs()) positions.push_back(pig->object().Position());
  return positions;
}

// Tests an entry before reading its data, as it may be empty. The oldest pig wins if two share a
// number, and no match gives null.
Ref<PigSystem_PigController> PigSystem_Generate::FindPig(int pig_no) const {
  const auto found = std::ranges::find_if(AddScenePig, [&](const auto& pig) { return pig && pig->data.no == pig_no; });
  return found == AddScenePig.end() ? nullptr : *found;
}

// Sweeps out the empty entries too; a pig that is not listed changes nothing else.
void PigSystem_Generate::DeleteList(const PigSystem_PigController& pig) {
  std::erase_if(AddScenePig, [&](const auto& listed) { return !listed || listed == &pig; });
}

// Reaches the pigs listed at the moment of the call; one dressed later keeps its own MainLock.
// Without a spawner nothing happens.
void PigSystem_Generate::SetMainLock(bool isLock) {
  if (!Current) return;
  for (const auto& pig : Current->Pigs()) pig->MainLock = isLock;
}

std::string PigSystem_Generate::SetNavTypeID(int gender) {
  return gender == PigData::kMale ? agent_type::kSquareMale : agent_type::kSquareFemale;
}

// Level 2 gives "PigLevel2_HOBOKU" for HOBOKU and "PigLevel2" for any other place.
std::string PigSystem_Generate::SetNavTypeID(int old, PigPlace place) {
  return fmt::format("PigLevel{}{}", old, place == PigPlace::HOBOKU ? "_HOBOKU" : "");
}

float PigSystem_Generate::GetFirstNavMeshRadius(int pigLevel) {
  return PigAgentRadii().CallFirstNavMeshRadius.Find(pigLevel).value_or(0.48f);
}

float PigSystem_Generate::GetSecondNavMeshRadius(int pigLevel) {
  return PigAgentRadii().CallSecondNavMeshRadius.Find(pigLevel).value_or(0.12f);
}

float PigSystem_Generate::GetPullPigNavMeshRadius(int pigLevel) {
  return PigAgentRadii().CallPullPigNavMeshRadius.Find(pigLevel).value_or(0.78f);
}

void PigSystem_Generate::PigBornPosition(Object& pig, Vec3 randromPos, float size) {
  Farm_SetObjectTransform::SetNewTransform(pig, randromPos, {0, Random().Range(0.f, 360.f), 0}, Vec3(size));
}

Object& PigSystem_Generate::Dress(PigSystem_PigController& pig, Ref<PigMiniPanel> panel) {
  Object& model = SpawnPig(pig.data.nType, pig.object());
  model.SetAsFirstSibling();
  Farm_SetObjectTransform::SetNewTransform(model, Vec3(0), Vec3(0), Vec3(1));
  // A model that failed to load is empty, and the player is on the way back to the loading scene.
  if (const auto animator = model.Get<Animator>()) pig.SetAnimator(animator);
  pig.AnimationManager = model.Get<Rovo_LoadingAssetBundleFBXAnimation>();

  Bounds body{{0, 0.5f, 0}, {0.45f, 0.5f, 0.7f}};
  PigSystem_AnimationEffect::GetPigAllRender(
      model.GetAllInChildren<Renderer>(), model.name, [&](auto materials) { pig.SpecialMaterial = materials; },
      [&](Ref<SkinnedMeshRenderer> mesh) {
        // Without a mesh the box above stays. The lines below read body at once, so this has to
        // run before GetPigAllRender returns.
        if (mesh) body = mesh->mesh->LocalBounds();
      });
  pig.PigMeshBoundCenter = body.extents;
  // A model without children, as one that failed to load, carries the collider itself.
  pig.SelfCollider = BuildPigCollider(model.ChildCount() > 0 ? model.Child(0).Child(0) : model, body.extents);

  // Special kinds list "body,collider" and perhaps the height of their panel.
  const ClassSpecialPigData& special = ModelSettings().CallClassSpecialPigData;
  const std::vector<std::string> fields = Split(special.SpecialPigGrowingControlData.ValueOr(pig.data.nType, ""), ',');
  // A kind with no entry, or with fewer than three fields, gets the gap of 0.3: a body whose top
  // is at 1 then has its panel at 1 + 0.3 - 0.2 = 1.1.
  const float gap = fields.size() > 2 ? static_cast<float>(ParseDouble(fields[2])) : 0.3f;
  if (panel) panel->DefaultPos = {0, body.Max().y + gap - 0.2f, 0};
  const std::string collider_key = fields.size() > 1 ? fields[1] : std::to_string(pig.LevelInt - 1);
  const Vec3 over_head(0, body.extents.y * 1.4f, body.extents.z * 0.5f);
  pig.SleepParticle =
      BuildSleepEffect(pig.object(), special.PigSleepParticlePosControlData.ValueOr(collider_key, over_head));

  AddScenePig.emplace_back(pig);
  return model;
}

}  // namespace marl
