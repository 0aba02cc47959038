// The square's buttons and popups.
#include "datastore/numbers.h"
#include "pigs/pig_stage_layout.h"
#include "square/birth_show.h"
#include "square/screens/main_ui_manager.h"
#include "square/screens/mini_info.h"
#include "square/screens/pair_manager.h"
#include "square/square_layout.h"
#include "square/tutorial_animation.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using namespace theme;
using Screens = Square_MainUIManager;
using Register = Square_PairManager;
using View = Square_PigView;

// Plates are kPowder behind males and kBlush behind females and waiting piglets, whatever the
// piglet's sex. kRose colours kinds and headings.
constexpr Color kBlush = Rgb(0xffdfe6), kPowder = Rgb(0xd3ecfa), kRose = Rgb(0xd9486e);
// Fits what KindCard puts in it: the portrait down to 262, the kind from 266 to 314, and the stars
// from 322 to 366.
constexpr Vec2 kKindCell{290, 384};

Words Land(int key) { return {"land", key}; }
const Words kOk = Land(1004), kBack = Land(1005), kWeight = Land(1007), kOwner = Land(35);

// The frame is the base so that AddDialog's callers can use body and close directly, next to the
// popup that opens and closes it.
struct Dialog : PopupFrame {
  Ref<Square_Popup> popup;
};

// Builds a popup that starts hidden. The component sits on the holder, which also carries the
// dimmer, so both appear and vanish together with the frame.
Dialog AddDialog(Object& canvas, const PopupPlan& plan) {
  Object& holder = Hidden(Group(canvas, plan.name + "Layer"));
  const auto popup = holder.Add<Square_Popup>();
  // Added before the frame, so that it lies behind it.
  Dimmer(holder);
  const PopupFrame frame = Popup(holder, plan);
  popup->panel = frame.root;
  // This is the group whose interactable the register turns off while a request runs, which blocks
  // the frame's buttons and switches.
  popup->fade = frame.root.Add<FadeGroup>();
  return {frame, popup};
}

// For texts that hold what a player typed.
Ref<Text> Plain(std::string name, Ref<Text> text) {
  // With rich text on, a name that contains tags would be read as markup instead of being shown as
  // typed.
  text->rich = false;
  return Named(std::move(name), std::move(text));
}

void AddStars(View& view, Node parent, const Placement& place) { view.stars = Stars(parent, place)->stars; }

// A pig on a round plate, with the sign of its sex.
void AddPortrait(View& view, Node parent, const Placement& place, float sign_size, Color fill = kBlush) {
  // The radius is more than half the side of the largest plate, 340, so one value rounds every
  // size. Icon and sign are both children of the plate; FillRentals relies on this when it hides
  // the icon's parent.
  const auto plate = Shape(parent, "Portrait", {.fill = fill, .radius = 400}, place);
  view.icon = Named("Img_PigIcon", Icon(plate, {}, Fill(4)));
  // Added after the icon, so that the sign lies over the picture.
  view.sex = Icon(plate, {}, BottomRight(6, -2, sign_size, sign_size));
}

// Portrait and stars on the left; returns the column on the right, with the kind at its top.
Object& AddSheet(View& view, Node parent, std::string name, Color fill = kBlush, const Placement& place = Fill()) {
  // Writes into the caller's view and fills root, portrait, stars and kind. The other fields stay
  // unset until the caller adds rows to the returned column, where they stack in the order of the
  // calls.
  view.root = Group(parent, std::move(name), place);
  AddPortrait(view, view.root, TopLeft(10, 0, 340, 340), 92, fill);
  AddStars(view, view.root, TopLeft(30, -352, 300, 56));
  // The portrait ends at 350, which leaves a gap of 50 before the column.
  Object& rows = Column(view.root, Fill({400, 0, 0, 0}), {.gap = 14});
  view.kind = Named("Text_PigKind", Label(rows, "", Height(70), {.size = kLargeText, .color = kRose}));
  return rows;
}

