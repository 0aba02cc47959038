/*
 * Shows the recipes on offer as cards and exchanges tickets for the one the player picks. ViewList
 * turns the stored rows into offers through ListRecipes and gives each card a tap that opens the
 * popup with that offer and card. Exchange writes the purchase, raises `exchanged` so that the
 * scene redraws its ticket count, and then redraws the one card it was opened from. Ownership and
 * the ticket count are read from the managers at each use, so a redraw is enough to show a change.
 */
#include "trade/exrecipe/ex_recipe_game_director.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "pigs/pig_information_control.h"
#include "progress/book/book_ui_manager.h"
#include "trade/room_layout.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr int kTitleText = 1, kQuestionText = 9, kExchangedText = 10, kOwnedText = 12;
constexpr int kTooFewTicketsError = 32;
constexpr int kOtherRecipe = 3, kMonthlyRecipe = 5;  // isView
constexpr int kOnOffer = 2, kAnyView = 99;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
int Tickets() { return OtherDataManager::GetInstance().GetUserItemNum(item::kExchangeTicket); }

// A query without a result counts as no offers. A row is left out when its number or kind does not
// parse, or when the kind has no data of its own.
std::vector<RecipeOffer> ReadOffers() {
  std::vector<RecipeOffer> offers;
  for (StringMap row : Store().GetBleedingAboutList(0, kOnOffer, kAnyView).value_or(std::vector<StringMap>())) {
    const std::optional<int> no = TryParseInt(row["no"]), kind = TryParseInt(row["pigKind"]);
    const std::optional<PigAboutData> about = kind ? Pigs().GetPigAbout(*kind) : std::nullopt;
    if (!no || !about) continue;
    const std::string name = Pigs().GetPigShipmentSum(*kind) > 0 ? about->name : GetPigInfomation::kUnknown;
    // A missing isView becomes 0, which matches neither the monthly nor the other recipes, so such
    // an offer shows under ALL alone.
    offers.push_back({*no, *kind, about->rare, TryParseInt(row["isView"]).value_or(0), name});
  }
  return offers;
}

}  // namespace

bool RecipeOffer::IsOwned() const { return Pigs().GetMyRecipeNo(kind) != 0; }

// Called once for a new card and again after an exchange, so it sets both areas each time and
// leaves exactly one of them on.
void ExRecipe_ListItemController::SetData(const RecipeOffer& recipe) {
  Rovo_Pig2DImageData::Instance().SetPigIconImage(kind_image, recipe.kind, true);
  name_text->SetText(recipe.name);
  ticket_count_text->SetText(fmt::format("×{}", recipe.Cost()));
  Stars->SetCount(recipe.rare);
  already_exchange_area->SetActive(recipe.IsOwned());
  exchange_area->SetActive(!recipe.IsOwned());
}

// ---- The popup

void ExRecipe_ConfirmPopupController::ShowPopup(const RecipeOffer& recipe, Ref<ExRecipe_ListItemController> list_item) {
  // Both are kept because Exchange and GoToBook run later, from the buttons of the popup.
  recipe_ = recipe;
  mList_item_object = list_item;
  Rovo_Pig2DImageData::Instance().SetPigIconImage(kind_image, recipe.kind, true);
  const bool owned = recipe.IsOwned();
  goto_book_button->SetActive(owned);
  exchange_area->SetActive(!owned);
  message_text->SetText(owned ? recipe.name + "\n<color=red>" + Tr("exrecipe", kOwnedText) + "</color>"
                              : Tr("exrecipe", kQuestionText, recipe.name));
  ticket_count_text->SetText(fmt::format("×{}", recipe.Cost()));
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0);
}

void ExRecipe_ConfirmPopupController::ClosePopup() { CommonAnimation::Instance().PopDown(object()); }

Task<> ExRecipe_ConfirmPopupController::Exchange() {
  // Having exactly the cost is enough. An offer of rarity 3 costs 3, so 2 tickets end here with
  // the error and nothing is written.
  if (Tickets() < recipe_.Cost()) co_return Messages().ShowError(kTooFewTicketsError);
  // The recipe, the place in the book and the payment belong together, so they are written in one
  // transaction.
  Store().Transaction([this] {
    Pigs().SetMyRecipe(recipe_.bleedNo, recipe_.kind);
    // A pig that never lived gives the kind its place in the event book.
    Pigs().RegPigData("", recipe_.kind, recipe_.kind, 0, 0, 0, PigData::kMale);
    // Rarity 0 costs 10, so a player with 12 tickets is left with 2.
    OtherDataManager::GetInstance().SetUserItemNum(item::kExchangeTicket, Tickets() - recipe_.Cost());
  });
  exchanged();
  // Waits until the popup is down, so the card changes and the message appears after it has gone.
  co_await WhenCalled([this](Action done) { CommonAnimation::Instance().PopDown(object(), true, done); });
  mList_item_object->SetData(recipe_);
  Messages().ShowOKMessage("<size=53>" + Tr("exrecipe", kExchangedText) + "</size>",
                           [] { Tutorials().ShowOnce(tutorial::kExchangeConfirm); });
}

