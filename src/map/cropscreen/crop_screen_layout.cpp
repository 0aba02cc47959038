// The crop screen's popup with its four views, the storehouse, the food information and the planting lesson.
#include "content/loaders/icons.h"
#include "map/crops/seed_cursor.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/decor/map_decor.h"

namespace marl {
namespace {

using namespace theme;

constexpr float kViewHeight = 330;
constexpr int kFallingSeeds = 8;

// A balloon that points down at the object.
Object& View(Map_UImanager& screen, std::string name, float width) {
  Object& view = Group(screen.FoodPopUp, std::move(name), Size(width, kViewHeight));
  Panel(view, "Panel", Fill());
  Icon(view, "map/tail", Bottom(0, -42, 84, 52));
  return view;
}

// Builds a button whose caption has two placements. The returned function switches the icon and
// moves the caption with it: beside the icon while that shows, or across the button with insets of
// 24, 16, 24 and 8 when it is hidden.
Map_UImanager::AdButton AdButton(Object& view, std::string name) {
  const auto button = WithIcon(MainButton(view, std::move(name), "", BottomStrip(104, 24, 28)), "theme/play");
  const Ref<Text> caption = CaptionOf(button);
  // Read once, before show_ad_icon can move the caption, because later calls need this place to go
  // back to.
  const Placement beside_icon = RectOf(caption).GetPlacement();
  return {button, caption, [icon = IconOf(button), caption, beside_icon](bool shown) {
            icon->object().SetActive(shown);
            RectOf(caption).Place(shown ? beside_icon : Fill({24, 16, 24, 8}));
          }};
}

Ref<Image> ViewPicture(Object& view) { return Icon(Well(view, "Picture", TopLeft(28, -26, 160, 160)), {}, Fill(10)); }

// Lays out a card for each kind of seed with two ways to use it: dragging the bag while there is
// stock, or tapping the card to buy when there is none. SeedAllUPdateUI switches between the two
// through the SeedCell pushed here.
void BuildSeedView(Map_UImanager& screen) {
  Object& view = View(screen, "SeedView", 1290);
  Label(view, {"map", 1020}, TopStrip(64, 16, 40), {.size = 34});
  Object& row = Row(view, Fill({20, 24, 20, 86}), {.gap = 14});
  for (int kind = map::kFirstCrop; kind <= map::kLastCrop; ++kind) {
    const auto card = Card(row, fmt::format("Seed{}", kind), Size(164, 214));
    Object& place = Group(card, "Place", Top(0, -8, 140, 140));
    const auto count = Named("Count", Label(card, "", BottomStrip(56, 10, 10), {.size = 40}));
    Object& buy = PlateOf(Tag(card, {"map", 1021}, Bottom(0, 12, 132, 54), kMain));
    // The buy sign lies on the card, whose own button does the work, so it must let taps through.
    buy.Add<FadeGroup>()->takes_taps = false;

    Object& held = Group(place, fmt::format("SeedBag{}", kind), Size(140, 140));
    // The sprite arrays start at index 0 while kinds start at 1, so kind 3 takes entry 2.
    const auto picture = Icon(held, screen.SeedTypeSprite[kind - 1], Size(140, 140));
    picture->takes_taps = true;
    held.Add<PointerTrigger>();
    const auto cursor = held.Add<Map_Cursor_control>();
    cursor->m_Planet_type = static_cast<Map_Cursor_control::Planet_type>(kind);
    cursor->Ori_pos = place;
    cursor->child_Sickle = picture->object();
    cursor->mBut = Tappable(card);
    // Cells must go in by rising kind without gaps, since Start works out the kind that a tap buys
    // by counting up from kFirstCrop.
    screen.seeds.push_back({cursor, cursor->mBut, count, [picture, count, buy = Ref(buy)](bool has_seeds) {
                              picture->SetAlpha(has_seeds ? 1 : 0.55f);
                              count->object().SetActive(has_seeds);
                              buy->SetActive(!has_seeds);
                            }});
  }
}

void BuildRemovalView(Map_UImanager& screen) {
  Object& view = View(screen, "RemovalView", 620);
  screen.RemoveListElementItemIcon = ViewPicture(view);
  screen.Info_CostGo_Text = Named("Cost", ValueRow(view, {"map", 1022}, TopRight(-28, -26, 386, 74)));
  screen.ItemCount = Named("Held", ValueRow(view, {"map", 1023}, TopRight(-28, -112, 386, 74)));
  screen.RemoveControlBut = MainButton(view, "Btn_Remove", {"map", map::text::kRemove}, BottomStrip(104, 24, 28));
  screen.ItemRemoveObstacle_ax = ItemIcon(map::kAxe);
  screen.ItemRemoveObstacle_Pickaxe = ItemIcon(map::kPickaxe);
}

// The parts that the views of a crop and of a building site have in common; each view hands them
// on to its own fields, so the two are updated apart.
struct Progress {
  Ref<Image> picture;
  Ref<Text> state, time;
  Ref<BarView> bar;
};

Progress ProgressRows(Object& view) {
  const auto bar = Bar(view, TopRight(-28, -116, 466, 62));
  return {ViewPicture(view), Named("State", LeftLabel(view, "", TopLeft(210, -30, 250, 74))),
          Named("Time", RightLabel(view, "", TopRight(-32, -30, 210, 74), 40)), bar};
}

void BuildGrowthView(Map_UImanager& screen) {
  Object& view = View(screen, "GrowthView", 700);
  const Progress rows = ProgressRows(view);
  screen.GrowImg_Icon = rows.picture;
  screen.GrowState = rows.state;
  screen.GrowTimeText = rows.time;
  screen.Grow_bar = rows.bar;
  screen.Grow_AdsBut = AdButton(view, "Btn_CropAd");
  // Both level buttons are debugging aids: SwitchFeatures shows or hides them by
  // CanPlantDebugGrowing when the popup opens.
  screen.LvUp = InfoButton(view, "Btn_LvUp", {"map", 1030}, TopRight(280, 0, 260, 100));
  screen.AllLvUp = InfoButton(view, "Btn_AllLvUp", {"map", 1031}, TopRight(280, -116, 260, 100));
}

void BuildConstructionView(Map_UImanager& screen) {
  Object& view = View(screen, "ConstructionView", 700);
  const Progress rows = ProgressRows(view);
  screen.BuildIcon = rows.picture;
  screen.BuildingStatusText = rows.state;
  screen.BuildingTimeText = rows.time;
  screen.BuildingGrow_bar = rows.bar;
  screen.BuildingBut = AdButton(view, "Btn_Build");
  screen.FarmIcon = LoadSprite("common/farm");
  screen.HobokuIcon = LoadSprite("icons/icon_item6");
  screen.LandIcon = LoadSprite("common/square");
  screen.FoodStoreIcon = LoadSprite("icons/icon_item600");
  screen.PelmoIcon = LoadSprite("common/guide");
}

void BuildStorePopup(Map_UImanager& screen, Object& canvas) {
  const auto about = canvas.Add<Map_FoodInformation>();
  const auto store =
      Popup(canvas, {.name = "StorePopup", .size = {1160, 780}, .title = {"map", 1008}, .close = Handler()});
  screen.StorePopUp = Hidden(store.root);
  screen.StoreClose = store.close;
  Object& shelves = Grid(store.body, {246, 236}, Fill({0, 132, 0, 0}));
  // Starts at kind 1 and not at kFirstCrop: a food before the first crop gets a shelf and an
  // information button, but no counter. Its label stays at ∞ because it isn't added to PlantCount,
  // which PlantAllUpdateUI walks from kFirstCrop.
  for (int kind = 1; kind <= map::kLastCrop; ++kind) {
    const auto card = Card(shelves, fmt::format("Btn_Food{}", kind), Size(246, 236));
    Icon(card, screen.PlantTypeSprite[kind - 1], Top(0, -10, 156, 156));
    const auto count = Named("Count", Label(card, "∞", BottomStrip(60, 10, 10), {.size = kLargeText}));
    if (kind >= map::kFirstCrop) screen.PlantCount.push_back(count);
    // The position in this list is the kind less one, and Map_FoodInformation uses it as foodId:
    // the button for kind 1 has id 0.
    about->FoodIconBtn.push_back(Tappable(card));
  }
  screen.PlantLimitCount = Named("Total", ValueRow(store.body, {"map", 1024}, BottomLeft(8, 12, 640, 90)));
  screen.FoodStoreExpansionBtn = MainButton(store.body, "Btn_Expand", {"common", 189}, BottomRight(-8, 0, 360, 112));
  screen.MainIconFlash = AddParticles(store.body, "Flash",
                                      {.shape = ParticleShape::kSparkle,
                                       .burst = 10,
                                       .speed = 200,
                                       .spread = 180,
                                       .size = 50,
                                       .play_on_enable = false});
  screen.MainIconFlash->overlay = true;

  const auto info =
      Popup(canvas, {.name = "FoodInformation", .size = {1060, 480}, .title = {"center", 14}, .close = Handler()});
  about->FoodInformationPopup = Hidden(info.root);
  about->ColoseBtn = info.close;
  about->FoodiconImg = Icon(Well(info.body, "Picture", Left(0, 0, 300, 300)), {}, Fill(20));
  about->FoodNameText = LeftLabel(info.body, "", TopRight(0, -16, 620, 76), kLargeText);
  about->FoodInfoText = Label(info.body, "", BottomRight(0, 16, 620, 220), {.size = 34, .align = anchor::kTopLeft});
}

void BuildLesson(Map_UImanager& screen, Object& canvas) {
  const auto lesson = Popup(canvas, {.name = "PlantingLesson",
                                     .size = {1500, 820},
                                     .title = {"map", map::text::kLessonTitle},
                                     .buttons = {Main("Btn_LessonOk", {"map", 1028})}});
  screen.PlantingTutorial = Hidden(lesson.root);
  screen.PlantingOK = lesson.buttons[0];
  // Added after the popup is hidden, so that OnEnable, which starts the steps, waits for the popup
  // to open and finds steps and CloseBut filled in.
  const auto show = screen.PlantingTutorial->Add<PlantingTutorial>();
  show->CloseBut = screen.PlantingOK->object();
  Object& steps = Row(lesson.body, Fill(), {.gap = 28});
  for (int step = 1; step <= 3; ++step) {
    const auto card = Card(steps, "Step", Size(440, 530));
    show->steps.emplace_back(card->object());
    Icon(card, fmt::format("map/lesson{}", step), Top(0, -20, 400, 300));
    // Text 1025 for step 1 up to 1027 for step 3; 1024 labels the storehouse's total and 1028 the
    // lesson's button.
    Label(card, {"map", 1024 + step}, BottomStrip(180, 16, 22), {.size = 34});
  }
}

}  // namespace

// Creates the component first, since the builders store their widgets in it. Its Start then
// attaches handlers to those fields without checking them, so the whole layout must be done by
// then.
Ref<Map_UImanager> BuildCropScreen(Object& canvas) {
  const auto screen = canvas.Add<Map_UImanager>();
  screen->MainCanvas = canvas;
  // Loaded before the views are built: the seed cards and the storehouse shelves take their
  // sprites from here as they are made.
  for (int kind = 1; kind <= map::kLastCrop; ++kind) {
    screen->SeedTypeSprite[kind - 1] = LoadSprite(fmt::format("icons/icon_seed{}", kind));
    screen->PlantTypeSprite[kind - 1] = LoadSprite(fmt::format("icons/icon_food{}", kind));
  }
  screen->ScaleHint = 1.15f;

  canvas.Add<Map_PyraRewardManager>()->Button_PyraReward =
      Hidden(TileButton(canvas, "Btn_PyraReward", kPink, "theme/heart", {"map", 1029}, BottomRight(-28, 24, 190, 190)));
  // GetFoodFromPool hands these out while they are inactive and returns nothing once all eight are
  // showing.
  for (int i = 0; i < kFallingSeeds; ++i) screen->FoodRect.push_back(Hidden(Icon(canvas, {}, Size(110, 110))));

  screen->FoodPopUp = Hidden(Group(canvas, "CropPopup", Size(700, kViewHeight)));
  // These four calls must keep the order of the View enum, because SwitchFeatures compares a
  // view's sibling index with the enum's value. Another child put before them would shift the
  // indices, and one put after them would be hidden at each switch.
  BuildSeedView(*screen);
  BuildRemovalView(*screen);
  BuildGrowthView(*screen);
  BuildConstructionView(*screen);
  screen->HintFinger =
      Hidden(Named("HintFinger", Icon(canvas, "common/finger", Size(130, 130).Pivot(anchor::kTop))))->object();

  BuildStorePopup(*screen, canvas);
  BuildLesson(*screen, canvas);
  return screen;
}

}  // namespace marl
