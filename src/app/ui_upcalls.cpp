#include "app/wiring.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

struct InterfaceUpcalls : ui::Upcalls {
  // Rewards

  // The map

  // The farm

  // The square

  // The shop and the auction

  // The hunt
};

}  // namespace

void WireInterface() {
  static InterfaceUpcalls upcalls;
  ui::SetUpcalls(&upcalls);
}

}  // namespace marl
