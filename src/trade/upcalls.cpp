/*
 * Keeps one replaceable Upcalls pointer that is never null, falling back to do-nothing defaults.
 */
#include "trade/upcalls.h"

namespace marl::trade {
namespace {

Upcalls defaults;
Upcalls* current = &defaults;

}  // namespace

Upcalls& upcalls() { return *current; }
void SetUpcalls(Upcalls* upcalls) { current = upcalls ? upcalls : &defaults; }

}  // namespace marl::trade
