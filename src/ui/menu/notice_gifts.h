// What the first opening of a notice hands over.
#pragma once

#include "gamestate/other_data_manager.h"

namespace marl {

// The types of the notices that come from the server.
namespace notice_type {
inline constexpr int kFirstFromServer = 100, kLastFromServer = 199;
inline constexpr int kPoints = 101, kHuntTickets = 102, kRareTickets = 103, kExchangeTickets = 105, kOfferPoints = 106;
inline constexpr int kOtherRareTickets = 201;
inline constexpr int kRank = 901, kRecipe = 902, kShippedPigs = 903;
inline constexpr int kItemBase = 1000, kLastItem = 2999;  // the base plus the item's number
}  // namespace notice_type

// Marks the notice read and grants its gift, both or neither; then tells the server where it wants to know.
void OpenUnreadNotice(const OtherDataManager::NoticeData& notice);

// Whether a notice that is opened again should say that its gift was received.
bool SaysGiftWasReceived(int type);

// Enters another owner's shipped kinds in the book. Gives 0 or an error code.
Task<int> FetchShippedPigs(int owner_no);

}  // namespace marl
