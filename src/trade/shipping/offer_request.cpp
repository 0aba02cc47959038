/*
 * Posts a pig's offer state to the server and keeps the stored flag in step: ChangeOffer goes
 * through send_publishing, which checks the reply that PostOffer brings.
 */
#include "trade/shipping/offer_request.h"

#include "engine/base/text.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {

using gamestate::Store;

Task<ServerReply> PostOffer(const PigData& pig, OfferMode mode) {
  ServerRequest request(Common::URL_OFFER);
  request.OwnerNo().Uuid().Add("pigNo", pig.no).Add("nType", pig.nType).Add("weight", pig.weight).Add("m", mode);
  return request.Cash().Send();
}

Task<int> send_publishing(PigData pig, OfferMode mode) {
  const ServerReply reply = co_await PostOffer(pig, mode);
  co_return reply.Read([&] {
    const ReplyFields fields = reply.Split('&');
    RequireReply(fields.Int(0) >= 0);
    // A rental answered with 2 or more must carry four fields, numbers in the second and third,
    // before its date is stored.
    if (mode != OfferMode::kRented || fields.Int(0) < 2) return;
    RequireReply(fields.size() >= 4 && TryParseInt(fields.Text(1)) && TryParseInt(fields.Text(2)));
    Store().SetPigIsRentalDate(pig.no);
  });
}

Task<int> ChangeOffer(PigData pig, bool offer) {
  const int was_offered = Store().GetPigData(pig.no).value_or(pig).isOffer;
  // Set before the request, so the old value is kept for a failure.
  Store().SetPigIsOffer(pig.no, offer);
  const int code = co_await send_publishing(pig, offer ? OfferMode::kOffer : OfferMode::kWithdraw);
  if (code != request_error::kNone) Store().SetPigIsOffer(pig.no, was_offered);
  co_return code;
}

}  // namespace marl
