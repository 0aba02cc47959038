/*
 * Shows small information pages beside the pigs and turns them for all pigs at once. MiniInfoShow
 * advances a shared page counter, and ShowAll passes it to each pig's ShowData, where 0 closes the
 * pages and a higher number is one more than the page's index. GetData has to supply a pig first,
 * or ShowData does nothing.
 */
#include "square/screens/mini_info.h"

#include "gamestate/pig_data_manager.h"
#include "square/square_pig_generate.h"

namespace marl {
namespace {

constexpr int kProfilePage = 1, kWeightPage = 2;

}  // namespace

void Square_UIMiniPIgInfoManager::GetData(const PigData& pig, bool canShow) {
  // Only the address is kept, so the record must outlive this object's use of it.
  pigData = &pig;
  canShowMiniUI = canShow;
}

void Square_UIMiniPIgInfoManager::ShowData(int id, std::string_view states) {
  if (!canShowMiniUI || !pigData) return;
  touchInt = id;
  const PigData& pig = *pigData;
  if (states.empty() && pig.isPair == 1 && pig.isPaired == 0) return;
  const int pages = static_cast<int>(ShowInfoObject.size());
  // Closing leaves checktouchNum at 1, so the next call with page 1 lands here and pops in page
  // index 0. Page 2 then finds 0 and swaps pages without the animation.
  if ((checktouchNum == id && id != 0) || states == kPairEnd) {
    checktouchNum = id - 1;
    ShowOnly(checktouchNum);
    PopIn();
  } else if (id == 0) {
    const int shown = checktouchNum;
    checktouchNum = 1;
    // The page is hidden after the animation, so its index is saved before checktouchNum is reset.
    PopOut([this, shown] {
      if (shown >= 0 && shown < static_cast<int>(ShowInfoObject.size())) ShowInfoObject[shown]->SetActive(false);
      checktouchNum = 1;
    });
  } else {
    if (checktouchNum >= 0 && checktouchNum < pages) ShowInfoObject[checktouchNum]->SetActive(false);
    checktouchNum = id - 1 < pages ? id - 1 : 1;
    ShowOnly(checktouchNum);
  }
  if (id == kWeightPage) Weight->SetText(PigBodyInfo(pig, "Weight"));
  if (id != kProfilePage) return;
  const bool paired = states == kPairEnd || gamestate::Store().GetPigData(pig.no).value_or(pig).isPair == 1;
  FillProfile(pig, paired ? "mini_end" : "mini", false);
}

void Square_MiniUIManagerSystem::MiniInfoShow() {
  const auto pigs = Square_PigGenerate::Instance->Pigs<Square_PigController>();
  if (pigs.empty()) return;
  ++miniInfoTouchInt;
  for (const auto& pig : pigs) {
    // With two pages the counter runs 1, 2 and then from 3 back to 0, which closes them.
    if (static_cast<int>(pig->SquareUIMiniPIgInfoManager->ShowInfoObject.size()) + 1 == miniInfoTouchInt) {
      miniInfoTouchInt = 0;
      break;
    }
  }
  ShowAll(miniInfoTouchInt);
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
