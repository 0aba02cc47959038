// Whole saves on the move: daily backups, migration to another device, and the support tools.
#pragma once

#include "server/world.h"

namespace marl::server {

Endpoints TransferEndpoints();

}  // namespace marl::server
