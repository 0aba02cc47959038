// The weighted choice, and the tuning tables of the pig actor.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marl {

struct Farm_RandomProbability {
  struct RandomProbability {
    std::string Name;
    float Probability = 0;
  };
  using List = std::vector<RandomProbability>;

  // An index into the list, or -1 when it is empty.
  static int GetRandomStates(const List& randomProbability);
  // The same for a given draw from 0 to the sum of the weights.
  static int IndexAt(const List& list, float draw);
};

// A value for each growth level.
struct LevelTable {
  std::map<int, float> values;

  std::optional<float> Find(int level) const {
    const auto found = values.find(level);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }
};

// How far a bumped pig slides: when running, when walking, and when it bounces off a heavier one.
struct Rovo_CreateBackForceData {
  LevelTable CallBackForce, CallWalkBackForceMultiple, CallCornerBackForceMultiple;
};

// Agent radii: when spawned, while roaming, and when running from a fence.
struct Rovo_CreateNavMeshRadiusData {
  LevelTable CallFirstNavMeshRadius, CallSecondNavMeshRadius, CallPullPigNavMeshRadius;
};

// Tables from a state's name to its playback speed at each growth level.
struct Rovo_CreatePigAnimationSpeedSetting {
  std::vector<std::map<std::string, std::vector<float>, std::less<>>> CallClassPigAnimationSpeedData;
};

const Rovo_CreateBackForceData& PigBackForces();
const Rovo_CreateNavMeshRadiusData& PigAgentRadii();
const Rovo_CreatePigAnimationSpeedSetting& PigAnimationSpeeds();

}  // namespace marl
