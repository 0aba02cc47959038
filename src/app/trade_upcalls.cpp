/*
 * Passes requests from the trading code on to the farm and the square, through the trade::Upcalls
 * object that WireTrade installs. Apart from the static CloseTutorialMask, the calls use the
 * Instance of a farm or square object without testing it, so the caller must make them only while
 * that object exists.
 */
#include "app/wiring.h"
#include "farm/farm_game_director.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "square/screens/main_ui_manager.h"
#include "square/square_pig_generate.h"
#include "trade/upcalls.h"

namespace marl {
namespace {

struct TradeUpcalls : trade::Upcalls {
  // The farm
  void CallPigShipmentTutorialAnimation(int step) override {
    Farm_TutorialAnimation::Instance->CallPigShipmentTutorialAnimation(step);
  }
  void CloseTutorialMask() override { Farm_TutorialAnimation::CloseTutorialMask(); }
  void UpdateFarmPigNum() override { Farm_MainUIManager::Instance->UpdateFarmPigNum(); }
  void CheckChildPig() override { Farm_GameDirector::Instance->CheckChildPig(); }
  void CheckBornWaitPig() override { Farm_GameDirector::Instance->CheckBornWaitPig(); }

  // The square
  void UpdatePigMaxNum() override { Square_MainUIManager::Instance->UpdatePigMaxNum(); }
  std::vector<Vec3> SquarePigPositions() override { return Square_PigGenerate::Instance->PigPositions(); }
  void GenerateSquarePig(const PigData& pig, Vec3 position) override {
    Square_PigGenerate::Instance->Generate(pig, position);
  }
};

}  // namespace

void WireTrade() {
  // Static because trade keeps being served through this address after the function returns.
  static TradeUpcalls upcalls;
  trade::SetUpcalls(&upcalls);
}

}  // namespace marl
