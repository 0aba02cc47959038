// What the shipping overlay asks of the farm and the square. Each is called only while its scene is showing.
#pragma once

#include <vector>

#include "datastore/records.h"

namespace marl::trade {

struct Upcalls {
  virtual ~Upcalls() = default;

  // The farm
  virtual void CallPigShipmentTutorialAnimation(int step) {}
  virtual void CloseTutorialMask() {}
  virtual void UpdateFarmPigNum() {}
  virtual void CheckChildPig() {}
  virtual void CheckBornWaitPig() {}

  // The square
  virtual void UpdatePigMaxNum() {}
  virtual std::vector<Vec3> SquarePigPositions() { return {}; }
  virtual void GenerateSquarePig(const PigData& pig, Vec3 position) {}
};

Upcalls& upcalls();
void SetUpcalls(Upcalls* upcalls);  // not owned; null restores the defaults

}  // namespace marl::trade
