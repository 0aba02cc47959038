// Score boards, and what is read from them: the rankings, the practice hunt and the newspaper.
#pragma once

#include "server/world.h"

namespace marl::server {

// These numbers are stored. The first six are also the ranking request's `t`.
enum Board {
  kPoints = 1,
  kShipments = 2,
  kHeaviest = 3,  // One list a kind.
  kAuctionSales = 4,
  kPairings = 5,
  kPracticeHunt = 6,
  kPointsInRank = 7,  // One list an owner rank.
  kBestSale = 8,
};

// Periods are numbered yyyyMM and yyyyMMdd, in local time.
inline constexpr int kAllTime = 0;
int MonthOf(int64_t moment);
int DayOf(int64_t moment);

struct ScoreList {
  Board board;
  int period = kAllTime;
  int subject = 0;  // The kind or the owner rank, on the boards that have one.
};

// Writing
void AddScore(World& world, int owner, ScoreList list, int64_t amount);
void RaiseScore(World& world, int owner, ScoreList list, double value);              // Keeps the greater.
void AddToTotals(World& world, int owner, Board board, int64_t amount, int64_t at);  // All time, month and day.
void RecordPractice(World& world, int owner, int best, int daily_best, int64_t at);
void RecordSale(World& world, int seller, int price, int64_t at);
void ForgetOldDays(World& world);

// Reading. Equal scores share a place; the first place is 1.
int ScoreOf(World& world, int owner, ScoreList list);
int PlaceOf(World& world, int owner, ScoreList list);

Endpoints ScoreEndpoints();

}  // namespace marl::server
