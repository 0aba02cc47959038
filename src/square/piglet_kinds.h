// Which kinds a pair can have, and the draw among them at a birth.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "datastore/records.h"

namespace marl::square {

struct Outcome {
  int pigKind = 0;
  int rate = 0;  // percent; a pair's rates need not add up to 100

  bool operator==(const Outcome&) const = default;
};

// Never empty. `isAll` adds the surprises that only a birth may bring.
std::vector<Outcome> GetPigletbTypeList(const PigData& mother, int father_kind, bool isAll);
// Both give 0 for no kind. A roll runs from 1 to 99.
int KindAtRoll(std::span<const Outcome> outcomes, int roll);
int GetPigletbType(const PigData& mother);

// The kinds that are known to make a match with this one; a kind may come twice.
std::vector<int> GetPairList(int kind);
// Whether a kind takes part in one of the built-in rules.
bool GetBleedingOther(int kind);

}  // namespace marl::square
