/*
 * Draws a weighted random index and serves the pigs' fixed tuning tables. GetRandomStates sums the
 * weights and hands one random draw to IndexAt, which does the choosing. The tables are
 * function-local statics, built on the first call and shared by reference from then on.
 */
#include "pigs/pig_tables.h"

#include "engine/base/random.h"
#include "pigs/pig_animator.h"

namespace marl {

int Farm_RandomProbability::GetRandomStates(const List& randomProbability) {
  float total = 0;
  for (const RandomProbability& entry : randomProbability) total += entry.Probability;
  return IndexAt(randomProbability, Random().Range(0.f, total));
}

int Farm_RandomProbability::IndexAt(const List& list, float draw) {
  const int count = static_cast<int>(list.size());
  // Takes each weight off the draw until the rest fits. With weights 2, 3 and 5, a draw of 4
  // passes the first, leaves 2, and 2 <= 3 returns index 1.
  for (int index = 0; index < count; ++index) {
    if (draw <= list[index].Probability) return index;
    draw -= list[index].Probability;
  }
  // Float rounding can leave a draw just above the last weight, so the last entry takes it; an
  // empty list gives -1.
  return count - 1;
}

// No force may exceed 1.4: a longer push is taken for a mistake, and sends the pig towards the origin.
const Rovo_CreateBackForceData& PigBackForces() {
  static const Rovo_CreateBackForceData kForces{
      .CallBackForce = {{{1, 0.6f}, {2, 0.65f}, {3, 0.7f}, {4, 0.75f}, {5, 0.8f}, {999, 0.9f}}},
      .CallWalkBackForceMultiple = {{{1, 0.35f}, {2, 0.35f}, {3, 0.4f}, {4, 0.4f}, {5, 0.45f}}},
      .CallCornerBackForceMultiple = {{{1, 0.7f}, {2, 0.7f}, {3, 0.7f}, {4, 0.75f}, {5, 0.8f}}}};
  return kForces;
}

const Rovo_CreateNavMeshRadiusData& PigAgentRadii() {
  // Find matches a level exactly, so level 5 has a value only in the middle table.
  static const Rovo_CreateNavMeshRadiusData kRadii{
      .CallFirstNavMeshRadius = {{{1, 0.3f}, {2, 0.35f}, {3, 0.4f}, {4, 0.44f}}},
      .CallSecondNavMeshRadius = {{{1, 0.34f}, {2, 0.4f}, {3, 0.46f}, {4, 0.52f}, {5, 0.58f}}},
      .CallPullPigNavMeshRadius = {{{1, 0.45f}, {2, 0.52f}, {3, 0.6f}, {4, 0.7f}}}};
  return kRadii;
}

// Small legs must patter to cover the same ground.
const Rovo_CreatePigAnimationSpeedSetting& PigAnimationSpeeds() {
  static const Rovo_CreatePigAnimationSpeedSetting kSpeeds = [] {
    Rovo_CreatePigAnimationSpeedSetting speeds{{{{"IDLE", {1.25f, 1.2f, 1.1f, 1.05f, 1}},
                                                 {"WALK", {1.7f, 1.5f, 1.3f, 1.15f, 1}},
                                                 {"RUN", {1.4f, 1.3f, 1.2f, 1.1f, 1}},
                                                 {"EAT", {1.3f, 1.2f, 1.1f, 1, 1}},
                                                 {"TOUCH", {1.3f, 1.2f, 1.1f, 1, 1}}},
                                                {}}};
    // The second table gets five speeds of 1 for each state from 0 through LOOKIDLEBACK; a state
    // numbered above that gets no entry.
    for (int state = 0; state <= static_cast<int>(PigActorState::LOOKIDLEBACK); ++state) {
      speeds.CallClassPigAnimationSpeedData[1].emplace(StateName(PigActorState(state)), std::vector<float>(5, 1));
    }
    return speeds;
  }();
  return kSpeeds;
}

}  // namespace marl
