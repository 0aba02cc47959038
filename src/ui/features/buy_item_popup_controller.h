// The one popup through which food, seeds and items are bought with points.
#pragma once

#include <string>

#include "engine/canvas/input_field.h"

namespace marl {

class BuyItemPopupController : public Component {
 public:
  // `kind` is Common::FOOD, SEED or ITEM. `handler` follows a purchase. With a `use_handler`, buying at least
  // `item_num` ends in the question whether to use them now: yes runs that, no runs `handler`.
  static void ShowItemPopup(int kind, int type, Action handler = {}, Action use_handler = {}, int item_num = 1);
  void CreateBuyItemPopup(int kind, int type, Action handler, Action use_handler, int item_num);
  void ShowConfirm(int kind, int type, Action handler) { CreateBuyItemPopup(kind, type, std::move(handler), {}, 1); }

  // For the controls
  void BuyItem();
  void ClosePopup();
  void OnEndEdit();
  void OnInputValueChanged();  // the total follows what is typed, so the price shown is the price charged
  void StepCount(int step);

  // Set by the layout
  Ref<Image> item_image;
  Ref<Text> item_info_text, detail_text, current_num_text, total_price_text, purchase_button_text;
  Ref<InputField> regist_input_field;
  Ref<Object> input_num_area;

 private:
  struct Ware {
    std::string name, about;
    int price = 0, held = 0;
    int buytype = 1;  // food and seeds are bought by count
  };

  Ware ReadWare() const;
  void ShowIcon(const Ware& ware);
  void ConfigLayout(int buytype);
  void ShowTotal(int count);
  std::optional<int> TypedCount() const;  // a count that may be bought, or none
  std::optional<int> ReadCount();         // the same, saying what is wrong
  bool HasRoomFor(const Ware& ware, int count);
  void StorePurchase(const Ware& ware, int count, int64_t points_left);
  void ShowResult(const Ware& ware, int count);

  int mKind = 0, mType = 0, mNeedItemNum = 1;
  Action mHandler, mUseHandler;
};

Ref<BuyItemPopupController> BuildBuyItemPopup(Object& parent);

}  // namespace marl
