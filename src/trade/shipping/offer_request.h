// Tells the server whether a male in the square may be rented.
#pragma once

#include "datastore/records.h"
#include "gamestate/server_request.h"

namespace marl {

enum class OfferMode { kOffer, kWithdraw, kRented, kShipped };

Task<ServerReply> PostOffer(const PigData& pig, OfferMode mode);

// Both give a request_error code and raise no popup.
Task<int> send_publishing(PigData pig, OfferMode mode);
// Also stores the pig's flag, and takes it back if the server does not confirm it.
Task<int> ChangeOffer(PigData pig, bool offer);

}  // namespace marl
