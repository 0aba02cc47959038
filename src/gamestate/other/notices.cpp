/*
 * Keeps the player's notices and the stored auction data in step with the server. An auction sync
 * turns the stored rows into a key list, posts it, parses the reply into records and writes them
 * in one store transaction, together with the notices that follow from them. Notices made here are
 * stored through RegNoticeData, which then counts the unopened ones afresh for the badge. The
 * steps pass their results through the store, so the order of writes decides what a later step
 * sees.
 */
#include <algorithm>

#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;

constexpr int kReadReportMode = 7;
constexpr int kReported = 2;
constexpr int kTemporaryRankNoticeNo = 1000001, kTemporaryRankGift = 5;
constexpr int kTemporaryRankTitle = 196, kTemporaryRankText = 197;
constexpr int kOutbidText = 150, kOutbidTitle = 151;
// Modes of the stored lists.
constexpr int kCurrent = 0, kFinished = 1;

// The state of one auction, as the server reports it.
struct AuctionRecord {
  int owner, pig_no, price, bidder;
  std::string bidder_name;
  int bids, status;
};

// An exhibit that nobody has bid on may leave the values about bids blank.
std::vector<AuctionRecord> ReadAuctionRecords(const ServerReply& reply, bool blanks_allowed) {
  // Field 0 is a status that must not be negative; it is checked before the records that follow it
  // are read.
  const ReplyFields fields = reply.Split('&');
  RequireReply(fields.Int(0) >= 0);
  std::vector<AuctionRecord> auctions;
  for (const ReplyFields& record : fields.Records()) {
    // Only bidder, bid count and status take this choice. Owner, pig number and price use
    // record.Int in both modes.
    const auto number = [&](int index) {
      return blanks_allowed ? Util::ConvertInt(record.Text(index)) : record.Int(index);
    };
    auctions.push_back({record.Int(0), record.Int(1), record.Int(2), number(3), record.Text(4), number(5), number(6)});
  }
  return auctions;
}

// "seller,pig+seller,pig"
std::string AuctionKeys(const std::vector<StringMap>& rows) {
  // Rows for pigs 3 and 8 of seller 12 give "12,3+12,8". No rows give an empty string, which both
  // syncs take as having nothing to ask.
  std::vector<std::string> keys;
  for (const StringMap& row : rows) keys.push_back(row.at("owner") + "," + row.at("pigNo"));
  return Join(keys, "+");
}

// at() throws on a missing column, so a query has to deliver each column that is read through
// here.
int Number(const StringMap& row, const std::string& column) { return Util::ConvertInt(row.at(column)); }

// The old row has to be read before it is overwritten, because being outbid shows only in the
// difference: the player was the bidder and now is not. After the update the stored bidder is the
// new one, so the same record in a later sync raises no second notice. An auction without a stored
// row raises none either.
void StoreBid(const AuctionRecord& now) {
  const StringMap before = Store().GetBidAuctionData(now.pig_no, now.owner);
  if (!before.empty() && Number(before, "bidowner") == gamestate::OwnerNo() && now.bidder != gamestate::OwnerNo()) {
    // The stake goes into the notice twice, formatted into the text and as the notice's value.
    const int stake = Number(before, "bidstock");
    // The number is the highest of this type plus one. Each notice is stored before the next
    // record is handled, so several lost auctions in one reply get different numbers. The 7 in the
    // filter is kOutbid written out and has to change with it.
    OtherDataManager::GetInstance().RegNoticeData(
        notice_type::kOutbid, Store().GetMaxNo("notice_info", "checkno", " notice_type = 7") + 1,
        upcalls().Text("common", kOutbidTitle), FormatText(upcalls().Text("common", kOutbidText), stake), stake);
  }
  Store().UpdateBidAuctionData(now.pig_no, now.owner, now.price, now.bidder, now.bidder_name, now.bids, now.status);
}

}  // namespace

// A row whose number, state or type does not parse is left out, so it does not spoil the rest of
// the list and is not counted as new either.
std::vector<OtherDataManager::NoticeData> OtherDataManager::GetNoticeDataList() {
  std::vector<NoticeData> notices;
  for (const StringMap& row : Store().GetNoticeDataList()) {
    const std::optional<int> no = TryParseInt(row.at("checkno")), state = TryParseInt(row.at("isCheck")),
                             type = TryParseInt(row.at("notice_type"));
    if (no && state && type)
      notices.push_back({*no, row.at("date"), *state, *type, row.at("title"), row.at("comment"), row.at("value")});
  }
  return notices;
}

// Counts over the parsed list; a negative state counts as new just as 0 does.
int OtherDataManager::GetNewNoticeCount() {
  return static_cast<int>(
      std::ranges::count_if(GetNoticeDataList(), [](const NoticeData& notice) { return notice.isCheck <= 0; }));
}

// The count is read after the store, so it includes the new row. A count of 0 leaves the badge as
// it was.
void OtherDataManager::RegNoticeData(int notice_type, int check_no, std::string_view title, std::string_view comment,
                                     int value) {
  Store().RegNoticeData(notice_type, check_no, title, comment, value);
  if (const int count = GetNewNoticeCount()) upcalls().SetNoticeBadge(count);
}

// Unlike RegNoticeData this passes on a count of 0 too, since marking the last new notice leaves
// none to show.
void OtherDataManager::SetNoticeCheck(int notice_type, int notice_no, int isCheck) {
  Store().SetNoticeCheck(notice_type, notice_no, isCheck);
  upcalls().SetNoticeBadge(GetNewNoticeCount());
}