// Portrait above kind above stars.
void AddStanding(View& view, Node parent, float size, Color fill) {
  // The sign grows with the portrait: 70 for a size of 250. The stars are left to the callers, and
  // the parents in the mating popup go without them.
  AddPortrait(view, parent, Top(0, -12, size, size), size * 0.28f, fill);
  view.kind = Named("Text_PigKind", Label(parent, "", TopStrip(48, size + 16, 10), {.size = 34}));
}

void AddEmptyNote(Square_UIPool& pool, Node page, Words words) {
  // The note is kept in the pool, apart from the rows. Its height of 330 holds the picture of 220
  // and the words of 100.
  pool.empty_note = Group(page, "Empty", Size(900, 330));
  Icon(pool.empty_note, "square/cradle", Top(0, 0, 220, 220));
  Label(pool.empty_note, std::move(words), BottomStrip(100), {.color = kQuiet});
}

Handler RowTap(Action action) {
  // Holds a copy of the action, as the tap comes long after the row's builder has returned.
  return [action] {
    PlaySound("click");
    action();
  };
}

// ---- A pig's information

View KindCard(Node list, std::string name, Color fill) {
  // The root must be set first, since the portrait, the kind and the stars are all placed in it.
  View view{.root = Card(list, std::move(name), Size(kKindCell.x, kKindCell.y))->object()};
  AddStanding(view, view.root, 250, fill);
  AddStars(view, view.root, Bottom(0, 18, 220, 44));
  return view;
}

Object& AddKindPage(Object& body, std::string name, Words title, Square_UIPool& pool) {
  Object& page = Group(body, std::move(name));
  Label(page, std::move(title), TopStrip(60), {.color = kRose});
  // build_row reads scrollContent each time it makes a card, so it has to be set before the pool
  // builds its first row.
  pool.scrollContent = ScrollRow(page, "Kinds", Fill({0, 50, 0, 90}));
  AddEmptyNote(pool, page, Land(1012));
  return page;
}

void AddInfoPopup(Object& canvas, Ref<Screens> screens) {
  // The four pages below share this popup's body and cover the same area, so showing one of them
  // takes hiding the others.
  const Dialog info = AddDialog(
      canvas,
      {.name = "PigInfo", .size = {1260, 720}, .title = Land(1006), .close = Handler(screens, &Screens::CloseInfo)});
  screens->PopUpInfo = info.popup;

  // A reference, so that the sheet fills the view that the screens keep; a copy would be lost on
  // return.
  View& main = screens->InfoMainView;
  Object& rows = AddSheet(main, info.body, "InfoMainView_Group");
  // Added after the portrait, so that it lies over the plate's upper left corner.
  screens->PillImage = Named("Pill", Icon(main.root, {}, TopLeft(-6, 10, 110, 110)));
  main.name = Plain("PigName", ValueRow(rows, Land(1008)));
  main.weight = Named("Weight", ValueRow(rows, kWeight));
  main.time = Named("StayTime", ValueRow(rows, Land(1009)));
  // This button, the states and the birth time all sit at the bottom of the sheet and overlap, so
  // they are alternatives and not meant to be seen together.
  screens->InfoFunctionBtn = WithIcon(TextButton(main.root, "Btn_Function", kPink, "", Bottom(0, 0, 620, kButtonHeight),
                                                 {screens, &Screens::ShowPartnerKinds}),
                                      "theme/heart");
  screens->InfoFunctionText = CaptionOf(screens->InfoFunctionBtn);
  const auto states = Well(main.root, "States", BottomStrip(kButtonHeight), kBlush);
  for (const float x : {-500, 500}) Icon(states, "theme/heart", Center(x, 0, 72, 72));
  // The side margins of 130 keep the text clear of the hearts.
  main.status = Named("PairStates", Label(states, "", Fill({130, 10}), {.size = 42}));
  const auto born = Well(main.root, "Born_Group", BottomStrip(136, -8), kBlush);
  screens->Born_Group = born->object();
  Icon(born, "square/cradle", Left(20, 0, 110, 110));
  // The right margin of 470 leaves room for the advertisement button, which takes 440 and stands
  // 16 from the edge.
  screens->PopInfoBornTimeText = Named("BornTime", Label(born, "", Fill({140, 10, 470, 10}), {.size = 42}));
  screens->BornTimeColor = kBlack;
  screens->HalvedBornTimeColor = Rgb(0x004eff);
  screens->ADBornTimeBtn = WithIcon(
      GoButton(born, "Btn_ADBornTime", Land(1010), Right(-16, 0, 440, 104), {screens, &Screens::WatchAdvertisement}),
      "theme/play");

  screens->RentalFamalePig_Group =
      AddKindPage(info.body, "RentalFamalePig_Group", Land(1011), screens->rentalFamalePigUIPool);
  screens->rentalFamalePigUIPool.build_row = [screens](int) {
    return KindCard(screens->rentalFamalePigUIPool.scrollContent->content, "Img_PigKind", kBlush);
  };
  screens->RentalMalePig_Group = AddKindPage(info.body, "RentalMalePig_Group", Land(1013), screens->rentalMalePigPool);
  // A male's card can be tapped, unlike a female's. It hands on the index it was built with, so
  // the males must be listed in the order of the cards.
  screens->rentalMalePigPool.build_row = [screens](int row) {
    const View view = KindCard(screens->rentalMalePigPool.scrollContent->content, "Btn_PigKind", kPowder);
    Tappable(view.root, RowTap([screens, row] { screens->RentMaleInfoEvent(row); }));
    return view;
  };

  View& rent = screens->RentMaleInfo;
  Object& terms = AddSheet(rent, info.body, "RentMaleInfo_Group", kPowder);
  rent.owner = Plain("Lender", Label(Well(terms, "LenderRow", Height(kRowHeight)), "", Fill({24, 6})));
  rent.weight = ValueRow(terms, kWeight);
  screens->RentMaleInfoRentalLoan = Named("Fee", ValueRow(terms, Land(1014)));
  // Return uses the same handler as the function button on the main page, which leads back to the
  // kinds.
  ButtonRow(rent.root, {Cancel("Btn_Return", kBack, {screens, &Screens::ShowPartnerKinds}),
                        Main("Btn_Rent", Land(37), {screens, &Screens::RentMale})});
}

