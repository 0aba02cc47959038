// What the shop, the auction and the recipe exchange have in common: a room with its keeper in the left corner, and a
// board with tabs and a row of cards beside it.
#pragma once

#include <string>

#include "ui/theme.h"

namespace marl {

inline constexpr float kBoardWidth = 1420;

// Both are models of the "trade" folder. Returns the middle 1920 x 1080 of the scene's canvas.
Object& BuildTradeRoom(const std::string& room, const std::string& keeper);
Ref<Box> TradeBoard(theme::Node screen, float height);
// Above the keeper's head.
Ref<Text> KeeperBubble(theme::Node screen, theme::Words words);
// Stands in for the cards of an empty list.
Ref<Text> EmptyListNote(theme::Node parent, theme::Art art, theme::Words words);

// Takes the cards off a list at once, so that the new ones do not line up behind them for a frame.
void ClearCards(ScrollView& list);

}  // namespace marl