void OtherDataManager::SetNoticeCheckAll(int notice_type, int isCheck) {
  Store().SetNoticeCheckAll(notice_type, isCheck);
  upcalls().SetNoticeBadge(GetNewNoticeCount());
}

// The reported state is stored only when the request did not fail; otherwise the notice keeps its
// state and can be reported again. The body of the reply is not read.
Task<> OtherDataManager::SendNoticeCheckImple(int notice_type, int notice_no) {
  const std::string report = fmt::format("{},{},{}", gamestate::OwnerNo(), gamestate::OwnerUuid(), notice_no);
  const ServerReply reply =
      co_await ServerRequest(Common::URL_GET_INFO).Add("m", kReadReportMode).Add("p", report).Cash().Send();
  if (!reply.response.Failed()) Store().SetNoticeCheck(notice_type, notice_no, kReported);
}

// The title, such as "12-3" for pig 3 of seller 12, identifies the win. A later sync can meet the
// same finished auction again, and the lookup by title then ends the call before a second notice
// is made.
void OtherDataManager::RegAuctionBidNotice(int ownerno, int pigNo) {
  const std::string title = fmt::format("{}-{}", ownerno, pigNo);
  if (!Store().GetNoticeDataWithTitle(notice_type::kBidWon, title).empty()) return;
  // Numbers from 1000000 up are kept out of the maximum so that they do not pull the sequence up:
  // with 4 and 1000005 stored, the next number is 5.
  const int last_no = Store().GetMaxNo("notice_info", "checkno", " notice_type = 3 AND checkno<1000000");
  RegNoticeData(notice_type::kBidWon, last_no + 1, title, "", 0);
}

// The fixed number allows one such notice at a time. While it is stored, another call does
// nothing, even if a rank becomes temporary a second time.
void OtherDataManager::RegTmpRankMessage() {
  if (!GetNoticeData(notice_type::kTemporaryRank, kTemporaryRankNoticeNo).empty()) return;
  RegNoticeData(notice_type::kTemporaryRank, kTemporaryRankNoticeNo, upcalls().Text("common", kTemporaryRankTitle),
                upcalls().Text("common", kTemporaryRankText), kTemporaryRankGift);
}

Task<int> OtherDataManager::UpdateAuctionBidAsync() {
  const std::string bids = AuctionKeys(Store().GetBidAuctionList(kCurrent));
  if (bids.empty()) co_return request_error::kNone;
  ServerRequest request(Common::URL_GET_AUCTIONBID);
  const ServerReply reply = co_await request.OwnerNo().Uuid().Add("bid", bids).Add("mode", 0).Cash().Send();
  co_return reply.Read([&] {
    const std::vector<AuctionRecord> auctions = ReadAuctionRecords(reply, false);
    // A reply without records ends here, so the finished auctions are not gone through either.
    if (auctions.empty()) return;
    // The notice of being outbid carries the player's stake, so it and the new state stand or fall together.
    Store().Transaction([&] {
      // All records are stored first, because the finished list is then read from the store and
      // can include auctions that this very reply closed.
      std::ranges::for_each(auctions, StoreBid);
      for (const StringMap& row : Store().GetBidAuctionList(kFinished)) {
        if (Number(row, "bidowner") == gamestate::OwnerNo())
          RegAuctionBidNotice(Number(row, "owner"), Number(row, "pigNo"));
      }
    });
  });
}

// Follows the path of UpdateAuctionBidAsync for the player's own exhibits, with blank bid values
// allowed. A reply without records does not end it early: the finished list is still worked
// through.
Task<int> OtherDataManager::UpdateAuctionExBidAsync() {
  const std::string exhibits = AuctionKeys(Store().GetExhibitAuctionList(kCurrent));
  if (exhibits.empty()) co_return request_error::kNone;
  ServerRequest request(Common::URL_GET_AUCTIONBID);
  const ServerReply reply = co_await request.OwnerNo().Uuid().Add("mode", 1).Add("exhibit", exhibits).Cash().Send();
  co_return reply.Read([&] {
    const std::vector<AuctionRecord> auctions = ReadAuctionRecords(reply, true);
    Store().Transaction([&] {
      for (const AuctionRecord& now : auctions) {
        Store().UpdateExhibitAuctionData(now.pig_no, now.owner, now.price, now.bidder, now.bidder_name, now.bids,
                                         now.status);
      }
      for (const StringMap& row : Store().GetExhibitAuctionList(kFinished)) {
        // A bidder of 0 stands for no buyer. Bidder 57 gives the sold notice, 0 the unsold one,
        // and the pig's number serves as the notice number.
        const int type = Number(row, "bidowner") != 0 ? notice_type::kExhibitSold : notice_type::kExhibitUnsold;
        RegNoticeData(type, Number(row, "pigNo"), "", "", 0);
      }
    });
  });
}

// For callers that are not coroutines: the handler receives the task's code, which is kNone also
// when there was nothing to ask.
void OtherDataManager::UpdateAuctionBid(std::function<void(int)> handler) {
  WhenDone(UpdateAuctionBidAsync(), std::move(handler));
}

void OtherDataManager::UpdateAuctionExBid(std::function<void(int)> handler) {
  WhenDone(UpdateAuctionExBidAsync(), std::move(handler));
}

}  // namespace marl
