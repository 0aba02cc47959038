// The player's shipped pigs, newest first, ten to a page. Pulling the list past an end turns the page.
#pragma once

#include <vector>

#include "datastore/records.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace marl {

struct ShipmentHistoryPigItemController : Component {
  void SetPigData(const PigData& pig);

  Ref<Text> kind_text, weight_and_price_text, shipdate_text;
  Ref<Image> kind_image;
  Ref<Object> male_icon, female_icon, Miniprize_L, Miniprize_S;
  std::vector<Ref<Image>> Stars;  // six; the last is for legends
};

class ShipHistory : public Component {
 public:
  static constexpr int ShipListNum = 10;

  // `next` is -1, 0 or 1.
  void TurnPage(int next);
  void GetMoreShipHistory();
  float ContentPosition() const;

  // Set by the layout
  Ref<ScrollView> ShipList_ScView;
  Ref<Text> PageCount, ShipValueText;
  Ref<Button> previous_button, next_button;
  Ref<Object> NotShipmentTextAtHistory;

 private:
  void OnEnable() override { ShowShipHistory(0); }
  void ShowShipHistory(int page);

  int NowShipPageNo = 0, last_page_ = 0;
};

Ref<ShipmentHistoryPigItemController> BuildHistoryRow(Object& list);

}  // namespace marl
