// The players' pigs as the game reports them, and shipments.
#pragma once

#include "server/world.h"

namespace marl::server {

struct Shipment {
  int owner, owner_rank, kind;
  double weight;
  int price;
  int64_t at;
};

// Enters a player's or a neighbour's shipment on every board.
void RecordShipment(World& world, const Shipment& shipment);
// Only an owner's first of each legend kind makes the newspaper.
void RecordLegend(World& world, int owner, int kind, int64_t at);

Endpoints PigEndpoints();

}  // namespace marl::server
