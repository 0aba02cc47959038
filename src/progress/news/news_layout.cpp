/*
 * Builds the newspaper's objects, hidden, and hands the parts that change later to the components
 * that fill them. BuildNewspaper makes the root, the backing sheets and the page curl, then puts
 * the front page and one ranking sheet into the curl's `now` holder and a second ranking sheet
 * into `next`. The curl has to exist first, because its holders are the sheets' parents. Changing
 * texts start empty: SetPage and SetPageData write them, so a field left unassigned here fails
 * only when its page is printed.
 */
#include "progress/news/news_flipbooks.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

constexpr Vec2 kSheetSize{1600, 900};
constexpr Color kNewsprint = Rgb(0xf7f1e1), kShade = Rgb(0xebe2cb), kPrint = Rgb(0x46382f), kFaint = Rgb(0x8b7a68);

// The paper lets touches through to what turns it.
Ref<Box> Patch(Node parent, const BoxStyle& style, const Placement& place = Fill()) {
  const auto box = Shape(parent, "Patch", style, place);
  box->takes_taps = false;
  return box;
}

void Rule(Node parent, float from_top, float weight = 3) {
  Patch(parent, {.fill = kPrint}, TopStrip(weight, from_top));
}

Ref<Text> Print(Node parent, Words words, const Placement& place, float size, Vec2 align = anchor::kCenter,
                Color color = kPrint) {
  return Label(parent, std::move(words), place, {size, color, align});
}

// Gives the print areas of the left and the right page.
std::array<Object*, 2> BuildSheet(NewsSheet& sheet) {
  Patch(sheet, {.fill = kNewsprint, .radius = 10, .border = kLine, .border_color = kOutline});
  // Shorter than the sheet by the border's width at top and bottom, so the fold stays within the
  // outline.
  Picture(sheet, "progress/fold", Center(0, 0, 150, kSheetSize.y - 2 * kLine));
  // Two areas of 720, each 40 in from its side, leave 1600 - 2 * 760 = 80 for the fold. With 26
  // off the top and bottom, a page is 848 high, and the offsets below are measured within that.
  const std::array pages{&Group(sheet, "Left", LeftStrip(720, 40, 26)),
                         &Group(sheet, "Right", RightStrip(720, 40, 26))};
  Print(*pages[0], {"news", 1001}, TopLeft(0, 0, 420, 44), kSmallText, anchor::kLeft, kFaint);
  sheet.date_text = Named("Date", Print(*pages[0], "", TopRight(0, 0, 290, 44), kSmallText, anchor::kRight, kFaint));
  sheet.target_date_text = Print(*pages[1], "", TopStrip(44), kSmallText, anchor::kRight, kFaint);
  for (Object* page : pages) Rule(*page, 48);
  return pages;
}

// The whole slot is the button, as a Patch takes no taps. The picture is a sibling of the poster,
// not its child, so that either can be shown without the other; it starts without a sprite.
NewsFirstPageSetting::AdSlot BuildAdSlot(Object& page, std::string name, float from_top, Tone tone, Art icon,
                                         int text_key, const Handler& handler) {
  Object& slot = Group(page, std::move(name), TopStrip(300, from_top));
  const auto poster = Patch(slot, {.fill = tone.face, .radius = 18, .border = kLine, .border_color = kOutline});
  Picture(poster, "progress/confetti", Fill(10))->color.a = 0.5f;
  Icon(poster, std::move(icon), Left(36, 0, 210, 210));
  Caption(poster, {"news", text_key}, Fill({270, 30, 30, 30}), 50, tone.edge);
  return {Tappable(slot, handler), Icon(slot, {}), poster->object()};
}

Ref<NewsFirstPageSetting> BuildFrontPage(Object& holder, Ref<NewsFlipbooks> paper) {
  const auto front = Group(holder, "FrontPage").Add<NewsFirstPageSetting>();
  const auto [left, right] = BuildSheet(*front);
  Icon(*left, "progress/duck", TopLeft(0, -62, 160, 160));
  Print(*left, {"news", 1001}, Fill({170, 626, 0, 60}), 76);
  Rule(*left, 228, 8);
  Rule(*left, 242);
  Print(*left, {"news", 1}, TopStrip(74, 254), 50);

  // `setting` has two uses: it names the text object, and it is the key under which SetPage looks
  // the number up in the store. It must match the stored setting exactly.
  struct Figure {
    const char *setting, *icon;
    int title_key;
    Words unit;
  };
  const Figure figures[] = {{"ownerSum", "common/farm", 9, {"news", 4}},
                            {"shipmentSum", "common/truck1", 10, {"news", 2}},
                            {"diffshipment", "common/book", 11, {"news", 2}},
                            {"pairSum", "common/square", 12, {"news", 2}},
                            {"auctionMax", "common/auction", 13, "pt"}};
  // From 338 down the table has 848 - 338 = 510, and five rows of 95 with four gaps of 8 take 507.
  // A sixth figure needs lower rows.
  Object& table = Column(*left, Fill({0, 0, 0, 338}), {.gap = 8});
  for (const Figure& figure : figures) {
    const auto row = Patch(table, {.fill = kShade, .radius = 12}, Height(95));
    Icon(row, figure.icon, Left(10, 0, 78, 78));
    Print(row, {"news", figure.title_key}, Fill({102, 6, 310, 6}), 32, anchor::kLeft);
    front->figures[figure.setting] =
        Named(figure.setting, Print(row, "", Right(-112, 0, 190, 80), kLargeText, anchor::kRight));
    Print(row, figure.unit, Right(-6, -4, 102, 60), kSmallText, anchor::kLeft, kFaint);
  }

  Print(*right, {"news", 14}, TopStrip(80, 70), kLargeText);
  Rule(*right, 162);
  // The number passed to OpenAd is the slot's index in `ads`, so the order here and the two
  // handlers must change together.
  front->ads = {BuildAdSlot(*right, "Btn_UpperAd", 196, kInfo, "common/shop", 1002, [paper] { paper->OpenAd(0); }),
                BuildAdSlot(*right, "Btn_LowerAd", 526, kGo, "common/book", 1003, [paper] { paper->OpenAd(1); })};
  return front;
}