// ---- Pairing and renting

void AddMatingPopup(Object& canvas, Ref<Screens> screens) {
  const Dialog mating =
      AddDialog(canvas, {.name = "MatingKind",
                         .size = {1560, 800},
                         .title = Land(1015),
                         .buttons = {Cancel("Btn_Close", Land(1016), {screens, &Screens::CancelPair}),
                                     Main("Btn_Pair", Land(1017), {screens, &Screens::ConfirmPair})}});
  screens->MatingKind = mating.popup;
  // The parents take 290 each with 30 between them, so the pair is 610 wide, the same as the
  // breeding time row below. The well with the possible kinds starts at 650.
  AddStanding(screens->MatingFather, Group(mating.body, "Father", TopLeft(0, -40, 290, 340)), 260, kPowder);
  AddStanding(screens->MatingMother, Group(mating.body, "Mother", TopLeft(320, -40, 290, 340)), 260, kBlush);
  // Mirrors the mother's picture from left to right. Only the icon is flipped; the sex sign is its
  // sibling on the plate and stays the right way round.
  screens->MatingMother.icon->object().SetLocalScale({-1, 1, 1});
  // The heart is centred on the gap between the parents, at 305. It grows to 1.2 in half a second
  // and shrinks back in the next, without end.
  TweenScale(Icon(mating.body, "theme/heart", TopLeft(255, -10, 100, 100))->object(), Vec3(1.2f), 0.5f)
      .SetLoops(-1, Loop::kYoyo);
  screens->MatingKindBornTimeText =
      Named("BreedingTime", ValueRow(mating.body, Land(1018), BottomLeft(0, 10, 610, kRowHeight)));

  const auto well = Well(mating.body, "MatingKind_Group", Fill({650, 10, 0, 0}));
  Label(well, Land(1019), TopStrip(64, 12, 20), {.color = kRose});
  screens->matingKindPigUIPool.scrollContent = ScrollRow(well, "Kinds", Fill({12, 6, 12, 76}));
  screens->matingKindPigUIPool.build_row = [screens](int) {
    return KindCard(screens->matingKindPigUIPool.scrollContent->content, "Img_MatingKind", Rgb(0xfff1c2));
  };
}

