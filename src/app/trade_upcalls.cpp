#include "app/wiring.h"
#include "trade/upcalls.h"

namespace marl {
namespace {

struct TradeUpcalls : trade::Upcalls {
  // The farm

  // The square
};

}  // namespace

void WireTrade() {
  static TradeUpcalls upcalls;
  trade::SetUpcalls(&upcalls);
}

}  // namespace marl
