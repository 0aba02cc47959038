/*
 * Gives out the wired service, or a built-in default when none is set, so callers need no null
 * check; a wired object must outlive its use here.
 */
#include "content/upcalls.h"

#include "datastore/numbers.h"
#include "engine/base/clock.h"
#include "gamestate/upcalls.h"

namespace marl::content {
namespace {

Upcalls* wired = nullptr;

}  // namespace

int Upcalls::GetHour() { return Clock::Now().Hour(); }

Upcalls& upcalls() {
  static Upcalls defaults;
  return wired ? *wired : defaults;
}

void SetUpcalls(Upcalls* upcalls) { wired = upcalls; }

bool AreBasicsComplete() { return gamestate::upcalls().IsEndTutorial(tutorial::kBasicsComplete); }

}  // namespace marl::content