// A pig in a halo on the left; returns the column beside it.
Object& AddAnnouncement(View& view, Object& body, std::string name) {
  view.root = Group(body, std::move(name));
  // Added first, so that the rays lie behind the pig. Both are centred at 180 from the left: -30 +
  // 210 and 20 + 160.
  Rays(view.root, Left(-30, 0, 420, 420));
  view.icon = Icon(view.root, {}, Left(20, 0, 320, 320));
  return Column(view.root, Fill({400, 0, 0, 0}), {.gap = 12, .align = anchor::kCenter});
}

void AddNewsPopups(Object& canvas, Ref<Screens> screens) {
  const Dialog visit =
      AddDialog(canvas, {.name = "VisitPig",
                         .title = Land(1020),
                         .buttons = {Main("Btn_VisitOk", kOk, {screens, &Screens::VisitPigBtnEvent})}});
  screens->VisitPig = visit.popup;
  // The whole message is plain text, since it can contain a name that a player typed.
  screens->VisitPigView.status = Plain(
      "Message", Label(AddAnnouncement(screens->VisitPigView, visit.body, "Visitor"), "", Height(300), {.size = 42}));

  const Dialog news =
      AddDialog(canvas, {.name = "RentalOffer_Info",
                         .title = Land(1021),
                         .buttons = {Main("Btn_NewsOk", kOk, {screens, &Screens::CloseRentalOfferPopInfoBtnEvent})},
                         .tone = kInfo});
  screens->RentalOffer_Info = news.popup;
  // The two kinds of news share one popup and one button, with a group for each laid in the same
  // place. The lambda builds what they have in common and returns the column, so that each can add
  // its last line: the renter's name or the fee.
  const auto add_news = [&](View& view, std::string name, Words message) -> Object& {
    Object& rows = AddAnnouncement(view, news.body, std::move(name));
    Label(rows, std::move(message), Height(130));
    view.kind = Label(rows, "", Height(60), {.size = kLargeText, .color = kRose});
    view.name = Plain("PigName", Label(rows, "", Height(46), {.size = 34, .color = kQuiet}));
    return rows;
  };
  Object& left = add_news(screens->Rental_Group, "Rental_Group", Land(1022));
  screens->Rental_Group.status = Plain("Renter", Label(Well(left, "RenterRow", Height(kRowHeight)), "", Fill({20, 6})));
  screens->Offer_Group.status =
      Named("Fee", ValueRow(add_news(screens->Offer_Group, "Offer_Group", Land(1023)), Land(1014)));
}

// ---- The register

