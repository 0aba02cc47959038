// What the spawners of the farm and the square share: the pigs in the scene, their agents, and dressing a pig's body.
#pragma once

#include <string>
#include <vector>

#include "pigs/pig_controller.h"

namespace marl {

class PigMiniPanel;

// The kinds of navigation agent are their names.
namespace agent_type {
inline constexpr char kSquareMale[] = "SquareMale", kSquareFemale[] = "SquareFamale";
inline constexpr char kFarmFence[] = "Humanoid", kPastureFence[] = "Default_HOBOKU";
}  // namespace agent_type

class PigSystem_Generate : public Component {
 public:
  // The spawner of the running scene, from the moment that it is added.
  static inline Ref<PigSystem_Generate> Current;
  PigSystem_Generate() { Current = this; }

  // The pigs in the scene, oldest first.
  std::vector<Ref<PigSystem_PigController>> AddScenePig;
  template <class Pig = PigSystem_PigController>
  std::vector<Ref<Pig>> Pigs() const {
    std::vector<Ref<Pig>> pigs;
    for (const auto& pig : AddScenePig) {
      if (pig) pigs.push_back(pig.template As<Pig>());
    }
    return pigs;
  }
  std::vector<Vec3> PigPositions() const;
  Ref<PigSystem_PigController> FindPig(int pig_no) const;
  void DeleteList(const PigSystem_PigController& pig);

  // Locks every pig of the scene against taps and petting, or frees them.
  static void SetMainLock(bool isLock);

  // Agents
  static std::string SetNavTypeID(int gender);
  static std::string SetNavTypeID(int old, PigPlace place);
  static float GetFirstNavMeshRadius(int pigLevel);
  static float GetSecondNavMeshRadius(int pigLevel);
  static float GetPullPigNavMeshRadius(int pigLevel);

  // Gives a place, a random yaw and a size.
  static void PigBornPosition(Object& pig, Vec3 randromPos, float size = 1);

 protected:
  // Gives a bare body, whose `data` is set, the model of its form, colliders and the sleep effect, hangs the panel
  // (a child of the body) above it, and adds it to AddScenePig. Returns the model.
  Object& Dress(PigSystem_PigController& pig, Ref<PigMiniPanel> panel);
};

}  // namespace marl
