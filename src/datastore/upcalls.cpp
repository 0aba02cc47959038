/*
 * Hands out one current receiver of upcalls, a do-nothing default until another is set.
 */
#include "datastore/upcalls.h"

namespace marl::datastore {
namespace {

Upcalls defaults;
Upcalls* current = &defaults;

}  // namespace

Upcalls& upcalls() { return *current; }
void SetUpcalls(Upcalls* upcalls) { current = upcalls ? upcalls : &defaults; }

}  // namespace marl::datastore