View RegisterRow(Ref<Register> book, Register::Tab tab, int row) {
  // In the order of the Tab enum, as the tab is the index.
  constexpr const char* kNames[] = {"HistoryRow", "MaleRow", "PigletRow", "RentalRow"};
  const auto card = Card(book->lists[tab].scrollContent->content, kNames[tab], Height(150));
  // Only the fields that this tab needs are set below. ShowParent depends on that: it skips the
  // weight when the view has none.
  View view{.root = card->object()};
  const bool is_of_male = tab == Register::kMaleManager || tab == Register::kRentalHistory;
  AddPortrait(view, card, Left(16, 0, 126, 126), 46, is_of_male ? kPowder : kBlush);
  Object& heading = Group(card, "Heading", TopLeft(170, -14, 400, 122));
  view.kind = LeftLabel(heading, "", TopStrip(64), 42, kRose);
  // A lambda, so that the label is made only on the tabs that want a line of text there; the
  // piglets' rows put their stars in that place.
  const auto under_kind = [&] { return LeftLabel(heading, "", BottomStrip(52), 32, kQuiet); };
  if (tab == Register::kPairHistory) view.time = under_kind();
  if (tab == Register::kMaleManager) {
    view.owner = Plain("Owner", under_kind());
    view.status = Named("Status", Label(Well(card, "State", Right(-110, 0, 560, 84)), "", Fill({20, 4}), {.size = 34}));
  }
  if (tab == Register::kWaitPigChild) {
    AddStars(view, heading, BottomLeft(0, 4, 220, 44));
    view.weight = LeftLabel(card, "", TopLeft(500, -22, 380, 52), 34);
    view.origin = LeftLabel(card, "", BottomLeft(500, 20, 380, 52), 32);
    view.food = LeftLabel(card, "", TopLeft(920, -22, 350, 52), 32);
    view.pasture = LeftLabel(card, "", BottomLeft(920, 20, 350, 52), 32);
  }
  if (tab == Register::kRentalHistory) {
    // Stands in the heading beside the kind, so it disappears with it when the rental's male is no
    // longer stored.
    view.weight = under_kind();
    view.status = Plain("Status", RightLabel(card, "", TopRight(-36, -18, 780, 60), 36));
    view.time = RightLabel(card, "", BottomRight(-36, 16, 780, 50), 32, kQuiet);
    // Leaves before the arrow and the tap are added, because a rental has no detail page for
    // OpenRow to show.
    return view;
  }
  Icon(card, "theme/arrow_right", Right(-26, 0, 56, 56));
  // The index must match the record's place in the list that the register filled for this tab.
  Tappable(card, RowTap([book, row] { book->OpenRow(row); }));
  return view;
}

void AddRegisterDetails(Object& page, Ref<Register> book) {
  // Return goes through ShowList, which hides the detail, forgets the chosen pig and fills the
  // list afresh, so a changed offer shows at once in the male's row.
  const ButtonPlan back = Cancel("Btn_Return", kBack, {book, &Register::ShowList});

  Object& history = *(book->ToggleContentControl[Register::kPairHistory] = Group(page, "PairDetail"));
  // Pointers, so that the loop fills the register's own views and can tell the father's from the
  // mother's.
  for (View* view : {&book->HistoryFather, &book->HistoryMother}) {
    const bool is_father = view == &book->HistoryFather;
    // The halves are 560 wide and centred 360 to either side, which leaves 160 in the middle for
    // the heart of 140.
    Object& half = Group(history, is_father ? "Father" : "Mother", Top(is_father ? -360 : 360, 0, 560, 540));
    AddStanding(*view, half, 230, is_father ? kPowder : kBlush);
    AddStars(*view, half, Top(0, -296, 230, 44));
    view->weight = ValueRow(half, kWeight, BottomStrip(kRowHeight, 100));
    view->owner = Plain("Owner", ValueRow(half, kOwner, BottomStrip(kRowHeight, 6)));
  }
  Icon(history, "theme/heart", Top(0, -80, 140, 140));
  ButtonRow(history, {back});

  View& male = book->MaleDetail;
  Object& facts = AddSheet(male, page, "MaleDetail", kPowder, Fill({90, 0, 90, 16}));
  // Has to follow AddSheet, which creates the root.
  book->ToggleContentControl[Register::kMaleManager] = male.root;
  male.weight = ValueRow(facts, kWeight);
  male.owner = Plain("Owner", ValueRow(facts, kOwner));
  male.status = Named("Status", ValueRow(facts, Land(1024)));
  // The switch has a group of its own, so that the register can hide the whole row for a male that
  // cannot be offered.
  book->OfferControlBtnObj = Group(facts, "OfferControl", Height(104));
  book->MaleManagerRentalControlBtn = SwitchRow(book->OfferControlBtnObj, "Btn_Lend", Land(1025));
  ButtonRow(male.root, {back});

  View& piglet = book->WaitChildDetail;
  Object& traits = AddSheet(piglet, page, "PigletDetail", kBlush, Fill({90, 0, 90, 16}));
  book->ToggleContentControl[Register::kWaitPigChild] = piglet.root;
  // With the kind of 70, four rows of 74 and four gaps of 14 the column comes to 422, which leaves
  // the bottom of the page to the question and the buttons.
  piglet.weight = ValueRow(traits, kWeight, Height(74));
  piglet.food = ValueRow(traits, Land(1026), Height(74));
  piglet.pasture = ValueRow(traits, Land(1027), Height(74));
  piglet.origin = ValueRow(traits, Land(82), Height(74));
  Label(piglet.root, Land(1028), BottomStrip(70, 128), {.color = kRose});
  // No only goes back to the list. Goodbye starts the request, and the list returns once the
  // farewell has played.
  ButtonRow(piglet.root, {Cancel("Btn_No", {"common", 50}, {book, &Register::ShowList}),
                          {"Btn_Goodbye", kDanger, {"common", 49}, {book, &Register::SayGoodbye}}});
}

