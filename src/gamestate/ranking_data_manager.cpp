#include "gamestate/ranking_data_manager.h"

#include "gamestate/upcalls.h"

namespace marl {

void RankingDataManager::GetRanking(std::function<void(std::vector<RankingData>)> handler, Type ranking_type, int kind,
                                    int mode, bool is_loading_popup) {
  if (is_loading_popup) gamestate::upcalls().ShowLoading();
  WhenDone(GetRankingDataSync(ranking_type, kind, mode), [=](std::vector<RankingData> lines) {
    if (is_loading_popup) gamestate::upcalls().CloseLoading({});
    if (handler) handler(std::move(lines));
  });
}

Task<std::vector<RankingDataManager::RankingData>> RankingDataManager::GetRankingDataSync(Type ranking_type, int kind,
                                                                                          int mode) {
  ServerRequest request(Common::URL_GET_RANKING);
  request.OwnerNo().Uuid().Add("t", ranking_type).Add("p", 0).Add("k", kind).Add("m", mode).Cash();
  const ServerReply reply = co_await request.Send();

  std::vector<RankingData> lines;
  const bool read = reply.ReadOrShowError([&] {
    const ReplyFields fields = reply.Split('&');
    if (fields.Text(0) != "1") return;
    for (const ReplyFields& record : fields.Records()) {
      record.Int(4);  // unused, but a line without it is damaged
      lines.push_back({record.Int(0), record.Int(1), record.Text(2), record.Double(3)});
    }
  });
  if (!read) lines.clear();
  co_return lines;
}

}  // namespace marl
