/*
 * Builds the shop screen and the cells of its lists, and hands the director the references it
 * works with. BuildPigCenterScene makes the shelves, the counter with the detail and the ad popup
 * once. The director calls the two cell builders at the end whenever it refills a list. Many parts
 * start hidden or without text, and the director shows and fills them as the player chooses.
 */
#include "content/loaders/icons.h"
#include "engine/base/text.h"
#include "trade/pigcenter/pig_center_game_director.h"
#include "trade/room_layout.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl {
namespace {

using namespace theme;
using Director = PigCenter_GameDirector;
using PanelType = Director::PanelType;

constexpr Vec2 kCellSize{250, 396};
// The piglets, the item lists and the adornment group share these margins, so they take the same
// area of the board, and ChangePanel shows the one that is wanted.
constexpr Insets kShelf{26, 16, 26, 128};

// Returns the veil, not the icon on it, so that switching it on or off takes both along. It starts
// hidden, and the director decides when a card is locked.
Object& LockMark(Node card, const Placement& place) {
  const auto veil = Shape(card, "Lock", {.fill = WithAlpha(kEmpty, 0.6f), .radius = 28});
  Icon(veil, "theme/lock", place);
  return Hidden(veil)->object();
}

void AddPigletCell(Director& shop, shop::Piglet piglet, const char* name, Words grade, Tone tone, int form, int stars) {
  const auto card = Card(shop.arrival_panel, name, Size(322, 410));
  const auto well = Well(card, "Well", TopStrip(300, 14, 14), glm::mix(tone.face, kWhite, 0.72f));
  Icon(well, "theme/rays", Center(0, 0, 290, 290))->color = WithAlpha(kWhite, 0.7f);
  Icon(well, PigIcon(form), Center(0, 8, 236, 236));
  Icon(well, "trade/basket", Bottom(0, 0, 250, 116));
  Tag(card, std::move(grade), Top(0, 2, 230, 62), tone);
  // The ad piglet has no price and no fixed stars, so it shows a play sign instead.
  if (piglet == shop::kAdPiglet) {
    IconValue(card, "theme/play", Bottom(16, 26, 200, 58), {"center", 32})->font_size = kLargeText;
  } else {
    // The row is 36 wide for each star, so 3 stars take 108 and stay centred.
    Stars(well, Bottom(0, 16, 36.f * stars, 38), stars, stars);
    Price(card, Bottom(16, 26, 210, 58), FormatGrouped(shop::PigletPrice(piglet)))->font_size = kLargeText;
  }
  Object& lock = LockMark(card, Center(0, -14, 120, 120));
  // ConfigPigArrivalPanel and Start go through this map, so an entry here is what gives a piglet
  // its lock and its tap. The group must exist before the first cell is added.
  shop.piglets[piglet] = {Choosable(card, shop.piglet_group), lock};
}

Ref<ScrollView> ItemList(Node parent, std::string name, const Placement& place) {
  const auto list = Hidden(ScrollRow(parent, std::move(name), place, 16));
  // The group sits on the content, where BuildShopItemCell looks for it, so that the items of one
  // list share one selection.
  list->content->Add<ToggleGroup>();
  return list;
}

void BuildShelves(Director& shop, Node board) {
  // The captions must keep the order of the panel types from ARRIVAL to OTHER, because the
  // director works out the panel from the position of the tab.
  shop.tabs = Tabs(board, "Tabs", {{"center", 56}, {"center", 2}, {"center", 3}, {"center", 4}, {"center", 5}},
                   TopStrip(92, 24, 30));
  shop.arrival_panel = Named("Piglets", Row(board, Fill(kShelf), {.gap = 22}));
  shop.piglet_group = shop.arrival_panel->Add<ToggleGroup>();
  AddPigletCell(shop, shop::kGradeC, "RankC_Item", {"center", 30}, kGo, 700, 1);
  AddPigletCell(shop, shop::kGradeB, "RankB_Item", {"center", 29}, kInfo, 724, 2);
  AddPigletCell(shop, shop::kGradeA, "RankA_Item", {"center", 28}, kPurple, 733, 3);
  AddPigletCell(shop, shop::kAdPiglet, "Ad_Item", {"center", 1003}, kPink, 753, 0);

  shop.lists[PanelType::PIGFARM] = ItemList(board, "FarmItems", Fill(kShelf));
  shop.lists[PanelType::PIGLAND] = ItemList(board, "SquareItems", Fill(kShelf));
  shop.lists[PanelType::HUNT] = ItemList(board, "HuntItems", Fill(kShelf));
  shop.lists[PanelType::OTHER] = ItemList(board, "OtherItems", Fill(kShelf));

  shop.decoration_panel = Group(board, "Adornments", Fill(kShelf));
  // The adornments are reached from the OTHER panel, so this button leads back there.
  RoundButton(shop.decoration_panel, "Btn_Return", kCancel, "theme/back", Left(4, 10, 104, 104),
              [&shop] { shop.ChangePanel(PanelType::OTHER); });
  const auto adornments = ItemList(shop.decoration_panel, "AdornmentItems", Fill({124, 0, 0, 0}));
  // All four kinds point to the same list, which is cleared and filled again when a kind is
  // opened.
  for (const PanelType kind : {PanelType::FENCE, PanelType::TRUCK, PanelType::DECORATION, PanelType::FLOWER}) {
    shop.lists[kind] = adornments;
  }
}

void BuildDetail(Director& shop, Node screen) {
  const auto counter = Panel(screen, "Counter", BottomRight(-28, 30, kBoardWidth, 296));
  BuildGuidePicture(counter->object(), Left(30, 0, 276, 276));
  LeftLabel(counter, {"center", 1000}, Fill({330, 30, 80, 30}), kLargeText);

  // The detail fills the same counter as the picture and the greeting above, less a margin of 10.
  // It is switched on and off apart from them.
  const auto detail = Shape(counter, "Detail", {.fill = kPanel, .radius = 36}, Fill(10));
  shop.detail_panel = detail->object();
  LeftLabel(detail, {"center", 14}, TopLeft(34, -16, 600, 50), 32, kQuiet);
  shop.CommentText = Named("Comment", Label(detail, "", TopLeft(34, -70, 610, 190), {.align = anchor::kTopLeft}));
  const auto terms = Well(detail, "Terms", Left(670, 0, 360, 236));
  shop.ConditionTitleText = Label(terms, "", TopStrip(50, 10, 16), {.size = 32, .color = kQuiet});
  shop.ConditionText = Named("Condition", Label(terms, "", Fill({18, 20, 18, 60}), {.size = 36}));
  // The caption is empty because ShowDetail sets it for each offer, or hides the button when the
  // offer has none.
  shop.PurchaseButton = MainButton(detail, "Btn_Purchase", "", Right(-28, 0, 314, 136));
  shop.ButtonText = CaptionOf(shop.PurchaseButton);

  shop.tips_text = Named("Tip", KeeperBubble(screen, ""));
  // The director switches the whole bubble, so it needs the plate as well as the text on it.
  shop.tips_fukidashi = PlateOf(shop.tips_text);
}

void BuildAdPigletPopup(Director& shop, Node screen) {
  // Closing goes through CancelAdPiglet, so the chosen cell on the shelf is released along with
  // the popup.
  const auto popup = Popup(screen, {.name = "AdPigletPopup",
                                    .size = {1100, 700},
                                    .title = {"center", 1003},
                                    .close = Handler(Ref(&shop), &Director::CancelAdPiglet)});
  // ArrivalNewPig brings this up once the ad piglet is asked for and the farm has room.
  shop.WatchAdPigletPopupObj = Hidden(popup.root);
  shop.WatchAdPigletMessage = Label(popup.body, "", TopStrip(190));
  // The choice of sex is also what starts the movie, so each button passes its own value on.
  TileButton(popup.body, "Btn_Male", kCream, "theme/male", {"center", 74}, Bottom(-200, 20, 340, 310),
             [&shop] { shop.WatchAdPigletManager(PigData::kMale); });
  TileButton(popup.body, "Btn_Female", kCream, "theme/female", {"center", 75}, Bottom(200, 20, 340, 310),
             [&shop] { shop.WatchAdPigletManager(PigData::kFemale); });
}

}  // namespace

