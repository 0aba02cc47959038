// Downloads the daily newspaper and keeps it in the store. Its failures are silent: the paper shows what is stored.
#pragma once

#include <string>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {

class NewsDataManager : public Rovo_Singleton<NewsDataManager> {
 public:
  enum class NewsType { SHIPMENT, ROUND_NUMBER, BREEDING, HUNT_PRACTICE, SHIPMENT_RANK, LEGEND_BONUS, NONE = -99 };

  struct HideControl {
    bool is_hidden = false;
    int open_hour = 0;  // local time
    std::string open_hour_text;
  };

  static constexpr int kStatisticsStored = 1, kNoStatistics = -1;

  // Downloading: once a local day unless forced, and never before the paper opens. The handler runs only when no
  // download is due; await the task to go on after one.
  Task<int> CheckNewsData(bool isForceUpdate, Action handler = {});
  Task<int> UpdateStatisticsDataAsync();  // one of the two above, 100 or 102
  Task<int> UpdateNewsDataAsync(NewsType mode);
  Task<int> UpdateExtraNewsDataAsync();
  void ClearAllNewsData();

  // Reading. Pages of ten count from 1; page 0 is the whole list.
  std::vector<NewsData> GetNewsDataList(NewsType mode, int page_no);
  HideControl NewsHideControl();

  // Marks of the bonuses that the owner has taken.
  void SetGetNewsBonus(int owner_no, int record_no, bool isGet) {
    gamestate::Store().SetGetNewsBonus(owner_no, record_no, isGet);
  }
  bool IsGetNewsBonus(int owner_no) { return gamestate::Store().IsGetNewsBonus(owner_no); }
  void SetAllNewsBonus(int owner_no) { gamestate::Store().SetAllNewsBonus(owner_no); }

  DateTime GetGMTTimeToLocalTime(int setHour, int setMinute);
  void ShowError(int code, Action handler = {}) { PostErrorPopup(code, std::move(handler)); }
};

}  // namespace marl
