// Fetches ranking lists from the game server; nothing is stored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/server_request.h"

namespace marl {

class RankingDataManager : public Rovo_Singleton<RankingDataManager> {
 public:
  enum class Type { OWNER = 1, SHIPPING, KIND, AUCTION, PAIR, HUNT_PRACTICE };

  struct RankingData {
    int rank = 0;
    int owner_no = 0;
    std::string owner_name;
    double value = 0;
  };

  // The list keeps the server's order and is empty after any failure. `kind` is 0 except for Type::KIND.
  void GetRanking(std::function<void(std::vector<RankingData>)> handler, Type ranking_type, int kind, int mode,
                  bool is_loading_popup);
  Task<std::vector<RankingData>> GetRankingDataSync(Type ranking_type, int kind, int mode);
  void ShowError(int code, Action handler = {}) { PostErrorPopup(code, std::move(handler)); }
};

}  // namespace marl
