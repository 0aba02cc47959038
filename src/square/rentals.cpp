/*
 * Keeps the store in step with the server while males are lent or rented and while pigs leave. For
 * the player's own males, CheckRentalPigs moves those reported as rented to the RENT place, and
 * CheckOfferBackPigs later puts them back on the land and pays the fee. For other owners' males,
 * GetOfferList fills a temporary offer table, which GetOfferData and through it
 * CreateRentalPigData read, so a search must come before SendOffer. Replies are checked inside
 * Read, and Succeeded shows the error that comes out.
 */
#include "square/rentals.h"

#include "engine/base/check_sums.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "square/square_numbers.h"
#include "trade/server_error.h"
#include "trade/shipping/offer_request.h"

namespace marl::square {
namespace {

using gamestate::Store;
using PointType = OtherDataManager::PointType;

constexpr int kLocalOwner = 3;
// An hour and one minute.
constexpr int kLoanSeconds = 3660;
constexpr int kOfferFields = 6;
constexpr int kHighestRankAtHalfPrice = 2;
constexpr int kRented = 1, kTaken = 2, kWithdrawn = -2, kRentFailed = -1;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
OtherDataManager& Other() { return OtherDataManager::GetInstance(); }

// Shows the error as a side effect, so it should be asked once per reply.
bool Succeeded(int code) {
  if (code != request_error::kNone) ShowTradeError(code);
  return code == request_error::kNone;
}

void AddPoints(PointType type, int amount) {
  // The amount may be negative, and the total stops at zero: 50 points and -80 give 0. The sum is
  // made in 64 bits so that it cannot overflow.
  Other().SetPoint(type, std::max<int64_t>(0, int64_t{gamestate::OwnerPoints()} + amount));
}

int FeeOf(int kind) { return Store().GetPigAbout(kind).value_or(PigAboutData()).minPrice; }

// The flag changes only with the answer, so that an unanswered rental is asked about again.
void StoreRental(const PigData& pig, const ReplyFields& fields, std::vector<LoanNews>& rented) {
  RequireReply(fields.Int(0) >= 0);
  // Zero means that he has not been rented: he loses the flag and stays where he is. A higher
  // number needs three more fields, the last of which is the renter's name.
  if (fields.Int(0) == 0) return Store().SetPigIsOffer(pig.no, 0);
  RequireReply(fields.size() >= 4 && TryParseInt(fields.Text(1)) && TryParseInt(fields.Text(2)));
  // The flag, the place and the history change together. The news is added after the transaction,
  // so it tells only of what was stored.
  Store().Transaction([&] {
    Store().SetPigIsOffer(pig.no, 0);
    Pigs().ChangePlace(pig.no, PigPlace::RENT);
    Other().SetRentalHistory(pig.no, fields.Text(3));
  });
  rented.push_back({.pig = pig, .renter = fields.Text(3)});
}

std::vector<std::string> LocalOffer(int kind) {
  // The fields stand in the order that IsOfferRecord checks, with the weight last. Kind 7 and a
  // draw of 3 give 40 + 2 + 0.3, written as "42.3".
  const double bulk = kind == kGiantKind ? 200 : kind == 7 || kind == 143 || kind == kGuardedKind ? 40 : 0;
  return {"1",
          gamestate::UtcNowText(),
          std::to_string(kLocalOwner),
          Line(Say::kLocalOwner),
          std::to_string(kind),
          FormatFixed(bulk + 2 + 0.1 * Random().Range(0, 10), 1)};
}

// GetOfferData later converts these fields from the stored row, so a record with a wrong count or
// an unreadable number is dropped before it gets there.
bool IsOfferRecord(const ReplyFields& record) {
  return record.size() == kOfferFields && TryParseInt(record.Text(0)) && TryParseInt(record.Text(2)) &&
         TryParseInt(record.Text(4)) && TryParseDouble(record.Text(5));
}

Task<ServerReply> ReportGoodbye(const PigData& pig, int price, int mode) {
  return ServerRequest(Common::URL_BYE)
      .Add("pigNo", pig.no)
      .Add("arrival", pig.arrival)
      .Add("bType", pig.bType)
      .Add("nType", pig.nType)
      .Add("weight", pig.weight)
      .Add("food", pig.food)
      .Add("price", price)
      .PublicId()
      .CheckId()
      .Add("m", mode)
      .Add("key", checksum::PigKey(pig.no, pig.bType, pig.nType, pig.price, pig.weight))
      .Cash()
      .Send();
}

}  // namespace

// ---- The player's own males

Task<> SetMyOffer(PigData pig, bool offer) { Succeeded(co_await ChangeOffer(pig, offer)); }

Task<std::vector<LoanNews>> CheckRentalPigs() {
  std::vector<LoanNews> rented;
  int failure = request_error::kNone;
  const std::string numbers = co_await Pigs().CheckOfferPigs();
  for (const std::string& number : Split(numbers, ',')) {
    const std::optional<PigData> pig = Pigs().GetPigData(Util::ConvertInt(number));
    if (!pig) continue;
    const ServerReply reply = co_await PostOffer(*pig, OfferMode::kRented);
    // A failure does not stop the round. The last code is kept and shown once after the loop,
    // instead of one message for each pig.
    if (const int code = reply.Read([&] { StoreRental(*pig, reply.Split('&'), rented); })) failure = code;
  }
  Succeeded(failure);
  co_return rented;
}

std::vector<LoanNews> CheckOfferBackPigs() {
  std::vector<LoanNews> back;
  for (const auto& [no, stored] : Store().GetAllPigData(PigState::ALL, PigPlace::RENT)) {
    // At 3659 seconds he is still away; at 3660 he comes home.
    if (Util::PastGmtTimeCheck(stored.rentaldate) < kLoanSeconds) continue;
    PigData pig = stored;
    if (pig.placeIn.empty()) pig.placeIn = pig.arrival;
    pig.sex = PigData::kMale;
    pig.nType = pig.bType;
    // He comes back as a male whose pairing is over, not as a free one.
    pig.isPair = 1;
    pig.isRental = 0;
    pig.place = PigPlace::LAND;
    pig.rentaldate.clear();
    const int fee = FeeOf(pig.bType);
    // The fee and the new place are stored together. If the fee went in alone, he would still be
    // at RENT on the next check and be paid for again.
    Store().Transaction([&] {
      AddPoints(PointType::RENTAL_BONUS, fee);
      Store().SetPigData(pig);
      Other().SetRentalBack(pig.no, fee);
      Other().SetBadgeCountUp(badge::kRentals);
    });
    back.push_back({.pig = pig, .fee = fee});
  }
  return back;
}

// ---- Other owners' males

Task<std::optional<Offer>> GetOfferList(int kind) {
  ServerRequest request(Common::URL_OFFER_SEARCH);
  const ServerReply reply = co_await request.OwnerNo().Uuid().Add("k", kind).Add("w", 1).Add("d", 99).Cash().Send();
  const int code = reply.Read([&] {
    const ReplyFields fields = reply.Split('&');
    RequireReply(fields.Int(0) >= 0);
    std::vector<ReplyFields> records = fields.Records();
    std::erase_if(records, std::not_fn(IsOfferRecord));
    // The old offers are replaced in one step, after the reply has passed its check. When no
    // usable record is left, the local offer fills the table, so a successful search has a row to
    // read.
    Store().Transaction([&] {
      Store().DelTmpOfferList();
      for (const ReplyFields& record : records) Store().RegTmpOfferList(record.All());
      if (records.empty()) Store().RegTmpOfferList(LocalOffer(kind));
    });
  });
  co_return Succeeded(code) ? GetOfferData() : std::nullopt;
}

std::optional<Offer> GetOfferData() {
  const std::vector<StringMap> rows = Store().GetTmpOfferList();
  if (rows.empty()) return std::nullopt;
  const StringMap& row = rows.front();
  const int kind = Util::ConvertInt(row.at("nType"));
  // The price is halved in whole numbers for ranks up to 2: a fee of 25 becomes 12 at rank 2 and
  // stays 25 at rank 3.
  return Offer{.pigNo = Util::ConvertInt(row.at("pigNo")),
               .ownerno = Util::ConvertInt(row.at("ownerno")),
               .nType = kind,
               .ownername = row.at("ownername"),
               .weight = TryParseDouble(row.at("weight")).value_or(0),
               .offerPrice = FeeOf(kind) / (gamestate::OwnerRank() <= kHighestRankAtHalfPrice ? 2 : 1)};
}

Task<std::optional<PigData>> SendOffer(int owner_no, int pig_no) {
  int answer = kRented;
  // The local breeder is unknown to the server, so no request is made and the answer stays
  // kRented.
  if (owner_no != kLocalOwner) {
    ServerRequest request(Common::URL_SET_OFFER);
    const ServerReply reply =
        co_await request.OwnerNo().Uuid().Add("pigNo", pig_no).Add("owner", owner_no).Cash().Send();
    const int code = reply.Read([&] {
      answer = reply.Split('&').Int(0);
      RequireReply(answer != kRentFailed);
    });
    if (!Succeeded(code)) co_return std::nullopt;
  }
  // These two answers are valid replies and not errors, so they get a message of their own. The
  // male is created for kRented alone.
  if (answer == kTaken || answer == kWithdrawn) Messages().ShowOKMessage(Line(Say::kOfferGone));
  co_return answer == kRented ? CreateRentalPigData() : std::nullopt;
}

std::optional<PigData> CreateRentalPigData() {
  // The male is taken from the offer table and not from the arguments of SendOffer, so no other
  // search may replace the table between the two.
  const std::optional<Offer> offer = GetOfferData();
  if (!offer || offer->nType <= 0) return std::nullopt;
  PigData male{.arrival = gamestate::UtcNowText(),
               .bType = offer->nType,
               .nType = offer->nType,
               .weight = offer->weight,
               .isAlive = 1,
               .place = PigPlace::LAND,
               .placeIn = gamestate::UtcNowText(),
               .sex = PigData::kMale,
               .isRental = 1};
  const bool stored = IgnoreErrors([&] {
    // Payment and record succeed or fail together; after a failure the points are as before and
    // the caller gets no male.
    Store().Transaction([&] {
      AddPoints(PointType::RENTAL, -offer->offerPrice);
      Store().CreatePigData(male);
      Store().SetPigData(male);
    });
  });
  return stored ? Store().GetPigData(male.no) : std::nullopt;
}

// ---- Goodbyes

Task<bool> SendDelPigdata(int pig_no) {
  const PigData pig = Store().GetPigData(pig_no).value();
  const ServerReply reply = co_await ReportGoodbye(pig, 0, PigDataManager::kReportSold);
  // The server must agree before anything is removed. On false the piglet is still in the store.
  if (!Succeeded(reply.Read([&] { RequireReply(reply.Split('&').Int(0) >= 0); }))) co_return false;
  doGoodBye(pig, pig.place);
  Store().DelWaitPiglet(pig_no, true);
  co_return true;
}

Task<> doGoodBye(PigData pig, PigPlace place) {
  // The copy loses its flag at once, while the callback clears the stored flag when the server has
  // accepted the change. It captures the number by value because it may run after this task has
  // ended.
  if (std::exchange(pig.isOffer, 0) == 1) {
    WhenDone(send_publishing(pig, OfferMode::kShipped), [no = pig.no](int code) {
      if (Succeeded(code)) Store().SetPigIsOffer(no, 0);
    });
  }
  // Pigs elsewhere need no second report; the rest is for those that stood on the land.
  if (place != PigPlace::LAND) co_return;
  pig_rules::SkipTimeInSquare(pig);
  Store().SetPigData(pig);
  co_await Milliseconds(500);
  const ServerReply reply = co_await ReportGoodbye(pig, pig.price, PigDataManager::kReportReturn);
  // A refusal of this report is passed over in silence; other errors are shown.
  if (reply.error != request_error::kRefused) Succeeded(reply.error);
}

}  // namespace marl::square
