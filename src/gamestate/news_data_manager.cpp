#include "gamestate/news_data_manager.h"

#include <array>

#include "engine/platform/preferences.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using NewsType = NewsDataManager::NewsType;

constexpr int kOpenHour = 7;
constexpr size_t kRankingLength = 10;
constexpr int kUpperAdSlot = 1, kLowerAdSlot = 2;
constexpr char kDownloadDateKey[] = "paperGetDate";
// In the order of the reply.
constexpr std::array kStatisticsKeys = {"ownerSum", "shipmentSum", "diffshipment", "pairSum", "auctionMax"};
constexpr std::array kRankedLists = {NewsType::SHIPMENT, NewsType::ROUND_NUMBER, NewsType::BREEDING,
                                     NewsType::HUNT_PRACTICE, NewsType::SHIPMENT_RANK};

std::string LocalDate() { return Clock::Now().ToString("yyyy-MM-dd"); }

// Every newspaper reply is a status that is not negative and at least one record.
ReplyFields CheckedFields(const ServerReply& reply) {
  ReplyFields fields = reply.Split('&');
  RequireReply(fields.Int(0) >= 0 && fields.size() >= 2);
  return fields;
}

void ReplaceList(NewsType mode, const std::vector<NewsData>& lines) {
  Store().Transaction([&] { Store().SetNewsDataList(static_cast<int>(mode), lines); });
}

}  // namespace

Task<int> NewsDataManager::CheckNewsData(bool isForceUpdate, Action handler) {
  const bool has_todays = !isForceUpdate && Store().GetUserDefault(kDownloadDateKey) == LocalDate();
  if (has_todays || NewsHideControl().is_hidden) {
    CallIfSet(handler);
    co_return 0;
  }
  gamestate::upcalls().UpdateNewsPaperAd(kUpperAdSlot);
  gamestate::upcalls().UpdateNewsPaperAd(kLowerAdSlot);
  if (co_await UpdateStatisticsDataAsync() != kStatisticsStored) co_return 0;
  for (const NewsType mode : kRankedLists) co_await UpdateNewsDataAsync(mode);
  co_await UpdateExtraNewsDataAsync();
  preferences::SetInt("news_owner_rank", gamestate::OwnerRank());
  co_return 0;
}

Task<int> NewsDataManager::UpdateStatisticsDataAsync() {
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_STATISTICS).OwnerNo().Uuid().Cash().Send();
  const int code = reply.Read([&] {
    const ReplyFields fields = CheckedFields(reply);
    RequireReply(fields.Int(0) == 1, kNoStatistics);
    // The stored paper and its bonus marks give way only to a reply that reads to its end.
    const ReplyFields record = fields.Record(1);
    std::array<int, kStatisticsKeys.size()> values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = record.Int(i);
    Store().Transaction([&] {
      ClearAllNewsData();
      Store().SetUserDefault(kDownloadDateKey, LocalDate());
      for (size_t i = 0; i < values.size(); ++i) Store().SetUserDefaultInt(kStatisticsKeys[i], values[i]);
    });
  });
  co_return code == request_error::kNone ? kStatisticsStored : code;
}

Task<int> NewsDataManager::UpdateNewsDataAsync(NewsType mode) {
  ServerRequest request(Common::URL_GET_SHIPMENT_BONUS);
  const ServerReply reply =
      co_await request.OwnerNo().Uuid().Add("mode", mode).Add("r", gamestate::OwnerRank()).Cash().Send();
  co_return reply.Read([&] {
    std::vector<ReplyFields> records = CheckedFields(reply).Records();
    while (mode != NewsType::ROUND_NUMBER && records.size() > kRankingLength) records.pop_back();
    std::vector<NewsData> lines;
    for (const ReplyFields& record : records) {
      if (record.size() < 4) continue;
      lines.push_back(
          {.rankNo = record.Int(0), .ownerNo = record.Int(1), .ownerName = record.Text(2), .num = record.Int(3)});
    }
    ReplaceList(mode, lines);
  });
}

Task<int> NewsDataManager::UpdateExtraNewsDataAsync() {
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_EXTRA_BONUS).OwnerNo().Uuid().Cash().Send();
  co_return reply.Read([&] {
    std::vector<NewsData> lines;
    for (const ReplyFields& record : CheckedFields(reply).Records()) {
      if (record.size() >= 3)
        lines.push_back({.ownerNo = record.Int(0), .ownerName = record.Text(2), .num = record.Int(1)});
    }
    ReplaceList(NewsType::LEGEND_BONUS, lines);
  });
}

void NewsDataManager::ClearAllNewsData() {
  Store().SetUserDefault(kDownloadDateKey, "");
  for (const char* key : kStatisticsKeys) Store().SetUserDefaultInt(key, 0);
  for (int mode = 0; mode <= static_cast<int>(NewsType::LEGEND_BONUS); ++mode) Store().DeleteNewsData(mode);
}

std::vector<NewsData> NewsDataManager::GetNewsDataList(NewsType mode, int page_no) {
  return Store().GetNewsDataList(static_cast<int>(mode), page_no);
}

NewsDataManager::HideControl NewsDataManager::NewsHideControl() {
  return {Clock::Now().Hour() < kOpenHour, kOpenHour, std::to_string(kOpenHour)};
}

DateTime NewsDataManager::GetGMTTimeToLocalTime(int setHour, int setMinute) {
  const DateTime now = Clock::UtcNow();
  return Util::GetLocalTime(DateTime(now.Year(), now.Month(), now.Day(), setHour, setMinute, now.Second()));
}

}  // namespace marl
