/*
 * Builds a pig from its record, sets its level, agent and place, then offers it to the lessons as
 * the pig they point at. The offer comes last, as it reads that level and record and may move the
 * pig again. Separately, a map holds one pig per special kind, and its size decides when their
 * shared effect plays.
 */
#include "farm/pig/farm_pig_generator.h"

#include "farm/farm_layout.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/pig_born_position_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {

// An arrival that does not parse counts as not new; 14 seconds after it a pig is still new, at 15
// no longer.
bool Farm_PigGenerator::FirstBorn(const PigData& data) {
  const auto arrival = DateTime::TryParse(data.arrival);
  return data.place == PigPlace::FARM && arrival && (Clock::UtcNow() - *arrival).TotalSeconds() < 15;
}

void Farm_PigGenerator::Generate(PigData data, Vec3 bornPos, bool has_waited) {
  if (has_waited) data = PigDataManager::GetInstance().GetPigData(data.no).value();
  const int level = has_waited ? 1 : Rovo_DBCheck::CheckPigLevel(data);

  Ref<Farm_PigController> pig;
  {
    const LayoutScope scope;
    pig = BuildFarmPig();
    pig->object().name = fmt::format("Pig_{}", data.no);
    pig->LevelInt = level;
    pig->data = data;
    pig->m_NavMeshAgent->agent_type = SetNavTypeID(level, data.place);
    pig->m_NavMeshAgent->radius = GetFirstNavMeshRadius(level);
    // While this is set the pig counts as unpushable; OnLookEnd clears it.
    pig->IsFirst = level == 1 && !has_waited && FirstBorn(data);
    if (pig->IsFirst) BuildBornEffect(pig->object());
    PigBornPosition(pig->object(), bornPos);
    Dress(*pig, pig->farm_UIMiniPIgInfoManager);
  }
  OfferToLessons(*pig);
}

void Farm_PigGenerator::OfferToLessons(Farm_PigController& pig) {
  Ref<Object>& target = Farm_TutorialAnimation::Instance->PigObj;
  const auto is_due = [](int lesson) { return !TutorialManager::IsEndTutorial(lesson); };
  const bool can_be_shipped = is_due(tutorial::kShipment) && pig.LevelInt == Farm_PigController::kGrownLevel;
  if (target) {
    // The shipping lesson must point at a grown pig, whichever came first.
    if (can_be_shipped && !is_due(tutorial::kFeeding) && target->Get<Farm_PigController>()->LevelInt < pig.LevelInt) {
      target = pig.object();
    }
    return;
  }
  const bool is_first_lesson = is_due(tutorial::kPigInfo) || is_due(tutorial::kFeeding);
  if (is_first_lesson) PigBornPosition(pig.object(), Rovo_PigBornPositionManager::kFirstPigletPoint);
  const auto is_choosy = [&] {
    return !PigDataManager::GetInstance().GetPigAbout(pig.data.bType).value().eatable.empty();
  };
  if (is_first_lesson || can_be_shipped || (is_due(tutorial::kLikedFoods) && is_choosy())) target = pig.object();
}

void Farm_PigGenerator::CheckThreeKingdomsPig(int ntype, PigSystem_PigController& pig) {
  // A kind already in the map keeps its first entry, so a size of 3 means three different kinds.
  // With the trio complete, a call for a known kind starts the effect only on the pig passed in.
  const bool is_new = saveThreeKingdomsPig.emplace(ntype, pig).second;
  if (saveThreeKingdomsPig.size() < 3) return;
  if (is_new) return PlayTrio(true);
  pig.ThreeKingdomsPigParticlePlay(true);
}

void Farm_PigGenerator::CancelThreeKingdomsPig(int id) {
  // Must come before the erase, so that the leaving pig is still in the map and stops too.
  PlayTrio(false);
  saveThreeKingdomsPig.erase(id);
}

void Farm_PigGenerator::PlayTrio(bool states) {
  for (const auto& [kind, member] : saveThreeKingdomsPig) {
    if (member) member->ThreeKingdomsPigParticlePlay(states);
  }
}

}  // namespace marl
