/*
 * Builds the shipment history page and the card for one shipped pig. The page's list, labels and
 * buttons are stored in a ShipHistory component, which fills them and calls BuildHistoryRow for
 * each pig it shows. A card starts with both variants of its sex and prize icons, and SetPigData
 * then decides which are visible.
 */
#include "ui/menu/menu_layout.h"
#include "ui/menu/ship_history.h"

namespace marl {

using namespace theme;

Ref<ShipmentHistoryPigItemController> BuildHistoryRow(Object& list) {
  // Short enough that a full page, at rest at its end, lies a good pull before the mark for the next page.
  const auto card = Card(list, "Shipment", Height(136));
  const auto row = card->object().Add<ShipmentHistoryPigItemController>();
  row->kind_image = FramedPicture(card, {}, Left(14, 2, 116, 116));
  row->male_icon = Icon(card, "theme/male", Left(160, 30, 54, 54))->object();
  row->female_icon = Icon(card, "theme/female", Left(160, 30, 54, 54))->object();
  row->kind_text = LeftLabel(card, "", Left(222, 32, 520, 64), 42);
  Object& stars = Row(card, Left(160, -30, 400, 50), {.gap = 4, .align = anchor::kLeft});
  // SetPigData lights the stars by index and treats the last as the legend star, so they must be
  // added from left to right.
  for (int i = 0; i < 6; ++i) row->Stars.push_back(Icon(stars, "features/star", Size(50, 50)));
  row->Miniprize_L = Icon(card, "menu/prize_large", Right(-490, 2, 110, 110))->object();
  row->Miniprize_S = Icon(card, "menu/prize_small", Right(-490, 2, 110, 110))->object();
  row->weight_and_price_text = RightLabel(card, "", Right(-30, 30, 440, 64), 42);
  row->shipdate_text = RightLabel(card, "", Right(-30, -30, 440, 48), kSmallText, kQuiet);
  return row;
}

Object& BuildShipHistory(Object& parent, const Handler& back) {
  const PopupFrame page = MenuSubPage(parent, "ShipList", {"common", 19}, back);
  const auto history = page.root.Add<ShipHistory>();
  history->ShipList_ScView = ScrollList(page.body, "Shipments", Fill({0, 112, 0, 0}), 10);
  // Listening for the end of the drag, not its movement, lets one pull turn at most one page.
  history->ShipList_ScView->object()
      .Add<PointerTrigger>()
      ->On(PointerEvent::kEndDrag)
      .Add(history, &ShipHistory::GetMoreShipHistory);
  history->NotShipmentTextAtHistory = EmptyListNote(page.body, {"common", 153});

  history->ShipValueText = Named("Total", LeftLabel(page.body, "", BottomLeft(20, 0, 800, 96), 42));
  history->previous_button = Sounding(RoundButton(page.body, "Btn_Previous", kInfo, "theme/arrow_left",
                                                  BottomRight(-320, 0, 96, 96), [history] { history->TurnPage(-1); }));
  // The label fits between the buttons with gaps of 12: the next button takes 96, so the label
  // starts at 108, ends at 308, and the previous button starts at 320.
  history->PageCount = Named("PageCount", Label(page.body, "", BottomRight(-108, 0, 200, 96), {.size = kLargeText}));
  history->next_button = Sounding(RoundButton(page.body, "Btn_NextPage", kInfo, "theme/arrow_right",
                                              BottomRight(0, 0, 96, 96), [history] { history->TurnPage(1); }));
  return page.root;
}

}  // namespace marl