void ExRecipe_ConfirmPopupController::GoToBook() {
  const std::vector<PigStarInfo> kinds = Pigs().GetEventPigList(PigDataManager::EventBook::ALL);
  const auto found = std::ranges::find(kinds, recipe_.kind, &PigStarInfo::pig_no);
  BookUIManager::BookNo_static = book_no::kAllEvents;
  // The position in the event book divided by the kinds on a spread, rounded down: if a spread
  // held 4 kinds, the one at index 9 would be on page 2. A kind that the book does not list opens
  // page 0.
  BookUIManager::PageNo_static = found == kinds.end() ? 0 : (found - kinds.begin()) / kKindsPerSpread;
  ChangeScene::instance->Change(scene_name::kBook);
}

// ---- The scene

void ExRecipe_GameDirector::Start() {
  CommonUIManager::Instance->BarMainControl(Tr("exrecipe", kTitleText));
  ShowTickets();
  ConfirmPopup->exchanged.Add(this, &ExRecipe_GameDirector::ShowTickets);
  for (const auto& [toggle, tab] :
       {std::pair{all_tog, Tab::ALL}, {monthly_tog, Tab::MONTHLY}, {other_tog, Tab::OTHER}}) {
    // Switching tabs also reports the toggle that goes off, which is ignored here.
    toggle->on_changed.Add(this, [this, tab](bool on) {
      if (on) ChangeTab(tab, false);
    });
  }
  ViewList(Order::NEW_ORDER);
  Tutorials().ShowOnce(tutorial::kExchange, [] {
    Tutorials().SetEndTutorial(tutorial::kExchangeUnlocked);
    Tutorials().SetEndTutorial(tutorial::kExchangeRevealed);
  });
}

void ExRecipe_GameDirector::ShowTickets() { ticket_count_text->SetText(fmt::format("×{}", Tickets())); }

// Choosing the current tab again does nothing unless a refresh is asked for. A real change goes
// back to the new order, whatever order the list had before.
void ExRecipe_GameDirector::ChangeTab(Tab tab, bool isRefresh) {
  if (tab == current_tab && !isRefresh) return;
  current_tab = tab;
  PlaySound("click");
  ViewList(Order::NEW_ORDER);
}

std::vector<RecipeOffer> ExRecipe_GameDirector::ListRecipes(Tab tab, Order order) {
  std::vector<RecipeOffer> offers = ReadOffers();
  if (order == Order::GET_ORDER) {
    // Everything before `rest` is already in place. Each owned kind is moved there, and the offers
    // it passes shift by one without changing their own order. With kinds 5, 7, 9, 11 and recipes
    // listed as 11 then 7, the offers become 11, 5, 7, 9 and then 11, 7, 5, 9.
    auto rest = offers.begin();
    for (const auto& [recipe, kind] : Pigs().GetAllMyRecipe(false)) {
      // The search starts at `rest`, so an offer already placed is not moved again. A recipe that
      // is not on offer is skipped.
      const auto owned = std::ranges::find(rest, offers.end(), kind, &RecipeOffer::kind);
      if (owned != offers.end()) std::rotate(rest++, owned, owned + 1);
    }
  }
  // ALL keeps the whole list, MONTHLY keeps isView 5 and OTHER keeps isView 3.
  std::erase_if(offers, [tab](const RecipeOffer& offer) {
    return tab != Tab::ALL &&
           (tab == Tab::LEGEND || offer.isView != (tab == Tab::MONTHLY ? kMonthlyRecipe : kOtherRecipe));
  });
  return offers;
}

void ExRecipe_GameDirector::ViewList(Order order) {
  const std::vector<RecipeOffer> offers = ListRecipes(current_tab, order);
  empty_note->SetActive(offers.empty());
  ClearCards(*List_ScrollView);
  for (const RecipeOffer& recipe : offers) {
    const auto card = Instantiate(BuildRecipeItem, *List_ScrollView->content);
    card->SetData(recipe);
    // The offer is captured by value, since `offers` ends with this call while the card stays on
    // screen.
    card->button->on_click.Add(this, [this, recipe, card] {
      PlaySound("click");
      ConfirmPopup->ShowPopup(recipe, card);
    });
  }
  List_ScrollView->ScrollToStart();
}

}  // namespace marl
