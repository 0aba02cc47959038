#include "gamestate/upcalls.h"

#include "gamestate/owner.h"

namespace marl::gamestate {
namespace {

Upcalls defaults;
Upcalls* current = &defaults;

}  // namespace

bool Upcalls::IsEndTutorial(int tutorial_no) { return Store().CheckTutorial(tutorial_no); }

void Upcalls::SetEndTutorial(int tutorial_no, bool is_control) { Store().SetTutorial(tutorial_no, true); }

Upcalls& upcalls() { return *current; }

void SetUpcalls(Upcalls* upcalls) { current = upcalls ? upcalls : &defaults; }

}  // namespace marl::gamestate
