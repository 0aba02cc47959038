// Searching, bidding, withdrawing and settling up. Each stores its own result, also when the screen that asked is gone.
#pragma once

#include <string>

#include "engine/scene/task.h"
#include "trade/auction/auction_lot.h"

namespace marl::auction {

inline constexpr int SEARCH_COUNT = 30;  // rows a page
inline constexpr int kMaxRaise = 5000;

// ---- Searching

struct SearchInfo {
  enum class Sort { kUnchanged, kByEnd, kByWeight };
  void ChangeSort(Sort sort);

  HadaIro color = HadaIro::All;
  int rare_no = 0;
  std::string is_exer, food_type;  // lists such as "1,2,"; empty lets everything through
  std::string sex = "99";
  int search_count = SEARCH_COUNT;
  int sort_weight = 99, sort_limit = 1;
};

struct SearchOutcome {
  int error = 0;
  bool is_last_page = false;
};
// Replaces the stored result.
Task<SearchOutcome> get_auction_search(SearchInfo info);

// ---- Bidding

// The code of the error popup that a typed bid earns, or 0.
int CheckBid(const AuctionLot& lot, const std::string& typed);

struct BidOutcome {
  int error = 0;
  std::string message;
};
Task<BidOutcome> Set_Auction_Bid(AuctionLot lot, int setprice);

// ---- Withdrawing and settling

struct WithdrawalOutcome {
  int error = 0;
  bool must_wait = false;  // for a place on the farm
};
Task<WithdrawalOutcome> Del_auction_exhibit(int pigNo);

// A won piglet as it will arrive; absent when its kind is unknown.
std::optional<PigData> WonPiglet(const AuctionLot& lot);
// These two show their own errors, and give false after one.
Task<bool> TakeWonPiglet(AuctionLot lot, PigData piglet, bool must_wait);
Task<bool> CollectSale(AuctionLot lot);
void TakeBackUnsold(int pigNo, bool must_wait);

}  // namespace marl::auction
