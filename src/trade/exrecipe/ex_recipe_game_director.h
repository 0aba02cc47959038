// The recipe exchange, where tickets buy breeding recipes.
#pragma once

#include <vector>

#include "datastore/records.h"
#include "ui/theme.h"

namespace marl {

// A recipe on offer, known by the kind that it breeds.
struct RecipeOffer {
  int bleedNo = 0, kind = 0, rare = 0, isView = 0;
  std::string name;  // question marks until the kind has been shipped

  int Cost() const { return rare == 0 ? 10 : rare; }
  bool IsOwned() const;
};

class ExRecipe_ListItemController : public Component {
 public:
  void SetData(const RecipeOffer& recipe);

  Ref<Button> button;
  Ref<Image> kind_image;
  Ref<Text> name_text, ticket_count_text;
  Ref<theme::StarsView> Stars;
  Ref<Object> exchange_area, already_exchange_area;
};

class ExRecipe_ConfirmPopupController : public Component {
 public:
  void ShowPopup(const RecipeOffer& recipe, Ref<ExRecipe_ListItemController> list_item);
  void ClosePopup();
  Task<> Exchange();
  void GoToBook();

  Event<> exchanged;

  // Set by the layout
  Ref<Image> kind_image;
  Ref<Text> message_text, ticket_count_text;
  Ref<Object> exchange_area, goto_book_button;

 private:
  RecipeOffer recipe_;
  Ref<ExRecipe_ListItemController> mList_item_object;
};

class ExRecipe_GameDirector : public Component {
 public:
  enum class Tab { ALL = 1, LEGEND, MONTHLY, OTHER };
  enum class Order { NEW_ORDER = 1, GET_ORDER };

  static std::vector<RecipeOffer> ListRecipes(Tab tab, Order order);

  void ChangeTab(Tab tab, bool isRefresh);
  void ViewList(Order order);

  // Set by the layout
  Ref<Toggle> all_tog, monthly_tog, other_tog;
  Ref<ScrollView> List_ScrollView;
  Ref<Object> empty_note;
  Ref<Text> ticket_count_text;
  Ref<ExRecipe_ConfirmPopupController> ConfirmPopup;

 private:
  void Start() override;
  void ShowTickets();

  Tab current_tab = Tab::ALL;
};

void BuildExRecipeScene();
Ref<ExRecipe_ListItemController> BuildRecipeItem(Object& list);

}  // namespace marl
