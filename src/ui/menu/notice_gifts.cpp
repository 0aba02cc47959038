/*
 * Turns an unread notice into its gift. OpenUnreadNotice marks most types read and grants them
 * through Grant within one transaction, then reports some of them to the server. Shipped pigs take
 * another path, because they must first be fetched: ReceiveShippedPigs waits for the server and
 * marks the notice read only on success. A notice's type picks the gift, and its value gives the
 * amount, rank, recipe or owner.
 */
#include "ui/menu/notice_gifts.h"

#include "datastore/numbers.h"
#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using PointType = OtherDataManager::PointType;
using namespace notice_type;

OtherDataManager& Goods() { return OtherDataManager::GetInstance(); }

// SetPoint is given the new total, not the difference, hence the sum.
void AddPoints(PointType kind, int64_t points) { Goods().SetPoint(kind, gamestate::OwnerPoints() + points); }

void AddItems(int item_no, int64_t count) {
  if (item_no != item::kMushroomPack) {
    // The stock stays within 0 and 99999: 99990 and a gift of 20 give 99999, and the rest is lost.
    return Goods().SetUserItemNum(item_no, std::clamp<int64_t>(Goods().GetUserItemNum(item_no) + count, 0, 99999));
  }
  // The pack is no stock of its own: a count of 3 adds 3 of each mushroom in the range.
  for (int mushroom = item::kFirstMushroom; mushroom <= item::kLastMushroom; ++mushroom) AddItems(mushroom, count);
}

// Only an owner who has shipped both parents and the child learns it.
void LearnRecipe(int recipe_no) {
  StringMap recipe = Store().GetBleedingAbout(recipe_no);
  // An unknown recipe number grants nothing, though the notice has been marked read by then.
  if (recipe.empty()) return;
  const int first = Util::ConvertInt(recipe["pair_pigKind1"]), second = Util::ConvertInt(recipe["pair_pigKind2"]);
  const int child = Util::ConvertInt(recipe["pigKind"]);
  for (const int kind : {first, second, child}) {
    if (Store().GetPigShipmentSum(kind) == 0) return;
  }
  // The pair is entered only if it is not there yet, so learning a recipe twice does not enter it
  // twice.
  if (Store().GetPairNum(first, second, child) == 0) Store().SetPairData(first, second, child);
  Store().SetBleedingData(first, second, child);
}

void Grant(int type, int value) {
  switch (type) {
    case kOutbid:
      // The points come back out of the stored bid stock, which stops at 0. The subtraction is
      // done in 64 bits so that it cannot overflow.
      Store().SetUserDefaultInt("bidstock",
                                std::max<int64_t>(0, int64_t{Store().GetUserDefaultInt("bidstock")} - value));
      return AddPoints(PointType::AUCTION_BID_CANCEL, value);
    case kPoints: return AddPoints(PointType::SUPPORT_ADD, value);
    case kOfferPoints: return AddPoints(PointType::OFFER_WALL_POINT_ADD, value);
    case kHuntTickets: return AddItems(item::kHuntTicket, value);
    case kRareTickets:
    case kOtherRareTickets: return AddItems(item::kRareHuntTicket, value);
    case kExchangeTickets: return AddItems(item::kExchangeTicket, value);
    case kRank:
      // A rank outside 2 to 6 is stored as 1.
      Store().SetUserDefaultInt("rank", value >= 2 && value <= 6 ? value : 1);
      return gamestate::upcalls().RefreshRankIcon();
    case kRecipe: return LearnRecipe(value);
    default:
      // The item's number is part of the type: type 1005 with value 3 adds 3 of item 5. Types that
      // match nothing here grant nothing.
      if (type > kItemBase && type <= kLastItem) AddItems(type - kItemBase, value);
  }
}

// The notice counts as read only once the pigs have come, so that a failed fetch can be tried again.
Task<> ReceiveShippedPigs(int check_no, int owner_no) {
  gamestate::upcalls().ShowLoading();
  const int error = co_await FetchShippedPigs(owner_no);
  if (error == request_error::kNone) Goods().SetNoticeCheck(kShippedPigs, check_no, 1);
  // The error is handed over as the callback of CloseLoading instead of being shown directly here.
  gamestate::upcalls().CloseLoading([error] {
    if (error != request_error::kNone) gamestate::upcalls().ShowError(error, {});
  });
}

}  // namespace

void OpenUnreadNotice(const OtherDataManager::NoticeData& notice) {
  const int type = notice.notice_type;
  const std::optional<int> value = TryParseInt(notice.value);
  if (type == kShippedPigs) {
    // Not awaited: the caller goes on while the notice is still unread. A value that is no number
    // is passed on as owner 0.
    ReceiveShippedPigs(notice.checkno, value.value_or(0));
    return;
  }
  // The mark and the gift belong to one transaction, so that neither is stored without the other.
  // A value that is no number still marks the notice read, but grants nothing.
  Store().Transaction([&] {
    Goods().SetNoticeCheck(type, notice.checkno, 1);
    if (value) Grant(type, *value);
  });
  // Covers types 100 to 199 and 1001 to 2999. Others, such as 201, 901 or 902, are marked read
  // only on the device.
  if ((type >= kFirstFromServer && type <= kLastFromServer) || (type > kItemBase && type <= kLastItem)) {
    Goods().SendNoticeCheckImple(type, notice.checkno);
  }
}

bool SaysGiftWasReceived(int type) {
  constexpr int kGifts[] = {kOutbid, kPoints, kHuntTickets, kRareTickets, kExchangeTickets, kOtherRareTickets};
  return std::ranges::count(kGifts, type) > 0 || (type >= kItemBase && type <= kLastItem);
}

Task<int> FetchShippedPigs(int owner_no) {
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_SHIPMENT_PIGS)
                                .Add("ono", owner_no)
                                .CheckId()
                                .PublicId()
                                .Add("key", checksum::BookKey(owner_no))
                                .Cash()
                                .Send();
  co_return reply.Read([&] {
    const ReplyFields fields = reply.Split(',');
    // The first field must be 1, and at least two more must follow.
    RequireReply(fields.Int(0) == 1 && fields.size() >= 3);
    const std::string date = Clock::UtcNow().AddDays(-30).ToString();
    PigDataManager& pigs = PigDataManager::GetInstance();
    Store().Transaction([&] {
      // Starts behind the status field. A field that is 0 or no number is passed over: "1,12,0,30"
      // enters kinds 12 and 30, both dated 30 days back.
      for (int i = 1; i < fields.size(); ++i) {
        const int kind = TryParseInt(fields.Text(i)).value_or(0);
        if (kind == 0) continue;
        pigs.RegShipmentData(pigs.RegPigData(date, kind, kind, 0, pigs.CheckBadgeWeight(kind, 1) + 1, 0, 0), 0);
      }
    });
  });
}

}  // namespace marl