// A line holds two looks in the same place, `normal` and `kiri`, and the printing code shows one
// of them. The value belongs to the normal look alone.
NewsRankingTextGroup BuildLine(Object& page, int index) {
  // The tenth line starts at 178 + 57 * 9 = 691 and ends at 747, just above the rule at 752.
  const Placement place = TopStrip(56, 178 + 57 * index);
  // The stripe hangs from the page, not from the line's root, so it stays when an unused line is
  // hidden.
  Patch(page, {.fill = index % 2 ? kNewsprint : kShade, .radius = 8}, place);
  NewsRankingTextGroup line{.root = Group(page, "Line", place)};
  line.normal = Group(line.root, "Normal");
  line.medal = Patch(line.normal, {.radius = 24}, Left(8, 0, 104, 46));
  line.no_text = Print(line.medal, "", Fill(), 32);
  line.name_text = Print(line.normal, "", Fill({130, 2, 220, 2}), 32, anchor::kLeft);
  line.value_text = Print(line.normal, "", RightStrip(200, 16, 2), 32, anchor::kRight);
  line.kiri = Group(line.root, "Kiri");
  line.kiri_no_text = Print(line.kiri, "", LeftStrip(330, 16, 2), 32, anchor::kLeft);
  line.kiri_name_text = Print(line.kiri, "", RightStrip(344, 16, 2), 32, anchor::kLeft);
  // These two show owners' names, so markup typed into a name is printed as it stands.
  line.name_text->rich = line.kiri_name_text->rich = false;
  return line;
}

Ref<NewsNextPageSetting> BuildRankingSheet(Object& holder) {
  const auto sheet = Group(holder, "Rankings").Add<NewsNextPageSetting>();
  sheet->ink = kPrint;
  // The length of this list also decides how many ranks get a medal.
  sheet->medal_colors = {Rgb(0xffd95c), Rgb(0xd5dbe3), Rgb(0xe9b585)};
  const auto pages = BuildSheet(*sheet);
  // Both pictures take the same place on the left page and start hidden; SetPageData shows at most
  // one of them.
  const Placement badge = TopLeft(0, -58, 104, 104);
  sheet->RankImage = Hidden(Icon(*pages[0], {}, badge));
  sheet->LegendTitleImage = Hidden(Icon(*pages[0], "progress/legend", badge));
  for (size_t i = 0; i < pages.size(); ++i) {
    NewsNextPageSetting::Side& side = sheet->sides[i];
    side.title_text = Named("Title", Print(*pages[i], "", TopRight(0, -62, 600, 96), 52, anchor::kLeft));
    Rule(*pages[i], 166, 6);
    for (int line = 0; line < NewsNextPageSetting::kSlots; ++line) side.rows[line] = BuildLine(*pages[i], line);
    Rule(*pages[i], 752);
    side.comment_text = Print(*pages[i], "", BottomStrip(86), kSmallText, anchor::kCenter, kFaint);
  }
  return sheet;
}

}  // namespace

Ref<NewsFlipbooks> BuildNewspaper(Object& canvas) {
  Object& root = Hidden(Group(canvas, "Newspaper", Center(0, -24, kSheetSize.x, kSheetSize.y)));
  const auto paper = root.Add<NewsFlipbooks>();
  NewsFlipbooks::Instance = paper;
  // Tilted a little either way, so that their edges look out from under the paper like further
  // sheets.
  for (const float tilt : {1.1f, -0.7f}) {
    Patch(root, {.fill = kShade, .radius = 10, .border = kLine, .border_color = kOutline, .shadow = 12})
        ->object()
        .SetLocalEuler({0, 0, tilt});
  }
  // The textures have the sheet's proportions: 1024 / 576 and 1600 / 900 are both 16 / 9, so a
  // turning page isn't stretched.
  paper->curl = AddPageCurl(Group(root, "Sheets"), {1024, 576});
  paper->front_page = BuildFrontPage(*paper->curl->now, paper);
  paper->now_page = BuildRankingSheet(*paper->curl->now);
  paper->next_page = BuildRankingSheet(*paper->curl->next);
  // The buttons hang from the root and not from a sheet, so they stay put when the curl moves its
  // spread away.
  paper->NewspaperLeftBut = RoundButton(root, "Btn_PreviousPage", kMain, "theme/arrow_left", Left(-134, 0, 120, 120));
  paper->NewspaperRightBut = RoundButton(root, "Btn_NextPage", kMain, "theme/arrow_right", Right(134, 0, 120, 120));
  paper->NewspaperCloseBut = Hidden(CloseButton(root, {}, TopRight(84, 52, 104, 104)));
  return paper;
}

}  // namespace marl
