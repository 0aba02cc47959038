#include "app/wiring.h"
#include "progress/rewards/reward_popups.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

struct InterfaceUpcalls : ui::Upcalls {
  // Rewards
  void ShowBonusPopup(int kind, int item_no, int count, Action handler) override {
    BonusPopupController::ShowBonusPopup(kind, item_no, count, handler);
  }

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
