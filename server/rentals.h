// Males on offer for breeding: listing, searching, renting, and telling the lender.
#pragma once

#include "server/world.h"

namespace marl::server {

Endpoints RentalEndpoints();

}  // namespace marl::server
