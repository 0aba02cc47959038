// What the game reports and the server only keeps: events, quest progress, reward keys and database errors.
#pragma once

#include "server/world.h"

namespace marl::server {

Endpoints ReportEndpoints();

}  // namespace marl::server
