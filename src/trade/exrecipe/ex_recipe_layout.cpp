/*
 * Builds the recipe room, its confirm popup and the cards of its list, and fills in the references
 * that the exchange classes work with. BuildExRecipeScene runs once for the scene, while ViewList
 * calls BuildRecipeItem for each offer. Texts and pictures that depend on an offer are left empty
 * here and set by SetData and ShowPopup.
 */
#include "trade/exrecipe/ex_recipe_game_director.h"
#include "trade/room_layout.h"

namespace marl {
namespace {

using namespace theme;
using Confirm = ExRecipe_ConfirmPopupController;
using Order = ExRecipe_GameDirector::Order;

// Returns the inner picture, not the scroll behind it. It starts without an image, which the
// caller sets once the kind is known.
Ref<Image> PigOnScroll(Node parent, const Placement& place) {
  return Icon(Icon(parent, "trade/scroll", place), {}, Fill(30));
}

// Returns the text inside the well, so the caller can change the number without knowing how the
// well is built.
Ref<Text> TicketCount(Node parent, const Placement& place) {
  const auto well = Well(parent, "Tickets", place, Rgb(0xeadcf7));
  const auto count = IconValue(well, "icons/icon_item26", Center(10, 0, 220, 92));
  count->font_size = 52;
  return Named("TicketCount", count);
}

Ref<Confirm> BuildConfirmPopup(Object& screen) {
  const auto popup = Popup<Confirm>(screen, {.name = "RecipePopup",
                                             .size = {1240, 600},
                                             .title = {"exrecipe", 1002},
                                             .close = &Confirm::ClosePopup,
                                             .tone = kPurple});
  // Stays hidden until ShowPopup brings it up for a card.
  Hidden(popup.root);
  popup->kind_image = PigOnScroll(popup.body, Left(0, 0, 448, 416));
  Object& side = Group(popup.body, "Side", Fill({480, 14, 0, 0}));
  popup->message_text = Label(side, "", Fill({0, 140, 0, 0}), {.size = kLargeText});
  // This area and the book button below share the bottom of the side group. ShowPopup turns on one
  // of them, depending on whether the recipe is owned.
  popup->exchange_area = Group(side, "ExchangeArea", BottomStrip(kButtonHeight));
  popup->ticket_count_text = TicketCount(popup->exchange_area, Left(0, 0, 280, 108));
  MainButton(popup->exchange_area, "Btn_Exchange", {"exrecipe", 8}, Right(0, 0, 356, kButtonHeight),
             &Confirm::Exchange);
  popup->goto_book_button =
      WithIcon(GoButton(side, "Btn_Book", {"exrecipe", 11}, Bottom(0, 0, 540, kButtonHeight), &Confirm::GoToBook),
               "common/book")
          ->object();
  return popup;
}

}  // namespace

void BuildExRecipeScene() {
  Object& screen = BuildTradeRoom("recipe_room", "recipe_keeper");
  KeeperBubble(screen, {"exrecipe", 1000});
  ExRecipe_GameDirector& exchange = *Object::Create("ExRecipe").Add<ExRecipe_GameDirector>();
  const auto board = TradeBoard(screen, 898);
  // The toggles come back in the order of these captions, so the three assignments below must
  // follow the same order. Start listens to all three and needs them set before it runs.
  const auto tabs =
      Tabs(board, "Tabs", {{"exrecipe", 2}, {"exrecipe", 4}, {"exrecipe", 5}}, TopStrip(92, 24, 30), kPurple);
  exchange.all_tog = tabs[0];
  exchange.monthly_tog = tabs[1];
  exchange.other_tog = tabs[2];
  exchange.List_ScrollView = ScrollRow(board, "Recipes", Fill({26, 136, 26, 128}), 16);
  exchange.empty_note = PlateOf(EmptyListNote(board, "trade/scroll", {"exrecipe", 1001}));

  Object& tools = Group(board, "Tools", BottomStrip(100, 24, 26));
  exchange.ticket_count_text = TicketCount(tools, Left(0, 0, 320, 100));
  // Both order buttons call ViewList directly, so the list is sorted anew while the current tab
  // stays.
  InfoButton(tools, "Btn_NewOrder", {"exrecipe", 7}, Right(-376, 0, 360, 100),
             [&exchange] { exchange.ViewList(Order::NEW_ORDER); });
  InfoButton(tools, "Btn_GetOrder", {"exrecipe", 6}, Right(0, 0, 360, 100),
             [&exchange] { exchange.ViewList(Order::GET_ORDER); });
  exchange.ConfirmPopup = BuildConfirmPopup(screen);
}

Ref<ExRecipe_ListItemController> BuildRecipeItem(Object& list) {
  const auto card = Card(list, "Recipe", Size(304, 590));
  const auto item = card->object().Add<ExRecipe_ListItemController>();
  item->button = Tappable(card);
  item->kind_image = PigOnScroll(card, Top(0, -18, 280, 260));
  item->Stars = Stars(card, Top(0, -292, 240, 48));
  item->name_text = Label(card, "", TopStrip(96, 346, 16));
  // The price and the owned mark take the same place at the foot of the card, because SetData
  // shows one or the other.
  const Placement foot = BottomStrip(116, 22, 14);
  item->exchange_area = Group(card, "ExchangeArea", foot);
  item->ticket_count_text = TicketCount(item->exchange_area, Fill());
  item->already_exchange_area = Well(card, "Owned", foot, Rgb(0xd8f0c0))->object();
  Icon(item->already_exchange_area, "theme/tick", Left(10, 0, 64, 64));
  Label(item->already_exchange_area, {"exrecipe", 12}, Fill({80, 8, 10, 8}), {.size = kSmallText});
  return item;
}

}  // namespace marl
