// The computer-run neighbours, who keep the valley lively for a single player. They have no thread: whenever a
// request comes, they first do what they would have done since the last one.
#pragma once

#include "server/world.h"

namespace marl::server {

// Moves in, ships, breeds, practises, exhibits, bids and rents, up to the present.
void LetNeighboursCatchUp(World& world);

// Makes sure that some neighbour has a male of this kind on offer.
void LetNeighbourOffer(World& world, int kind);

// When a neighbour will get round to something that happened at `at`. `subject` tells simultaneous things apart.
int64_t NextLookAtAuction(int64_t subject, int64_t at);
int64_t WhenNeighbourRents(int64_t subject, int64_t at);

}  // namespace marl::server
