/*
 * Turns pig records into pigs that stand in the square. Generate and AddPairRentalPig both go
 * through Build, which names, fills in and dresses the pig; the former then drops it in the garden
 * and offers it to the pairing tutorial, the latter stands it at a pairing place. ShowPairParticle
 * builds no pig, just the hearts and the sound at a place.
 */
#include "square/square_pig_generate.h"

#include "pigs/pig_born_position_manager.h"
#include "square/pair_place_manager.h"
#include "square/screens/mini_info.h"
#include "square/square_layout.h"
#include "square/tutorial_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kPairingSound = 41;

}  // namespace

Square_PigController& Square_PigGenerate::Build(const PigData& data) {
  Square_PigController& pig = *BuildSquarePig();
  pig.object().name = fmt::format("Pig_{}", data.no);
  pig.LevelInt = Square_PigController::kGrownLevel;
  pig.data = data;
  pig.m_NavMeshAgent->agent_type = SetNavTypeID(data.sex);
  pig.m_NavMeshAgent->radius = GetFirstNavMeshRadius(Rovo_DBCheck::CheckPigLevel(data));
  // The outline takes its renderers from what Dress returns, so dressing has to come first.
  pig.GetOutline->StartSet(Dress(pig, pig.SquareUIMiniPIgInfoManager).GetAllInChildren<Renderer>());
  return pig;
}

void Square_PigGenerate::Generate(const PigData& data, Vec3 addPos) {
  const LayoutScope scope;
  Square_PigController& pig = Build(data);
  PigBornPosition(pig.object(), addPos);
  pig.SquareUIMiniPIgInfoManager->GetData(pig.data, true);
  Square_TutorialAnimation::Instance->OfferPig(pig);
}

void Square_PigGenerate::AddPairRentalPig(const PigData& data, int pairPlace, const std::string& bornTime,
                                          bool isBorn) {
  const LayoutScope scope;
  Square_PigController& pig = Build(data);
  pig.bornTimeMain = bornTime;
  pig.isBornPig = isBorn;
  pig.StandAt(pairPlace);
  pig.SquareUIMiniPIgInfoManager->GetData(pig.data, !pig.IsStationed());
  if (isBorn) pig.UpdateHeartUI();
}

void Square_PigGenerate::ShowPairParticle(int pairPlace) {
  // at() throws for a number outside the group, before the sound is played.
  BuildPairParticle(*Square_MakePairPlaceManager::Instance->PairPlaceGroup.at(pairPlace).root);
  PlaySound(kPairingSound, AudioState::DefendOverwrite);
}

}  // namespace marl