Ref<Register> AddRegister(Object& canvas) {
  // The register's Awake connects the tabs and the lending switch, so both must be set by the rest
  // of this function before it runs.
  const auto book = canvas.Add<Register>();
  const Dialog dialog = AddDialog(
      canvas,
      {.name = "PairManager", .size = {1520, 920}, .title = Land(1029), .close = Handler(book, &Register::Close)});
  book->PairManagerInfo = dialog.popup;
  // Kept so that the register can take the button away while too many piglets wait.
  book->PairManagerInfoCloseBtn = dialog.close;
  // The captions must follow the Tab enum, because a tab's position is the number of the page it
  // opens.
  book->tabs = Tabs(dialog.body, "Tabs", {Land(1030), Land(1031), Land(1032), Land(1033)}, TopStrip(92), kPink);
  // The count hangs on the piglets' tab itself, so it can be seen from every page of the register.
  const auto count =
      Shape(book->tabs[Register::kWaitPigChild], "Count",
            {.fill = kWhite, .radius = 40, .border = 4, .border_color = kOutline}, TopRight(4, 22, 58, 58));
  book->PairManagerInfoPigChildCountText = Named("WaitingCount", Label(count, "", Fill(4), {.size = 34}));
  book->CountColor = Rgb(0x6b4f33);
  book->TooManyColor = Rgb(0xff0000);

  // The top margin of 108 leaves the tabs their 92 and a gap of 16.
  Object& page = Group(dialog.body, "Page", Fill({0, 0, 0, 108}));
  constexpr const char* kPages[] = {"PairHistory_Group", "MaleManager_Group", "WaitPigChild_Group",
                                    "RentalHistory_Group"};
  for (int tab = 0; tab < Register::kTabCount; ++tab) {
    // ShowList switches these pages by tab number, so each goes into the slot of its own tab.
    Object& list = *(book->ToggleControl[tab] = Group(page, kPages[tab]));
    // The notes of the pair and piglet pages are kept, since the register rewrites them on each
    // fill; the other two get fixed words here.
    const auto note = Named("Note", Label(list, "", TopStrip(56), {.size = 34}));
    if (tab == Register::kPairHistory) book->PairManagerInfoPairCountText = note;
    if (tab == Register::kMaleManager) SetWords(*note, Land(1034));
    if (tab == Register::kWaitPigChild) book->WaitPigChildRemindText = note;
    if (tab == Register::kRentalHistory) SetWords(*note, Land(1035));
    book->lists[tab].scrollContent = ScrollList(list, "Rows", Fill({0, 0, 0, 66}));
    // Captures the tab by value, as the loop variable is gone by the time a row is built.
    book->lists[tab].build_row = [book, tab](int row) { return RegisterRow(book, Register::Tab(tab), row); };
    // One text for each tab, 1036 to 1039. A fifth tab would run into 1040, the title of the
    // farewell.
    AddEmptyNote(book->lists[tab], list, Land(1036 + tab));
  }
  // The details lie on the same page as the lists; OpenRow and ShowList swap one for the other.
  AddRegisterDetails(page, book);

  // Added after the register, so that it opens on top of it. It has no button, because SayGoodbye
  // closes it when the fade is over.
  const Dialog farewell = AddDialog(canvas, {.name = "SayGoodByBG", .size = {960, 680}, .title = Land(1040)});
  book->SayGoodByBG = farewell.popup;
  const auto sky = Shape(farewell.body, "Sky", {.fill = kSky, .radius = 400}, Top(0, 0, 390, 390));
  book->SayGoodByPigIconImage = Icon(sky, {}, Fill(20));
  Label(farewell.body, Land(1041), BottomStrip(130));
  return book;
}

