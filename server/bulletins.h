// What the server hands out: its version and time, the master data, notices, advertisements and popup messages.
#pragma once

#include "server/world.h"

namespace marl::server {

Endpoints BulletinEndpoints();

}  // namespace marl::server
