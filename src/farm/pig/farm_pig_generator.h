// Makes the pigs of the farm and the pasture from their records.
#pragma once

#include <map>

#include "farm/pig/farm_pig_controller.h"
#include "pigs/pig_generate.h"

namespace marl {

class Farm_PigGenerator : public PigSystem_Generate {
 public:
  static inline Ref<Farm_PigGenerator> Instance;
  Farm_PigGenerator() { Instance = this; }

  std::vector<Ref<Farm_PigController>> FarmPigs() const { return Pigs<Farm_PigController>(); }

  // `has_waited`: a piglet that has been waiting for room.
  void Generate(PigData data, Vec3 bornPos, bool has_waited = false);
  // Whether a pig came to the farm only moments ago.
  static bool FirstBorn(const PigData& data);

  // Three special kinds sparkle together while all of them sit and look at the player.
  static bool IsOfTrio(int ntype) { return ntype >= 553 && ntype <= 555; }
  void CheckThreeKingdomsPig(int ntype, PigSystem_PigController& pig);
  void CancelThreeKingdomsPig(int id);

 private:
  static void OfferToLessons(Farm_PigController& pig);
  void PlayTrio(bool states);

  std::map<int, Ref<PigSystem_PigController>> saveThreeKingdomsPig;
};

}  // namespace marl
