// How long a pairing takes before the piglet can be born, in minutes.
#pragma once

#include <string_view>

#include "datastore/records.h"
#include "datastore/singleton.h"

namespace marl {

class PigSystem_PairTimeManager : public Rovo_Singleton<PigSystem_PairTimeManager> {
 public:
  // 1 while the fast-breeding floor is in use. Each call checks the square's items anew, which may expire them.
  static int GetGroundType();
  static double BornTime(const PigData& pig);
  // What is left of it since the UTC date `time`; 0 or less means that the piglet is due.
  static double CurrentBornTime(const PigData& pig, std::string_view time);
};

}  // namespace marl
