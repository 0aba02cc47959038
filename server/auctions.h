// The auction house: exhibits, searches, bids and closing. Points are the game's business; only prices are kept here.
#pragma once

#include "server/world.h"

namespace marl::server {

inline constexpr int64_t kAuctionLength = 12 * kHour;

// A piglet put up for auction.
struct Lot {
  int seller, pig_no, kind, form;
  double weight;
  int rare;
  bool needs_exercise;
  int food_type, sex;
};

// Neither checks any rule.
void OpenAuction(World& world, const Lot& lot, int64_t at);
void TakeBid(World& world, int64_t auction, int bidder, int price, int64_t at);

// Closing
void CloseDueAuctions(World& world);
void EndAuctionOfPig(World& world, int seller, int pig_no);  // Its leader, if any, wins now.
void CancelAuctionsOf(World& world, int seller);             // Nobody wins.

Endpoints AuctionEndpoints();

}  // namespace marl::server
