#include "trade/auction/auction_game_director.h"
#include "trade/auction/detail_popup_controller.h"
#include "trade/room_layout.h"

namespace marl {
namespace {

using namespace theme;
using Director = AuctionGameDirector;
using Detail = DetailPopupController;
using Sort = auction::SearchInfo::Sort;

constexpr Color kPen = Rgb(0xd8f0c0);

// A piglet on straw, in a frame that cuts off whatever slides out of it.
Ref<Image> PigletStand(Node parent, const Placement& place, float piglet_size) {
  const auto frame = Well(parent, "Stand", place, kPen);
  frame->object().Add<Mask>()->radius = frame->style.radius;
  Icon(frame, "theme/rays", Size(piglet_size * 1.7f, piglet_size * 1.7f))->color = WithAlpha(kWhite, 0.7f);
  Shape(frame, "Straw", {.fill = Rgb(0xf7dd8a)}, BottomStrip(piglet_size * 0.26f));
  return Icon(frame, {}, Size(piglet_size, piglet_size));
}

// ---- The search page

void AddFilterRow(AuctionUIManager& filters, Node column, Words title,
                  std::initializer_list<std::tuple<AuctionUIManager::Filter, const char*, int>> switches) {
  const auto well = Well(column, "Filters", Height(180));
  LeftLabel(well, std::move(title), TopStrip(50, 8, 28), 34, kQuiet);
  Object& row = Row(well, BottomStrip(100, 18, 20), {.gap = 14});
  for (const auto& [filter, name, key] : switches) {
    const auto button = TextButton(row, name, kCream, {"auction", key}, Size(0, 100));
    Grow(button);
    const auto tick = Icon(button, "theme/tick", TopRight(8, 16, 56, 56));
    filters.butChangeSpriteControl[filter] = button->object().Add<ButtonChangeSpriteControl>();
    filters.butChangeSpriteControl[filter]->show_state = [button, tick](bool on) {
      SetTone(button, on ? kPink : kCream);
      tick->object().SetActive(on);
    };
  }
}

void AddMenus(AuctionUIManager& filters, Node page) {
  const auto veil = Shape(page, "Menus", {.fill = WithAlpha(kOutline, 0.35f), .radius = 30}, Fill(-8));
  Tappable(veil, [&filters] {
    AuctionUIManager::PushSound("cancel");
    filters.MenuModeFn();
  })->DropFeedback();
  filters.MenuModeGo = veil->object();

  filters.HadaIroRoot = Panel(veil, "ColourMenu", Size(1080, 580))->object();
  Object& colours = Grid(filters.HadaIroRoot, {236, 246}, Fill(32));
  for (int i = 0; i < kHadaIroCount; ++i) {
    const auto colour = static_cast<HadaIro>(i);
    TileButton(colours, fmt::format("Btn_Colour{}", i), kCream, PigletPicture(HadaIroForm(colour)), {"auction", 1 + i},
               Size(236, 246), [&filters, colour] { filters.HadaIroChange(colour); });
  }

  filters.StarRoot = Panel(veil, "StarMenu", Size(900, 460))->object();
  Object& rarities = Grid(filters.StarRoot, {400, 118}, Fill(32));
  for (int stars = 0; stars <= 5; ++stars) {
    const auto button = TextButton(rarities, fmt::format("Btn_Stars{}", stars), kCream,
                                   stars ? Words() : Words("auction", 1), Size(400, 118), [&filters, stars] {
                                     AuctionUIManager::StarChangeClickSound();
                                     filters.StarChange(stars);
                                   });
    if (stars) Stars(button, Center(0, 5, 320, 62), stars);
  }
}

void AddSearchPage(Director& director, Object& page) {
  director.SearchPage = page;
  AuctionUIManager& filters = *page.Add<AuctionUIManager>();
  director.filters = &filters;

  filters.PreviewKind = PigletStand(page, TopLeft(0, 0, 450, 400), 330);
  Object& stand = Named("Preview", PlateOf(filters.PreviewKind));
  filters.PreviewFlick = stand.Add<PointerTrigger>();
  filters.HadaIroText = Named("PreviewColour", Tag(stand, "", Top(0, -14, 230, 60), kGo));
  filters.StarSearch = Stars(page, TopLeft(45, -416, 360, 70));
  filters.ColorButtonText = CaptionOf(InfoButton(page, "Btn_ColourMenu", "", BottomLeft(0, 122, 450, 106),
                                                 [&filters] { filters.MenuModeFn(filters.HadaIroRoot); }));
  filters.StarButtonText = CaptionOf(InfoButton(page, "Btn_StarMenu", "", BottomLeft(0, 0, 450, 106),
                                                [&filters] { filters.MenuModeFn(filters.StarRoot); }));

  using enum AuctionUIManager::Filter;
  Object& column = Column(page, Fill({480, 140, 0, 0}), {.gap = 16});
  AddFilterRow(filters, column, {"auction", 15},
               {{kEatsAnything, "Btn_EatsAnything", 9}, {kPicky, "Btn_Picky", 10}, {kVeryPicky, "Btn_VeryPicky", 11}});
  AddFilterRow(filters, column, {"auction", 26}, {{kPasture, "Btn_Pasture", 12}, {kNoPasture, "Btn_NoPasture", 13}});
  AddFilterRow(filters, column, {"auction", 1000}, {{kFemale, "Btn_Female", 22}, {kMale, "Btn_Male", 23}});
  WithIcon(MainButton(page, "Btn_Search", {"auction", 14}, BottomRight(-170, 0, 540, 130),
                      {Ref(&director), &Director::DoSearch}),
           "theme/search");
  AddMenus(filters, page);
}

// ---- The lists

void AddResultPage(Director& director, Object& page) {
  director.SearchResult = Hidden(page);
  director.SearchResult_ScrollView = ScrollRow(page, "Lots", Fill({0, 112, 0, 0}), 16);
  director.empty_text = EmptyListNote(Group(page, "Middle", Fill({0, 112, 0, 0})), "trade/gavel", "");

  Object& tools = Group(page, "Tools", BottomStrip(100));
  RoundButton(tools, "Btn_Reload", kInfo, "theme/refresh", Right(0, 0, 100, 100),
              {Ref(&director), &Director::ReloadButton});
  director.Searching = Group(tools, "Searching");
  WithIcon(MainButton(director.Searching, "Btn_Reset", {"auction", 65}, Left(0, 0, 420, 100),
                      {Ref(&director), &Director::ResetSearch}),
           "theme/search");
  const auto sort_button = [&](const char* name, int key, float x, Sort sort, const char* icon) {
    WithIcon(InfoButton(director.Searching, name, {"auction", key}, Right(x, 0, 340, 100),
                        [&director, sort] { director.DoSort(sort); }),
             icon);
  };
  sort_button("Btn_SortEnd", 21, -480, Sort::kByEnd, "trade/sort");
  sort_button("Btn_SortWeight", 20, -124, Sort::kByWeight, "trade/sort");
  director.bidding_num_text = Named("BidCount", ValueRow(tools, {"auction", 45}, Left(0, 0, 420, kRowHeight)));
  director.bidding_num = PlateOf(director.bidding_num_text);
  director.exhibiting_num_text = Named("ExhibitCount", ValueRow(tools, {"auction", 46}, Left(0, 0, 420, kRowHeight)));
  director.exhibiting_num = PlateOf(director.exhibiting_num_text);
}

// ---- The popup

Object& ActionField(Node desk, std::string name, Art art) {
  Object& field = Group(desk, std::move(name), Fill({30, 16}));
  Icon(field, std::move(art), Left(0, 0, 130, 130));
  return field;
}

void AddActions(Detail& detail, Node desk) {
  const Placement message = Fill({160, 0, 400, 0}), wide_message = Fill({160, 0, 0, 0}), button = Right(0, 0, 360, 124);
  detail.BiddingField = ActionField(desk, "BiddingField", "theme/coin");
  detail.BidInput = NumberInput(detail.BiddingField, "BidInput", "", Left(160, 0, 360, 110));
  detail.MaxHint = LeftLabel(detail.BiddingField, "", Fill({550, 0, 390, 0}), 34, kQuiet);
  MainButton(detail.BiddingField, "Btn_Bid", {"auction", 32}, button, &Detail::DoBidAction);

  detail.NowBiddingField = ActionField(desk, "NowBiddingField", "theme/star");
  LeftLabel(detail.NowBiddingField, {"auction", 35}, wide_message, 42);

  detail.CancelField = ActionField(desk, "CancelField", "trade/gavel");
  detail.CanNotCancelText =
      Named("CanNotCancel", LeftLabel(detail.CancelField, {"auction", 37}, wide_message, 42))->object();
  detail.CancelButton = Group(detail.CancelField, "CanCancel");
  LeftLabel(detail.CancelButton, {"auction", 1013}, message, 42);
  TextButton(detail.CancelButton, "Btn_Withdraw", kDanger, {"auction", 36}, button, &Detail::Withdraw);

  detail.BidSuccessField = ActionField(desk, "BidSuccessField", "theme/heart");
  detail.GetPigletConfirmText = LeftLabel(detail.BidSuccessField, "", message, 42);
  GoButton(detail.BidSuccessField, "Btn_GetPiglet", {"auction", 1009}, button, &Detail::TakePiglet);

  detail.BiddedField = ActionField(desk, "BiddedField", "trade/gavel");
  detail.GetMoneyConfirmText = LeftLabel(detail.BiddedField, "", message, 42);
  detail.GetMoneyButton = GoButton(detail.BiddedField, "Btn_GetMoney", "", button, &Detail::SettleSale);
}

}  // namespace

void BuildAuctionScene() {
  Object& screen = BuildTradeRoom("auction_room", "auctioneer");
  Director& director = *Object::Create("Auction").Add<Director>();
  const auto board = TradeBoard(screen, 898);
  const auto tabs = Tabs(board, "Tabs", {{"auction", 60}, {"auction", 61}, {"auction", 62}}, TopStrip(92, 24, 30));
  director.SearchTog = tabs[0];
  director.BidTog = tabs[1];
  director.SellTog = tabs[2];
  AddSearchPage(director, Group(board, "SearchPage", Fill({30, 28, 30, 138})));
  AddResultPage(director, Group(board, "SearchResult", Fill({26, 24, 26, 128})));
  director.DetailPopup = BuildAuctionDetailPopup(screen);
  director.DetailPopup->game_director = &director;
}

Ref<BidItemController> BuildBidItem(Object& list) {
  const auto card = Card(list, "Lot", Size(304, 590));
  const auto item = card->object().Add<BidItemController>();
  item->button = Tappable(card);
  item->kind_image = PigletStand(card, TopStrip(230, 14, 14), 220);
  item->male_icon = Icon(card, "theme/male", TopLeft(20, -20, 60, 60))->object();
  item->female_icon = Icon(card, "theme/female", TopLeft(20, -20, 60, 60))->object();
  item->leading_mark = Named("Leading", PlateOf(Tag(card, {"auction", 45}, TopRight(-18, -18, 170, 52), kGo)));
  item->Stars = Stars(card, Top(0, -218, 230, 46));
  item->color_text = LeftLabel(card, "", TopLeft(24, -272, 126, 46), 34);
  item->weight_text = RightLabel(card, "", TopRight(-24, -272, 128, 46), 34);
  item->weight_text->wrap = false;  // a weight may run to several decimals: it shrinks onto one line
  item->food_type_text = LeftLabel(card, "", TopStrip(44, 318, 24), kSmallText, kQuiet);
  LeftLabel(card, {"auction", 66}, TopLeft(24, -366, 130, 44), kSmallText, kQuiet);
  item->remain_text = RightLabel(card, "", TopRight(-24, -366, 124, 44), 34);
  const auto purse = Well(card, "Purse", BottomStrip(146, 22, 14), Rgb(0xffeeb0));
  LeftLabel(purse, {"auction", 67}, TopLeft(16, -12, 150, 46), kSmallText, kQuiet);
  item->bid_count = IconValue(purse, "trade/gavel", TopRight(-8, -12, 96, 44));
  item->point_text = Price(purse, BottomStrip(62, 14, 16));
  item->point_text->font_size = 50;
  return item;
}

Ref<DetailPopupController> BuildAuctionDetailPopup(Object& parent) {
  const auto popup = Popup<Detail>(
      parent, {.name = "LotPopup", .size = {1440, 880}, .title = {"auction", 1012}, .close = &Detail::ClosePopup});
  Hidden(popup.root);
  popup->close_button = popup.close->object();
  popup->KindImage = PigletStand(popup.body, TopLeft(0, 0, 470, 410), 380);
  popup->MaleIcon = Icon(popup.body, "theme/male", TopLeft(16, -16, 84, 84))->object();
  popup->FemaleIcon = Icon(popup.body, "theme/female", TopLeft(16, -16, 84, 84))->object();
  popup->PigColor = Tag(popup.body, "", TopLeft(274, -18, 180, 58), kGo);
  popup->Stars = Stars(popup.body, TopLeft(65, -414, 340, 66));
  popup->ExhibitorName = Named("Seller", Label(popup.body, "", TopLeft(0, -484, 470, 54), {.size = 34}));

  Object& rows = Column(popup.body, TopRight(0, 0, 836, 542), {.gap = 10});
  popup->WeightText = ValueRow(rows, {"auction", 20});
  popup->LikeFood = ValueRow(rows, {"auction", 15});
  popup->Hoboku = ValueRow(rows, {"auction", 26});
  popup->RemainText = ValueRow(rows, {"auction", 18});
  popup->BidderName = Named("Bidder", ValueRow(rows, {"auction", 27}));
  popup->HighestPrice = Named("TopBid", ValueRow(rows, {"auction", 30}));
  popup->ExhibitorName->rich = popup->BidderName->rich = false;
  AddActions(*popup.behaviour, Well(popup.body, "Desk", BottomStrip(180), Rgb(0xffeeb0)));
  return popup;
}

}  // namespace marl
