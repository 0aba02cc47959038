/*
 * Builds the pig book's scene in code and wires it to BookUIManager. BuildBookScene lays out the
 * desk, cover and page curl, and makes two like spreads, one for the page that is open and one for
 * the page being turned to. BuildShelves adds two sets of bookmarks, one for ordinary and one for
 * event books, and gives the manager a show_chosen function that recolours the cover and slides
 * the tabs. Sizes and positions are fixed here; the content is filled in later through the
 * references stored in the spreads and the manager.
 */
#include "engine/input/gestures.h"
#include "progress/book/book_ui.h"
#include "progress/book/book_ui_manager.h"
#include "progress/book/pig_card.h"
#include "ui/kit/camera_crop.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

constexpr Vec2 kSpreadSize{1472, 828}, kCellSize{210, 334};
constexpr Color kPaper = Rgb(0xfffaec), kPaperEdge = Rgb(0xdcc59b);
constexpr float kTabStep = 106, kTabOut = 34;

struct Binding {
  const char* tab_name;
  int caption_key;
  Tone tone;
};
constexpr Tone kTeal{Rgb(0x5cc9b4), Rgb(0x2f9180)}, kNight{Rgb(0x7d8ce0), Rgb(0x4f5bab)};
// By book, from 1.
constexpr Binding kBindings[] = {{"Btn_Book1", 25, kGo},         {"Btn_Book2", 26, kMain},
                                 {"Btn_Book3", 27, kTeal},       {"Btn_Book4", 28, kInfo},
                                 {"Btn_Book5", 29, kPink},       {"Btn_Book6", 30, kPurple},
                                 {"Btn_All", 1003, kNight},      {"Btn_Legends", 1004, kYellow},
                                 {"Btn_Monthly", 1005, kDanger}, {"Btn_Others", 1006, kTeal}};

// Places a frame in a grid of three columns and two rows. The index may run over the whole spread,
// because the row wraps after six: 7 lands in the middle of the top row at x 0, y -32, and 11 at
// the right of the bottom row at x 224, y -384.
Ref<Box> Frame(Object& page, std::string name, int index) {
  const int column = index % 3, row = index / 3 % 2;
  return Shape(page, std::move(name), {.fill = Rgb(0xf5ead0), .radius = 20, .border = 3, .border_color = kEmpty},
               Top((column - 1) * (kCellSize.x + 14), -32 - row * (kCellSize.y + 18), kCellSize.x, kCellSize.y));
}

// An empty frame, over which a photograph is pasted once the kind has been shipped.
BookSpread::Cell BuildCell(Object& page, int index) {
  constexpr Color kBackgrounds[] = {Rgb(0xcfeaf7), Rgb(0xdcf0c0), Rgb(0xffe9ae), Rgb(0xe9dcf7), Rgb(0xffe0cf)};
  const auto slot = Frame(page, fmt::format("Cell{}", index), index);
  BookSpread::Cell cell{.root = slot->object()};
  // The photograph fills the whole slot, so switching this one object on covers the empty frame.
  // The number, icon, name and stars are children of the slot, not of the photograph, and stay
  // visible either way.
  const auto photo = Card(slot, "Photo", Fill());
  photo->style.radius = 20;
  // The five colours repeat through the spread, so cell 7 takes the third one.
  Shape(photo, "Background", {.fill = kBackgrounds[index % 5], .radius = 14}, TopStrip(216, 11, 11));
  Shape(photo, "Ground", {.fill = WithAlpha(kOutline, 0.12f), .radius = 14}, Top(0, -186, 140, 26));
  cell.photo = photo->object();
  cell.number_text = LeftLabel(slot, "", TopStrip(34, 13, 20), 26, kQuiet);
  cell.icon = Icon(slot, {}, Top(0, -38, 186, 186));
  cell.name_text = Named("Name", Label(slot, "", BottomStrip(58, 48, 10), {.size = kSmallText}));
  cell.stars = BuildStarLevel(slot->object(), BottomStrip(33, 15));
  cell.new_mark = Group(slot, "NewMark", TopRight(10, 14, 104, 46));
  cell.new_flash = PlateOf(Tag(cell.new_mark, {"book", 1000}, Fill()));
  return cell;
}

