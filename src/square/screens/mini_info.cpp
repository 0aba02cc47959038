#include "square/screens/mini_info.h"

#include "gamestate/pig_data_manager.h"
#include "square/square_pig_generate.h"

namespace marl {
namespace {

constexpr int kProfilePage = 1, kWeightPage = 2;

}  // namespace

void Square_UIMiniPIgInfoManager::ShowData(int id) {
  const Square_PigController& pig = *object().GetInParents<Square_PigController>();
  if (pig.IsStationed()) return;
  ShowPage(id);
  if (id == kWeightPage) Weight->SetText(PigBodyInfo(pig.data, "Weight"));
  if (id != kProfilePage) return;
  FillProfile(pig.data, gamestate::Store().GetPigData(pig.data.no).value_or(pig.data).isPair == 1 ? "mini_end" : "mini",
              false);
}

void Square_MiniUIManagerSystem::MiniInfoShow() {
  if (!Square_PigGenerate::Instance->Pigs().empty()) ShowAll((miniInfoTouchInt + 1) % (kWeightPage + 1));
}

void Square_MiniUIManagerSystem::CloseMiniInfo() {
  if (miniInfoTouchInt > 0) ShowAll(0);
}

void Square_MiniUIManagerSystem::ShowAll(int page) {
  miniInfoTouchInt = page;
  for (const auto& pig : Square_PigGenerate::Instance->Pigs<Square_PigController>()) {
    pig->SquareUIMiniPIgInfoManager->ShowData(page);
  }
}

}  // namespace marl
