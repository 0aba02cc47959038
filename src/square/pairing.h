// The course of a pairing, from its record to the birth.
//
// A stored `isPair` of 1 means that a pig has paired and never will again. While a pairing runs, the pigs in the scene
// carry `isPair`, `isPaired` and `isReady` in memory only, so their records must never be saved as they stand.
#pragma once

#include <string>

#include "datastore/records.h"
#include "engine/scene/task.h"

namespace marl::square {

inline constexpr int kCourtshipMinutes = 10;  // then the father's part is over, and the mother goes to bed

// Removes the pairs that can never end in a birth.
void CheckErrorPairData();
// An owner number of 0 and an empty name stand for the player.
void SavePairData(const PigData& father, const PigData& mother, int place, int owner_no = 0,
                  std::string owner_name = "");

// Whole minutes since a UTC date; 0 for no date.
int CheckPastMinute(const std::string& pairDate);
// Brings a pig up to date with its pairing. A rented male whose part is over is deleted: then it gives false.
bool ChangePairPig(PigData& pig, const std::string& pairDate);
void ChangeIsPaired(PigData& pig);

// Draws and registers the piglet, lets it wait for a place, and ends the pairing. Gives the piglet's number; with 0 or
// less nothing has changed.
Task<int> CreatChildPig(PigData mother);

}  // namespace marl::square