// ---- The scene's own

void AddButtons(Object& canvas, Ref<Screens> screens) {
  // The buttons and the item bar all hang on this one group, so moving or hiding it takes them
  // along.
  Object& side = *(screens->MoveRightUIObj = Group(canvas, "MoveRightUIObj"));
  TileButton(side, "Btn_PairManager", kPink, "square/register", Land(1029), BottomRight(-28, 24, 200, 190),
             [screens] { screens->ShowPariManagerInfo(Register::kPairHistory); });
  // The manager is created right here, and its constructor publishes it as Instance; until this
  // line has run, Instance is empty.
  RoundButton(side, "Btn_MiniInfo", kPink, "square/tag", BottomRight(-250, 24, 108, 108),
              {canvas.Add<Square_MiniUIManagerSystem>(), &Square_MiniUIManagerSystem::MiniInfoShow});
  CameraResetButton(side, TopRight(-28, -280, 108, 108));
  // The bar deals in the general pig controller, so the tap is passed on to the square's own
  // component, which a pig must carry to take an item.
  BuildItemBar(side, {{item::kSexDrug1, "land", 1000}, {item::kSexDrug2, "land", 1001}})->OneTapEventForItem =
      [](PigSystem_PigController& pig, Vec2 touch) { pig.Get<Square_PigController>()->OneTapEventForItem(touch); };
}

void AddShows(Object& canvas) {
  const auto lesson = canvas.Add<Square_TutorialAnimation>();
  lesson->PairTutorialClose = Hidden(Group(canvas, "PairTutorial"));
  // Goes in before the button, so that it stops taps on what lies behind but not on the button
  // itself.
  Blocker(lesson->PairTutorialClose);
  MainButton(lesson->PairTutorialClose, "Btn_LessonOk", Land(1042), Bottom(0, 40, 340, kButtonHeight),
             {lesson, &Square_TutorialAnimation::TouchPairTutorialEnd});
  // The group is a small point to be placed on a target. The picture hangs from it, from 20 above
  // the point to 300 below.
  lesson->FingerSprite = Hidden(Group(canvas, "Finger", Size(10, 10)));
  Icon(lesson->FingerSprite, "common/finger", Center(18, -140, 260, 320));

  const auto birth = canvas.Add<Square_BirthShow>();
  birth->blocker = Hidden(Blocker(canvas, "BirthShow"))->object();
  birth->banner_text = Ribbon(canvas, "", Bottom(0, 60, 720, 130));
  // The plate that holds the text is hidden, not the text alone. It is no child of the blocker, so
  // each of the two has to be shown and hidden by itself.
  birth->banner = Named("BirthBanner", Hidden(PlateOf(birth->banner_text)));
  // A child of the banner, so that it comes and goes with it.
  birth->banner_sex = Icon(birth->banner, {}, Left(-30, 30, 130, 130));
  birth->focus = {0, 0.85f, -0.4f};
  birth->piglet_landing = {0.75f, 0.1f, -1.15f};
}

}  // namespace

void BuildSquareScreens() {
  // Buttons and popups get canvases of their own with different orders, which keeps each popup
  // above the buttons whatever the order of building.
  Object& buttons = ScreenCanvas("SquareCanvas", canvas_order::kScene);
  const auto screens = buttons.Add<Screens>();
  AddButtons(buttons, screens);

  Object& popups = ScreenCanvas("MoveCanvas", canvas_order::kScenePopup);
  // Within this canvas what is added later lies on top: the shows come first and the news last, so
  // news covers an open register.
  AddShows(popups);
  AddInfoPopup(popups, screens);
  AddMatingPopup(popups, screens);
  screens->pair_manager = AddRegister(popups);
  AddNewsPopups(popups, screens);
  for (Object* canvas : {&buttons, &popups}) canvas->Add<ButtonSoundControl>();
}

}  // namespace marl
