/*
 * Searches the auction, places bids and settles what was won, sold or withdrawn. A search refills
 * a temporary table, and the first bid on a lot copies its row from there into the stored bids.
 * Where points are paid, they change in one transaction with the rows they belong to. Pigs that
 * come home go through SendHome().
 */
#include "trade/auction/auction_dealings.h"

#include "content/text/localization_manager.h"
#include "datastore/numbers.h"
#include "engine/base/check_sums.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"

namespace marl::auction {
namespace {

using gamestate::OwnerNo;
using gamestate::OwnerPoints;
using gamestate::Store;
using PointType = OtherDataManager::PointType;

constexpr char kRefusal[] = "-999";
constexpr int kRecordFields = 15;
constexpr int kBidAccepted = 1, kOutbidMeanwhile = 98, kAuctionOver = 99;
constexpr int kBidPlacedText = 47, kOutbidText = 48, kAuctionOverText = 49;
constexpr int kTooLongError = 2, kTooFewPointsError = 22, kTooLowError = 23, kAlreadyLeadingError = 24;
constexpr int kTooManyBidsError = 25, kTooHighError = 29, kNoNumberError = 90;
constexpr int kReportedArrival = 1;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
OtherDataManager& Other() { return OtherDataManager::GetInstance(); }

void StoreBid(const AuctionLot& lot, int price) {
  const std::string name = Store().GetUserDefault("ownerName");
  // A further bid updates the stored row; a first one is built from the row of the last search.
  // Both raise the count by one, so 3 becomes 4.
  if (const StringMap earlier = Store().GetBidAuctionData(lot.pigNo, lot.owner); !earlier.empty()) {
    Store().UpdateBidAuctionData(lot.pigNo, lot.owner, price, OwnerNo(), name, AuctionLot::Read(earlier).bidcount + 1,
                                 0);
  } else {
    StringMap row = Store().GetTmpAuctionData(lot.pigNo, lot.owner);
    row["setprice"] = std::to_string(price);
    row["bidowner"] = std::to_string(OwnerNo());
    row["bidownername"] = name;
    row["bidcount"] = std::to_string(AuctionLot::Read(row).bidcount + 1);
    Store().RegistBidAuctionData(row);
  }
  // The stake leaves the points when the bid is placed: 3000 points and a bid of 500 leave 2500,
  // and "bidstock" grows by 500.
  Store().SetUserDefaultInt("bidstock", Store().GetUserDefaultInt("bidstock") + price);
  Other().SetPoint(PointType::AUCTION_BID, int64_t{OwnerPoints()} - price);
}

void SendHome(int pig_no, bool must_wait) {
  // A waiting pig needs both the place and the record, as CheckErrorData() at the start-up drops a
  // record whose pig is elsewhere.
  Pigs().ChangePlace(pig_no, must_wait ? PigPlace::WAIT_ARRIVAL : PigPlace::FARM);
  if (must_wait) Pigs().RegWaitPiglet(pig_no);
}

}  // namespace

// The field sorted by holds 99 or -99, and the other holds the direction, 0 or 1. From the
// defaults, weight 99 and limit 1, kByWeight gives 99 and 0, and a second time 99 and 1. kByEnd
// from the defaults gives 0 and 99. The key keeps its side of zero: a 0 left by the other sort
// becomes -99.
void SearchInfo::ChangeSort(Sort sort) {
  if (sort == Sort::kUnchanged) return;
  int& key = sort == Sort::kByWeight ? sort_weight : sort_limit;
  int& direction = sort == Sort::kByWeight ? sort_limit : sort_weight;
  direction = direction <= 0 ? 1 : 0;
  key = key <= 0 ? -99 : 99;
}

Task<SearchOutcome> get_auction_search(SearchInfo info) {
  ServerRequest request(Common::URL_SEARCH_AUCTION);
  request.Add("p", HadaIroForm(info.color)).Add("r", info.rare_no).Add("e", info.is_exer).Add("f", info.food_type);
  request.Add("w", info.sort_weight).Add("d", info.sort_limit).Add("s", info.sex).OwnerNo("ownerNo");
  std::vector<std::string> shipped;
  for (const int kind : Pigs().GetShipmentPigList(1)) shipped.push_back(std::to_string(kind));
  request.Add("cnt", info.search_count).Add("list", Join(shipped, ","));
  const ServerReply reply = co_await request.Cash().RefusedBy(kRefusal).Send();

  SearchOutcome outcome;
  outcome.error = reply.Read([&] {
    const ReplyFields fields = reply.Split('&');
    RequireReply(fields.Text(0) == "1");
    Store().Transaction([&] {
      // Cleared only after the status check, so a refused search keeps the earlier result.
      Store().DeleteTmpAuctionData();
      for (const ReplyFields& record : fields.Records()) {
        if (record.size() == kRecordFields) Store().RegTmpAucitonData(record.All());
      }
    });
    // One field is the status, so 31 fields are a full page of 30 and more may follow, while 18
    // mean that this was the last. Skipped records count too.
    outcome.is_last_page = fields.size() - 1 < info.search_count;
  });
  if (!outcome.error) co_await ReplyPause();
  co_return outcome;
}

int CheckBid(const AuctionLot& lot, const std::string& typed) {
  const std::optional<int> price = TryParseInt(typed);
  if (!price) return kNoNumberError;
  // The order of the tests decides which error shows when several apply. At a price of 1000, bids
  // from 1001 to 6000 lie within the bounds. The sum is taken in 64 bits, so a high price cannot
  // overflow it.
  if (*price > int64_t{lot.nowPrice} + kMaxRaise) return kTooHighError;
  if (CountLeadingBids() >= Store().GetUserDefaultInt("bidmax")) return kTooManyBidsError;
  if (lot.IsLedByPlayer()) return kAlreadyLeadingError;
  if (*price <= lot.nowPrice) return kTooLowError;
  if (*price > OwnerPoints()) return kTooFewPointsError;
  // The typed text is measured, not the number: "000001500" has nine characters and is too long.
  return Trim(typed).size() >= 9 ? kTooLongError : 0;
}

Task<BidOutcome> Set_Auction_Bid(AuctionLot lot, int setprice) {
  BidOutcome outcome;
  // A search can show the player outbid before the save knows it. The new stake would then overwrite the old one, which
  // is paid back only through the notice that this sync makes.
  if (AuctionLot::Read(Store().GetBidAuctionData(lot.pigNo, lot.owner)).IsLedByPlayer()) {
    outcome.error = co_await Other().UpdateAuctionBidAsync();
    if (outcome.error) co_return outcome;
  }
  ServerRequest request(Common::URL_BID_AUCTION);
  request.Add("pigNo", lot.pigNo).Add("owner", lot.owner).CheckId().PublicId().Add("price", setprice);
  request.Add("key", checksum::BidKey(setprice)).Add("m", 1);
  const ServerReply reply = co_await request.Cash().RefusedBy(kRefusal).Send();
  outcome.error = reply.Read([&] {
    const int status = reply.Split('&').Int(0);
    RequireReply(status >= 0);
    // Only an accepted bid costs points. Being outbid or too late is no error: `error` stays 0 and
    // the message tells the player.
    if (status == kBidAccepted) Store().Transaction([&] { StoreBid(lot, setprice); });
    const int text = status == kBidAccepted       ? kBidPlacedText
                     : status == kOutbidMeanwhile ? kOutbidText
                     : status == kAuctionOver     ? kAuctionOverText
                                                  : 0;
    // A name must not open a rich-text tag.
    if (text) outcome.message = Tr("auction", text, Replace(lot.ownername, "<", "‹"));
  });
  if (!outcome.error) co_await ReplyPause();
  co_return outcome;
}

Task<WithdrawalOutcome> Del_auction_exhibit(int pigNo) {
  ServerRequest request(Common::URL_AUCTION_URL);
  request.Add("pigNo", pigNo).OwnerNo("owner").CheckId();
  for (const char* unused : {"rare", "isExer", "foodtype", "sex"}) request.Add(unused, 0);
  const ServerReply reply = co_await request.Add("p", 0).Cash().RefusedBy(kRefusal).Send();
  if (const int error = reply.Read([&] { RequireReply(reply.Split('&').Text(0) == "1"); })) co_return {error};

  IgnoreErrors([] {
    if (!Store().IsBadgeGet(badge::kExhibits))
      Store().SetBadgeCount(badge::kExhibits, Store().GetBadgeCount(badge::kExhibits) - 1);
  });
  // On a full farm the pig goes to the waiting list and no return is reported here. Otherwise the
  // report comes first, and if it fails the exhibit stays in the save.
  if (Pigs().IsFarmFull()) {
    Store().Transaction([&] {
      SendHome(pigNo, true);
      Store().DelExhibitAuctionData(pigNo);
    });
    co_await ReplyPause();
    co_return {.must_wait = true};
  }
  if (!co_await Pigs().SendPigDataASync(pigNo, PigDataManager::kReportReturn, kReportedArrival)) {
    co_return {request_error::kFailed};
  }
  TakeBackUnsold(pigNo, false);
  co_return {};
}

std::optional<PigData> WonPiglet(const AuctionLot& lot) {
  const std::optional<int> form = PigDataManager::YoungBase(Store().GetPigAbout(lot.bType).value_or(PigAboutData{}));
  if (lot.bType == 0 || !form) return {};
  return PigData{.bType = lot.bType, .nType = *form, .weight = lot.weight, .sex = lot.sex};
}

Task<bool> TakeWonPiglet(AuctionLot lot, PigData piglet, bool must_wait) {
  // This is no coroutine: it hands `taken` back at once, so the lambdas copy what they need
  // instead of referring to the parameters. The bid row goes only in the callback that has the new
  // pig's number.
  const Completion<bool> taken;
  const auto created = [taken](int pig_no) { taken.Set(pig_no > 0); };
  Pigs().CreatePig(PigArrivalType::AUCTION, PigDataManager::Rank::AUCTION, created, piglet, [=](int pig_no) {
    Store().DelBidAuctionData(lot.pigNo, lot.owner);
    SendHome(pig_no, must_wait);
  });
  return taken;
}

Task<bool> CollectSale(AuctionLot lot) {
  if (!co_await Pigs().SendPigDataASync(lot.pigNo, PigDataManager::kReportSold, kReportedArrival)) co_return false;
  // Payment, exhibit and pig go together, so a sale cannot be paid and still be listed. A lot at
  // 800 turns 3000 points into 3800. A lot settled already also ends in true.
  Store().Transaction([&] {
    if (Store().GetExhibitAuctionData(lot.pigNo).empty()) return;  // an earlier request has paid meanwhile
    Other().SetPoint(PointType::AUCTION_EXBID, int64_t{OwnerPoints()} + lot.nowPrice);
    Store().DelExhibitAuctionData(lot.pigNo);
    Store().DeletePigData(lot.pigNo);
  });
  co_return true;
}

void TakeBackUnsold(int pigNo, bool must_wait) {
  Store().Transaction([&] {
    // No report is sent from here; Del_auction_exhibit() makes its own before the call.
    Store().DelExhibitAuctionData(pigNo);
    SendHome(pigNo, must_wait);
    Pigs().SetArrivalDate(pigNo, gamestate::UtcNowText());
  });
}

}  // namespace marl::auction