Ref<BookSpread> BuildSpread(Object& holder) {
  const auto spread = holder.Add<BookSpread>();
  Shape(holder, "Paper", {.fill = kPaper, .radius = 20, .border = 4, .border_color = kOutline});
  Picture(holder, "progress/fold", Size(130, kSpreadSize.y - 8));
  for (const int side : {0, 1}) {
    Object& page =
        Group(holder, side == 0 ? "LeftPage" : "RightPage", Center((side - 0.5f) * 742, 0, 720, kSpreadSize.y));
    BookSpread::Page& parts = spread->pages[side];
    // The room frames are made before the cells and at the same places, so a cell that is shown
    // covers its frame and a hidden one uncovers it.
    parts.room = Group(page, "Room");
    for (int i = 0; i < kKindsPerPage; ++i) {
      Icon(Frame(*parts.room, "Frame", i), "theme/motif_snout", Size(110, 110))->color = kEmpty;
    }
    // Cells are numbered through both pages, 0 to 5 on the left and 6 to 11 on the right, which is
    // how BookSpread::Show and the tap handlers address them.
    for (int i = side * kKindsPerPage; i < (side + 1) * kKindsPerPage; ++i) spread->cells[i] = BuildCell(page, i);

    parts.empty = Group(page, "Empty");
    Icon(parts.empty, "progress/doodle", Center(0, 90, 420, 336));
    parts.empty_text = Label(parts.empty, "", Center(0, -190, 580, 200), {.size = 40, .color = kQuiet});
    parts.number_text =
        Named("PageNumber", Label(page, "", Bottom(side ? -290 : 290, 28, 70, 50), {.size = 32, .color = kQuiet}));
    const auto prize = Shape(page, "PagePrize", {.fill = kRow, .radius = 36}, Bottom(0, 20, 240, 72));
    parts.prize = prize->object();
    Icon(prize, "icons/icon_item17", Left(18, 0, 84, 84));
    parts.prize_text = Label(prize, "", Fill({104, 4, 26, 4}), {.size = 40});
    parts.prize_stamp = Named("PageStamp", Icon(prize, "progress/stamp", Right(66, 2, 92, 92)))->object();
  }
  return spread;
}

// A bookmark that sticks out from under the cover.
Ref<Button> Bookmark(Object& shelf, Ref<BookUIManager> book, int opens, const Binding& binding, int place) {
  const auto tab =
      TextButton(shelf, binding.tab_name, binding.tone, {"book", binding.caption_key},
                 TopLeft(kTabOut, -kTabStep * place, 310, 96), [book, opens] { book->OnTabPressed(opens); });
  RectOf(CaptionOf(tab)).Place(Fill({16, 14, 96, 4}));
  CaptionOf(tab)->font_size = 36;
  const auto slide = tab->object().Add<BookUI>();
  slide->Target = tab->object();
  // Taken from the tab as placed, so this has to follow its creation. Opening moves the tab
  // kTabOut to the left of that spot, and closing brings it back.
  slide->start_pos = RectOf(tab).AnchoredPosition().x;
  slide->end_pos = slide->start_pos - kTabOut;
  slide->duraction = 0.15f;
  return tab;
}

