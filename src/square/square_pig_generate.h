// Builds the square's pigs: free in the garden, or standing at a pairing place.
#pragma once

#include "pigs/pig_generate.h"
#include "square/square_pig_controller.h"

namespace marl {

class Square_PigGenerate : public PigSystem_Generate {
 public:
  static inline Ref<Square_PigGenerate> Instance;
  Square_PigGenerate() { Instance = this; }

  void Generate(const PigData& data, Vec3 addPos);
  // With `isBorn` a mother lies in the place's bed; `bornTime` is the date of her pairing.
  void AddPairRentalPig(const PigData& data, int pairPlace, const std::string& bornTime, bool isBorn);
  static void ShowPairParticle(int pairPlace);

 private:
  Square_PigController& Build(const PigData& data);
};

}  // namespace marl
