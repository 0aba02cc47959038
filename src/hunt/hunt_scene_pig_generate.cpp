/*
 * Chooses random spots on the field and fills them with pigs or with the lesson's board. A drawn
 * record becomes a model in a new holder and joins PigList, and Enter and Escape then steer the
 * listed pigs as a group. The layout must have set the ranges and the two builder functions first.
 */
#include "hunt/hunt_scene_pig_generate.h"

#include "content/loaders/model_loader.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"

namespace marl {

// From the two corners only x counts; depth runs from front to back for pigs and board alike.
Vec3 HuntScenePigGenerate::SpotBetween(Vec3 from, Vec3 to, float height) const {
  return {Random().Range(from.x, to.x), height, Random().Range(front.z, back.z)};
}

Vec3 HuntScenePigGenerate::RandomSpot(float height) const { return SpotBetween(left, right, height); }

void HuntScenePigGenerate::InitPigGenerate(const std::vector<PigData>& pigdata_list, bool snail) {
  Destroy(TargetPig);
  for (const PigData& record : pigdata_list) {
    Object& model = SpawnPig(record.nType);
    if (model.ChildCount() == 0) continue;  // the player has been told
    const Ref<HuntPigController> pig = Instantiate(PigRoot, RandomSpot());
    pig->UsinSnail = snail;
    pig->pigdata = record;
    model.SetParent(pig->object());
    model.SetLocalScale(model.LocalScale() * InsScale);
    // Comes after the snail flag and the parenting, as it reads the flag once and starts the
    // wandering.
    pig->InitPigBorn(model);
    PigList.push_back(pig);
  }
}

void HuntScenePigGenerate::InitFakePigGenerate() {
  if (!TargetPig) {
    TargetPig = Instantiate(PigBoard);
    TargetPig->name = "TargetPig";
  }
  TargetPig->SetPosition(SpotBetween(L_forKanban, R_forKanban, kBoardHeight));
  TargetPig->LookAt(Camera::Main()->object().Position());
}

void HuntScenePigGenerate::Enter() {
  for (const auto& pig : PigList) pig->SetDownAt(RandomSpot());
}

void HuntScenePigGenerate::Escape() {
  // Each pig draws 0 or 1 for itself, so the herd may split between the two exits.
  for (const auto& pig : PigList) pig->FleeTo(Random().Range(0, 2) == 1 ? EscapeLeft : EscapeRight);
}

}  // namespace marl
