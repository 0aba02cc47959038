/*
 * Hands out the installed Upcalls, or a plain base object while none is set.
 */
#include "ui/upcalls.h"

namespace marl::ui {
namespace {

Upcalls* installed = nullptr;

}  // namespace

Upcalls& upcalls() {
  static Upcalls defaults;
  return installed ? *installed : defaults;
}

void SetUpcalls(Upcalls* upcalls) { installed = upcalls; }

}  // namespace marl::ui
