/*
 * Sends goodbye reports, auction exhibits and offer checks to the server and stores the outcome of
 * the last two. The tasks talk to the server; SendPigData and CheckOfferPigsWrapper wrap them for
 * callers that cannot await. Pig records change only after an accepted reply, so a refused exhibit
 * leaves the pig where it was. A rented offer is handed to the truck animation as READY_DEPARTURE.
 */
#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::upcalls;

constexpr int kExhibitedText = 95;

// The auction's code for how many foods a kind likes.
int FoodType(const PigAboutData& kind) { return kind.eatable.empty() ? 0 : kind.eatable.size() == 1 ? 2 : 1; }

}  // namespace

Task<bool> PigDataManager::SendPigDataASync(int pig_no, int mode, int aType) {
  const std::optional<PigData> pig = Store().GetPigData(pig_no);
  if (!pig) {
    ShowError(request_error::kFailed);
    co_return false;
  }
  ServerRequest request(Common::URL_BYE);
  request.Add("pigNo", pig_no).Add("arrival", pig->arrival).Add("bType", pig->bType).Add("nType", pig->nType);
  request.Add("weight", pig->weight).Add("food", pig->food).Add("price", pig->price).PublicId().CheckId();
  // The key is computed from the same stored price and weight that are sent above, so a change to
  // one of those fields has to be made in both.
  request.Add("m", mode).Add("key", checksum::PigKey(pig_no, pig->bType, pig->nType, pig->price, pig->weight));
  if (aType != 0) request.Add("aType", aType);
  const ServerReply reply = co_await request.Cash().ReportHttpStatus().Send();
  if (!reply.AcceptedOrShowError()) co_return false;
  co_await ReplyPause();
  co_return true;
}

void PigDataManager::SendPigData(int pig_no, int mode, int aType, std::function<void(bool)> handler) {
  WhenDone(SendPigDataASync(pig_no, mode, aType), std::move(handler));
}

Task<bool> PigDataManager::SendAuctionPigDataASync(int pig_no) {
  const std::optional<PigData> pig = Store().GetPigData(pig_no);
  // Left empty when either the pig or its kind is unknown, so the one test below covers both.
  const std::optional<PigAboutData> kind = pig ? Store().GetPigAbout(pig->bType) : std::nullopt;
  if (!kind) {
    ShowError(request_error::kFailed);
    co_return false;
  }
  const int needs_exercise = kind->isExer ? 1 : 0;
  ServerRequest request(Common::URL_AUCTION_URL);
  request.Add("pigNo", pig_no).OwnerNo("owner").CheckId().Add("rare", kind->rare).Add("isExer", needs_exercise);
  request.Add("foodtype", FoodType(*kind)).Add("sex", pig->sex).Add("p", 1).Cash();
  const ServerReply reply = co_await request.Send();

  co_return reply.ReadOrShowError([&] {
    const ReplyFields fields = reply.Split('&');
    // Nothing is stored unless the first field is 1; fields 1 and 2 then hold the current price
    // and the closing date.
    RequireReply(fields.Int(0) == 1);
    const StringMap exhibit = {{"pigNo", std::to_string(pig_no)},
                               {"nowPrice", std::to_string(fields.Int(1))},
                               {"weight", FormatShortest(pig->weight)},
                               {"limitdate", fields.Text(2)},
                               {"owner", std::to_string(gamestate::OwnerNo())},
                               {"rare", std::to_string(kind->rare)},
                               {"isExer", std::to_string(needs_exercise)},
                               {"foodtype", std::to_string(FoodType(*kind))},
                               {"piglet", std::to_string(pig->nType)},
                               {"sex", std::to_string(pig->sex)}};
    // One commit for the move and the exhibit, so the pig cannot stand in the auction without an
    // exhibit, or the other way round.
    Store().Transaction([&] {
      ChangePlace(pig_no, Place::AUCTION);
      Store().RegExhibitAuction(exhibit);
      OtherDataManager::GetInstance().SetBadgeCountUp(badge::kExhibits);
    });
  });
}

Task<bool> PigDataManager::SendAuctionPigData(int pig_no, std::function<void(bool)> handler) {
  // Holds its own copy of the handler, because the message can be closed after this coroutine has
  // ended. The handler is not called when the exhibit fails.
  const Action go_to_auction = [handler] {
    SafetyAction::SafeInvoke(handler, true);
    upcalls().StartAuctionOnExhibits();
    upcalls().ChangeScene(scene_name::kAuction, false);
  };
  const bool exhibited = co_await SendAuctionPigDataASync(pig_no);
  if (exhibited) upcalls().ShowOKMessage(upcalls().Text("common", kExhibitedText), go_to_auction, false);
  co_return exhibited;
}

Task<std::string> PigDataManager::CheckOfferPigs() {
  const auto is_offered = [](const auto& entry) { return entry.second.isOffer != 0; };
  if (std::ranges::none_of(GetAllPigData(State::ALIVE, Place::LAND_ALL), is_offered)) co_return "";

  const ServerReply reply = co_await ServerRequest(Common::URL_GET_OFFER).OwnerNo().Uuid().Cash().Send();
  std::string rented;
  reply.ReadOrShowError([&] {
    const ReplyFields fields = reply.Split('&');
    RequireReply(fields.Int(0) >= 0);
    // The first field is a status and the rest are pig numbers: "2&15&27" gives "15,27". A failed
    // reply leaves the text empty, just as when nothing was rented.
    rented = Join({fields.All().begin() + 1, fields.All().end()}, ",");
  });
  co_return rented;
}

void PigDataManager::CheckOfferPigsWrapper(Action handler) {
  WhenDone(CheckOfferPigs(), [this, handler](const std::string& rented) {
    OtherDataManager& other = OtherDataManager::GetInstance();
    for (const std::string& entry : Split(rented, ',')) {
      const std::optional<int> pig_no = TryParseInt(entry);
      // An empty list still splits into one empty entry, which fails to parse and is skipped. The
      // notice keeps a pig that the server names again from being handled twice.
      if (!pig_no || !GetPigData(*pig_no) || !other.GetNoticeData(notice_type::kOfferTaken, *pig_no).empty()) continue;
      other.RegNoticeData(notice_type::kOfferTaken, *pig_no, "", "", 0);
      SetRentalPigStatusForTruckAnimation(*pig_no, RentalStatus::READY_DEPARTURE);
    }
    // Runs also when nothing was rented or the request failed.
    CallIfSet(handler);
  });
}

}  // namespace marl
