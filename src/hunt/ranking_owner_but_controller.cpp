/*
 * Fills one row of the practice ranking and makes it open its owner's card. The texts arrive ready
 * formatted, so the row only places them and marks the player's own line.
 */
#include "hunt/ranking_owner_but_controller.h"

#include "hunt/hunt_mode.h"
#include "hunt/hunt_screen_parts.h"
#include "ui/features/owner_card_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {

void RankingOwnerButController::InitializeUI(const std::string& rankingValue, const std::string& unitOfRankingValue,
                                             const std::string& userName, const std::string& times,
                                             const std::string& unitOfTimes, bool self, int OwnerNo) {
  const std::pair<Ref<Text>, std::string> cells[] = {{RankingValue, rankingValue},
                                                     {UnitOfRankingValue, unitOfRankingValue},
                                                     {UserName, userName},
                                                     {Times, times},
                                                     {UnitOfTimes, unitOfTimes}};
  for (const auto& [cell, words] : cells) {
    cell->SetText(words);
    // Red is set but not taken back, which suits rows that are built anew for each list.
    if (self) cell->color = hunt::kRed;
  }
  UserName->bold = true;

  Event<>& tapped = Get<Button>()->on_click;
  // Without this, filling a row a second time would leave two listeners, and one tap would open
  // both owners' cards.
  tapped.Clear();
  tapped.Add(this, hunt::OneFinger([OwnerNo] {
               PlaySound("click");
               OwnerCardController::ShowOwnerCard(OwnerNo, false);
             }));
}

}  // namespace marl
