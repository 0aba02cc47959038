// The menu's five rankings of all owners. The heaviest pigs are ranked kind by kind.
#pragma once

#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "gamestate/ranking_data_manager.h"

namespace marl {

struct RankingUIComponent : Component {
  Ref<Text> Ranking, Quantifier, Name, Value, ValueLast;
};

struct ShipmentKindRankPigItemController : Component {
  void SetPigData(int kind);

  Ref<Text> kind_text;
  Ref<Image> kind_image;
};

class RankingPage : public Component {
 public:
  using Type = RankingDataManager::Type;

  // For the controls
  void Choose(Type type);
  void ChangeRankingMode();
  void Return();

  // Set by the layout
  Ref<Object> RankingChoose, RankingList, ShipKindRankList, NotAuctionExTextAtRanking, NotShipmentTextAtRanking;
  Ref<ScrollView> ranking_view, ShipKindRank_ScView;
  Ref<Text> RankingTitleText, RankingSubTitleText;
  Ref<Button> ChangeRankingModeBut;

 private:
  void OnEnable() override { ShowChoice(); }
  void ShowOnly(const Ref<Object>& panel);
  // The sub-title names the period that a ranking of all kinds covers; a kind's own ranking has none.
  void ShowSubTitle(int key);
  void ShowChoice();
  void ShowKindAtRanking();
  void GetRanking(int kind);
  void UpdateUserRankingList(const std::vector<RankingDataManager::RankingData>& rows);

  Type ranking_type = Type::OWNER;
  bool RankingMode = false;  // this month, not all time
};

Ref<RankingUIComponent> BuildRankingRow(Object& list, int rank, bool is_own);
Ref<ShipmentKindRankPigItemController> BuildKindRow(Object& list);

}  // namespace marl