void BuildShelves(Object& desk, Ref<BookUIManager> book, Ref<Box> cover) {
  const Placement place = TopLeft(-256, -8, 340, 7 * kTabStep);
  book->NormalRectBar = Group(desk, "Books", place);
  book->EventRectBar = Hidden(Group(desk, "EventBooks", place));
  // The cover and leaves already exist when the shelves are made. Moving the shelves to the front
  // of the sibling order has them drawn first, and so behind the book.
  for (const Ref<Object>& shelf : {book->NormalRectBar, book->EventRectBar}) shelf->SetAsFirstSibling();

  std::vector<Ref<Button>> tabs;
  for (int no = 1; no <= book_no::kOthers; ++no) {
    const bool is_event = no > book_no::kLastOrdinary;
    // Tabs are added in book order, so tabs[i] belongs to book i + 1, and show_chosen and the
    // marks below depend on that. Each shelf counts its places from 0.
    tabs.push_back(Bookmark(is_event ? *book->EventRectBar : *book->NormalRectBar, book, no, kBindings[no - 1],
                            is_event ? no - book_no::kAllEvents : no - 1));
  }
  // The two bookmarks that lead from one shelf to the other stay out of tabs, so show_chosen does
  // not slide them. Both sit at place 6, the last of the seven that the shelf's height allows for.
  const auto to_events = Bookmark(*book->NormalRectBar, book, book_no::kAllEvents, {"Btn_EventBooks", 1002, kNight}, 6);
  Bookmark(*book->EventRectBar, book, 1, {"Btn_Books", 1007, kCancel}, 6);
  for (int i = 0; i < book_no::kAllEvents; ++i) {
    book->BookHaveNoCheck[i] =
        Named("NewMark", PlateOf(Tag(i < book_no::kLastOrdinary ? tabs[i] : to_events, "!", TopLeft(-14, 10, 48, 48))));
  }

  // Captures by value, because the function is kept by the manager and runs after these locals are
  // gone. The chosen book counts from 1 and must have an entry in kBindings.
  book->show_chosen = [=](int chosen) {
    cover->style.fill = kBindings[chosen - 1].tone.face;
    cover->style.edge_color = kBindings[chosen - 1].tone.edge;
    for (int i = 0; i < std::ssize(tabs); ++i) {
      // Interaction only toggles, so it is called just for tabs whose state differs from the
      // wanted one. Choosing the same book twice therefore moves nothing.
      if (const auto slide = tabs[i]->Get<BookUI>(); slide->open != (i + 1 == chosen)) slide->Interaction();
    }
  };
}

}  // namespace

void BuildBookScene() {
  Camera::CreateMain({0, 0, -10}, Vec3(0))->object().Add<CameraCrop>();
  Object& canvas = ScreenCanvas();
  Backdrop(canvas, kWood);

  Object& desk = Group(canvas, "Book", Center(136, -64, kSpreadSize.x + 96, kSpreadSize.y + 72));
  const auto book = desk.Add<BookUIManager>();
  const auto cover = Panel(desk, "Cover", Fill());
  cover->style.edge = 10;
  // The wider layer comes first, so that the narrower one leaves its rim visible. Height and
  // offset change together to keep all top edges level at 422: the heights are about 842.7 and
  // 835.3, centred at 0.7 and 4.3. The leaves thus show only at the sides and the bottom.
  for (const float spare : {22.f, 11.f}) {
    Shape(desk, "Leaves",
          {.fill = Rgb(0xf3e6c6), .radius = 20, .border = 3, .border_color = spare > 20 ? kOutline : kPaperEdge},
          Center(0, 8 - spare / 3, kSpreadSize.x + 2 * spare, kSpreadSize.y + spare * 2 / 3));
  }
  BuildShelves(desk, book, cover);

  book->curl = AddPageCurl(Group(desk, "Pages", Center(0, 8, kSpreadSize.x, kSpreadSize.y)), {1024, 576});
  book->now_spread = BuildSpread(*book->curl->now);
  book->next_spread = BuildSpread(*book->curl->next);
  // Only the current spread reacts to touch; the next one is there to be seen during a turn. Each
  // handler keeps its own copy of i, the position within the spread.
  for (int i = 0; i < kKindsPerSpread; ++i) {
    Object& cell = *book->now_spread->cells[i].root;
    cell.Add<TapGesture>()->tapped.Add(book, [book, i] { book->CellTapped(i); });
    // The page's own drag turns the paper; the cell's only watches, to know that it was dragged.
    const auto drag = cell.Add<DragGesture>();
    drag->shares_pointers = true;
    drag->began.Add(book, [book, i] { book->CellDragged(i); });
    cell.Add<ReleaseGesture>()->released.Add(book, [book, i] { book->CellReleased(i); });
  }

  book->LeftFlipBut = RoundButton(desk, "Btn_PreviousPage", kMain, "theme/arrow_left", BottomLeft(64, 14, 112, 112));
  book->RightFlipBut = RoundButton(desk, "Btn_NextPage", kMain, "theme/arrow_right", BottomRight(-64, 14, 112, 112));
  book->LeftTrigger = book->LeftFlipBut->object().Add<PointerTrigger>();
  book->RightTrigger = book->RightFlipBut->object().Add<PointerTrigger>();
  book->animation_curve = {{0.45f, 0.35f}, {2, 0.15f}};
  // Made last and on the canvas rather than the desk, so the card lies over the whole book.
  book->card = BuildPigCard(canvas);
}

}  // namespace marl