void BuildPigCenterScene() {
  Object& screen = BuildTradeRoom("shop_room", "shopkeeper");
  Director& shop = *Object::Create("PigCenter").Add<Director>();
  BuildShelves(shop, TradeBoard(screen, 580));
  BuildDetail(shop, screen);
  BuildAdPigletPopup(shop, screen);
}

// Makes an empty card; SetItemInfo fills it. `list` must be the content of a list from ItemList,
// since its toggle group is used below.
Ref<PigCenter_ItemToggleController> BuildShopItemCell(Object& list, int item_no) {
  const auto card = Card(list, fmt::format("Item{}", item_no), Size(kCellSize.x, kCellSize.y));
  const auto cell = card->object().Add<PigCenter_ItemToggleController>();
  const auto well = Well(card, "Well", TopStrip(210, 14, 14));
  cell->item_image = Icon(well, {}, Fill(14));
  cell->name_text = Label(card, "", TopStrip(88, 228, 12), {.size = 32});
  cell->price_text = Price(card, Bottom(8, 22, 200, 50));
  cell->having_num = Named("Count", Tag(well, "", BottomRight(4, -4, 92, 54), kInfo));
  // The text and the plate under it are kept apart: the one takes the number, the other is shown
  // or hidden.
  cell->count_badge = PlateOf(cell->having_num);
  // The owned and in-use badges take the same place, which works because SetItemInfo shows at most
  // one of them.
  cell->buy_badge = Named("Owned", PlateOf(Tag(well, {"center", 1001}, Bottom(0, -4, 170, 54), kInfo)));
  cell->set_badge = Named("InUse", PlateOf(Tag(well, {"center", 1002}, Bottom(0, -4, 170, 54), kGo)));
  cell->lock_image = LockMark(card, TopLeft(12, -12, 84, 84));
  cell->toggle = Choosable(card, list.Get<ToggleGroup>());
  return cell;
}

Ref<Button> BuildShopCategoryCell(Object& list, PanelType category) {
  constexpr const char* kNames[] = {"fence", "truck", "decoration", "flower"};
  // The names and the captions from 70 on follow the enum from FENCE to FLOWER. DECORATION (8)
  // less FENCE (6) gives 2, so it takes "decoration" and caption 72. Other categories must not be
  // passed, as they fall outside the array.
  const int index = static_cast<int>(category) - static_cast<int>(PanelType::FENCE);
  const auto card =
      Card(list, fmt::format("Category_{}", kNames[index]), Size(kCellSize.x, kCellSize.y), Rgb(0xe6f6d6));
  Icon(card, fmt::format("trade/category_{}", kNames[index]), Top(0, -28, 186, 186));
  Label(card, {"center", 70 + index}, TopStrip(88, 228, 12), {.size = 34});
  Icon(card, "theme/arrow_right", Bottom(0, 20, 58, 58));
  // A plain button and not part of the selection, since a tap opens another panel instead of a
  // detail.
  return Tappable(card);
}

}  // namespace marl
