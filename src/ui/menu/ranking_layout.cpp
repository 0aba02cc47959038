/*
 * Builds the ranking menu as three panels under one RankingPage: a choice of five tiles, a table
 * that the five rankings share, and a grid of pig kinds. The builders leave the texts empty and
 * store references in the component's fields, which the page code fills later. The tiles lead to
 * Choose, and both sub-pages lead back through Return. The two row builders run again for each
 * entry whenever a list is refilled.
 */
#include "ui/menu/menu_layout.h"
#include "ui/menu/ranking_page.h"

namespace marl {

using namespace theme;

Ref<RankingUIComponent> BuildRankingRow(Object& list, int rank, bool is_own) {
  const auto card = Card(list, is_own ? "OwnRow" : "RankingRow", Height(104), is_own ? Rgb(0xffe9e6) : kWhite);
  Tappable(card)->pressed_scale = 0.98f;
  const auto row = card->object().Add<RankingUIComponent>();
  const Color ink = is_own ? kAlert : kInk;

  constexpr Color kMetals[] = {kGold, Rgb(0xcfd8e0), Rgb(0xe8a670)};
  // The range check also guards the index: rank 1 takes kMetals[0] and rank 3 takes kMetals[2],
  // while rank 4, or a rank of 0, gets no crown.
  if (rank >= 1 && rank <= 3) Icon(card, "menu/crown", Left(18, 4, 80, 80))->color = kMetals[rank - 1];
  row->Ranking = RightLabel(card, "", Left(96, 2, 104, 76), 48, ink);
  row->Quantifier = LeftLabel(card, "", Left(202, -3, 70, 56), kSmallText, ink);
  row->Name = LeftLabel(card, "", Fill({310, 12, 520, 8}), 44, ink);
  // An owner's name is shown as written, so that markup in it is not interpreted.
  row->Name->rich = false;
  row->Value = RightLabel(card, "", Right(-140, 2, 360, 76), 44, ink);
  row->ValueLast = LeftLabel(card, "", Right(-16, -2, 114, 56), kSmallText, is_own ? ink : kQuiet);
  return row;
}

Ref<ShipmentKindRankPigItemController> BuildKindRow(Object& list) {
  const auto card = Card(list, "Kind", Fill());
  Tappable(card);
  const auto row = card->object().Add<ShipmentKindRankPigItemController>();
  row->kind_image = Icon(card, {}, Top(0, -6, 170, 170));
  row->kind_text = Label(card, "", BottomStrip(76, 14, 12), {.size = kSmallText});
  return row;
}

Object& BuildRankingPage(Object& parent) {
  using enum RankingDataManager::Type;
  const auto page = Group(parent, "RankingPage").Add<RankingPage>();

  const PopupFrame choice = MenuPage(page, "RankingChoose", {"common", 131}, kTilePageSize);
  page->RankingChoose = choice.root;
  // The click handler outlives this function, so it holds its own copies of page and type. The
  // outer lambda can capture by reference because it is used only here.
  const auto tile = [&](const char* name, const char* icon, int key, RankingPage::Type type) {
    Sounding(MenuTile(choice, name, icon, {"common", key}, [page, type] { page->Choose(type); }));
  };
  tile("Btn_OwnerRank", "menu/trophy", 128, OWNER);
  tile("Btn_ShippingRank", "common/truck1", 127, SHIPPING);
  tile("Btn_KindRank", "menu/scales", 129, KIND);
  tile("Btn_AuctionRank", "common/auction", 126, AUCTION);
  tile("Btn_PairRank", "theme/heart", 130, PAIR);

  const PopupFrame table = MenuSubPage(page, "RankingList", "", &RankingPage::Return);
  page->RankingList = table.root;
  page->RankingTitleText = table.title;
  page->RankingSubTitleText = Named("SubTitle", LeftLabel(table.body, "", TopLeft(24, 14, 900, 90), kLargeText));
  page->ChangeRankingModeBut = Sounding(WithIcon(
      GoButton(table.body, "Btn_Mode", {"common", 1043}, TopRight(0, 16, 420, 96), &RankingPage::ChangeRankingMode),
      "theme/refresh"));
  // The inset of 96 leaves a strip for the sub-title and the mode button.
  page->ranking_view = ScrollList(table.body, "Rows", Fill({0, 0, 0, 96}), 10);
  page->NotAuctionExTextAtRanking = EmptyListNote(table.body, {"common", 156});

  const PopupFrame kinds = MenuSubPage(page, "KindList", {"common", 5}, &RankingPage::Return);
  page->ShipKindRankList = kinds.root;
  page->ShipKindRank_ScView = ScrollGrid(kinds.body, "Kinds", {254, 256}, Fill(), 16);
  page->NotShipmentTextAtRanking = EmptyListNote(kinds.body, {"common", 153});
  return page->object();
}

}  // namespace marl
