/*
 * Builds the widgets of the purchase popup and stores those the controller works with in its
 * public fields. The picture, the name with price and the held amount stand on the left, the
 * description, count row and total in a column beside them. Most texts start empty, because
 * CreateBuyItemPopup fills them once the whole tree exists. The controls call back into the
 * controller, which keeps the count and the total in step.
 */
#include "ui/features/buy_item_popup_controller.h"
#include "ui/theme.h"

namespace marl {

Ref<BuyItemPopupController> BuildBuyItemPopup(Object& parent) {
  using namespace theme;
  using Buy = BuyItemPopupController;
  const auto popup = Popup<Buy>(parent, {.name = "BuyItemPopup",
                                         .size = {1260, 800},
                                         .close = &Buy::ClosePopup,
                                         .buttons = {Main("Btn_Buy", "", &Buy::BuyItem)}});
  // The button was made without a caption. ConfigLayout sets it according to the buytype.
  popup->purchase_button_text = CaptionOf(popup.buttons[0]);

  Object& frame = PlateOf(FramedPicture(popup.body, {}, TopLeft(0, 0, 380, 380)));
  Rays(frame, Size(600, 600), WithAlpha(kWhite, 0.55f));
  popup->item_image = Icon(frame, {}, Fill(56));
  // The name over the price.
  popup->item_info_text = Named("Price", Label(Pill(popup.body, "PriceTag", TopLeft(0, -400, 380, 150), kWhite), "",
                                               Fill({20, 10}), {.size = 40}));
  popup->current_num_text =
      Named("Held", Label(popup.body, "", TopLeft(0, -560, 380, 64), {.size = 34, .color = kQuiet}));

  Object& column = Column(popup.body, Fill({420, 0, 0, 0}), {.gap = 16});
  const auto about = Well(column, "About", Height(250));
  Grow(about);
  LeftLabel(about, {"center", 14}, TopStrip(50, 16, 30), kSmallText, kQuiet);
  popup->detail_text = Label(about, "", Fill({30, 20, 30, 70}), {.size = 38, .align = anchor::kTopLeft});

  // The whole row is one group, so that ConfigLayout can hide the label, buttons and field
  // together.
  Object& count = *(popup->input_num_area = Group(column, "CountRow", Height(104)));
  // The button callbacks capture this plain Ref, as popup also carries parts needed just for
  // building, such as body and buttons.
  const Ref<Buy> buy = popup;
  LeftLabel(count, {"center", 15}, Fill({30, 0, 450, 0}), kBodyText, kQuiet);
  RoundButton(count, "Btn_Less", kInfo, "theme/minus", Right(-330, 0, 100, 100), [buy] { buy->StepCount(-1); });
  popup->regist_input_field = NumberInput(count, "Count", "", Right(-115, 0, 200, 96));
  // Four characters allow more than the highest count of 99, so 150 can be typed and is then
  // refused by the controller.
  popup->regist_input_field->character_limit = 4;
  popup->regist_input_field->label->alignment = anchor::kCenter;
  // Finishing an edit reports a bad count, while each change updates the total silently.
  popup->regist_input_field->on_end_edit.Add(buy, &Buy::OnEndEdit);
  popup->regist_input_field->on_changed.Add(buy, &Buy::OnInputValueChanged);
  RoundButton(count, "Btn_More", kMain, "theme/plus", Right(0, 0, 100, 100), [buy] { buy->StepCount(1); });

  // Placed in the column and not in the count row, so the total stays visible when that row is
  // hidden.
  popup->total_price_text =
      Named("Total", Label(Well(column, "TotalRow", Height(96), kGold), "", Fill({30, 8}), {.size = kLargeText}));
  return popup;
}

}  // namespace marl
