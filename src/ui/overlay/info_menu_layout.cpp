/*
 * Builds the Info menu in code and stores the parts that InfoMenu works with in its public fields.
 * BuildInfoMenu adds the component, then the bar, then the hidden SettingBg group with its dimmer
 * and four pages. Taps flow back into the component: the bar's entries call UpdateSetting, and a
 * page's close button calls ClosePages. The helpers ahead of the anonymous namespace have external
 * linkage, so other page builders can share them.
 */
#include "gamestate/sample_web_view.h"
#include "ui/menu/menu_layout.h"
#include "ui/overlay/info_menu.h"

namespace marl {

using namespace theme;

// Adds the sound as one more listener beside the button's own handler and returns the button, so
// that calls can be nested. The sound name is copied into the listener, which outlives this call.
Ref<Button> Sounding(Ref<Button> button, std::string sound) {
  button->on_click.Add(button, [sound] { PlaySound(sound); });
  return button;
}

// The close button hides SettingBg as a whole. The page itself stays active inside it until
// UpdateSetting next chooses a page.
PopupFrame MenuPage(Node parent, std::string name, Words title, Vec2 size) {
  const PopupFrame page =
      Popup(parent, {.name = std::move(name), .size = size, .title = std::move(title), .close = &InfoMenu::ClosePages});
  Sounding(page.close, "cancel");
  return page;
}

// Starts hidden and has a return button running `back` in place of a close button, so the caller
// both shows it and decides where it leads.
PopupFrame MenuSubPage(Node parent, std::string name, Words title, const Handler& back) {
  const PopupFrame page =
      Popup(parent, {.name = std::move(name), .size = kListPageSize, .title = std::move(title), .tone = kInfo});
  Sounding(
      WithIcon(CancelButton(page.root, "Btn_Return", {"common", 97}, TopLeft(-24, 30, 260, 104), back), "theme/back"),
      "cancel");
  Hidden(page.root);
  return page;
}

// Fills rows of three. Tiles 1 to 3 share the first row; the fourth finds that row full and starts
// another, 292 + kGap further down, which the fifth then joins. The page body must hold nothing
// but these rows, because its last child is taken for the current row and its child count sets the
// next row's place.
Ref<Button> MenuTile(const PopupFrame& page, std::string name, Art icon, Words words, const Handler& handler) {
  constexpr Vec2 kSize{400, 292};
  const int rows = page.body.ChildCount();
  const bool has_room = rows > 0 && page.body.Child(rows - 1).ChildCount() < 3;
  Object& row = has_room ? page.body.Child(rows - 1) : Row(page.body, TopStrip(kSize.y, rows * (kSize.y + kGap)));
  return TileButton(row, std::move(name), kCream, std::move(icon), std::move(words), Size(kSize.x, kSize.y), handler);
}

// Returned hidden; the caller shows it when its list turns out empty.
Ref<Object> EmptyListNote(Node parent, Words words) {
  Object& note = Hidden(Group(parent, "EmptyNote"));
  Icon(note, "common/guide", Center(0, 70, 300, 360));
  Label(note, std::move(words), Center(0, -180, 1100, 100), {.size = kLargeText, .color = kQuiet});
  return note;
}

namespace {

void BuildMenuBar(InfoMenu& menu) {
  using enum InfoMenu::SettingType;
  // Made before the bar, so it lies beneath it and catches taps beside it. It is active only while
  // the menu is open, so the toggle on it always closes.
  menu.menu_cover = Hidden(Blocker(menu, "MenuCover"))->object();
  Tappable(menu.menu_cover, &InfoMenu::ToggleMenu);

  // The bar unrolls leftwards from under the Info button.
  constexpr float kWidth = 1040;
  // The width starts at 0, so the menu begins folded. The bar inside keeps its full 1032 (1040 -
  // 8), and the mask cuts it to the part unrolled so far.
  Object& window = Group(menu, "MainMenu", Placement::At(anchor::kTopRight, {-20, -140}, {0, 300}));
  window.Add<Mask>();
  menu.MainMenu = window.Add<CollapseExpandUI>();
  menu.MainMenu->UiRect = window;
  menu.MainMenu->OriWidth = kWidth;
  menu.MainMenu->time = 0.25f;

  Object& row = Row(Panel(window, "Bar", TopLeft(4, -4, kWidth - 8, 276)), Fill(), {.gap = 18});
  const auto entry = [&](const char* name, Tone tone, const char* icon, int key, InfoMenu::SettingType page) {
    // The handler copies `page`, since it runs long after this function has returned, but refers
    // to `menu`, which must therefore outlive its buttons.
    return Sounding(TileButton(row, name, tone, icon, {"common", key}, Size(230, 220),
                               [&menu, page] { menu.UpdateSetting(page); }));
  };
  const auto notices = entry("Btn_Notices", kPink, "menu/notice0", 199, Infomation);
  // The plate is hidden, not just its label, so the whole mark goes. It appears once
  // notice_count_changed reports a count above 0.
  menu.NoticeNewBadge = Hidden(Named("NewMark", PlateOf(Tag(notices, {"common", 1040}, TopLeft(-12, 12, 116, 50)))));
  entry("Btn_Rankings", kMain, "menu/trophy", 131, Ranking);
  entry("Btn_Settings", kInfo, "theme/gear", 20, Setting);
  entry("Btn_More", kGo, "theme/menu", 116, Else);
}

// The knob of the face that has just appeared glides over from the other end.
Ref<Toggle> GlidingSwitch(Node parent, const char* name, int key) {
  const auto toggle = SwitchRow(parent, name, {"common", key});
  toggle->on_changed.Add(toggle, [toggle](bool on) {
    Object& knob = *toggle->object().Find(on ? "On/Knob" : "Off/Knob");
    // A glide under way must be ended at its goal before the position is read. With a rest of 40
    // the knob jumps to -40 and slides to 40; read halfway, at 10, it would take 10 for its
    // resting place from then on.
    KillTweens(knob, true);
    const float rest = knob.LocalPosition().x;
    TweenLocalMove(knob.SetLocalPosition({-rest, 0, 0}), Axis::kX, rest, 0.3f);
  });
  return toggle;
}

Object& BuildSettingsPage(InfoMenu& menu, Object& parent) {
  const PopupFrame page = MenuPage(parent, "SettingsPage", {"common", 20}, {1440, 700});

  const auto owner = Well(page.body, "Owner", TopStrip(270));
  LeftLabel(owner, {"common", 123}, TopLeft(30, -28, 300, 96), kBodyText, kQuiet);
  menu.NameField = TextInput(owner, "NameField", {"common", 119}, TopLeft(340, -28, 620, 96));
  menu.SettingName =
      Sounding(MainButton(owner, "Btn_Rename", {"common", 1042}, TopRight(-26, -24, 320, 104), &InfoMenu::ChangeName));
  // Left blank here; ShowSettings writes the owner's ID each time the page opens.
  menu.User_ID = Named("OwnerId", LeftLabel(owner, "", BottomLeft(30, 28, 520, 96), 44));
  menu.CopyInfo = Hidden(RightLabel(owner, {"common", 124}, BottomRight(-376, 28, 400, 96), kBodyText, kAlert));
  Sounding(InfoButton(owner, "Btn_Copy", {"common", 1041}, BottomRight(-26, 24, 320, 104), &InfoMenu::CopyText));

  Object& switches = Grid(page.body, {659, 120}, Fill({0, 0, 0, 290}));
  menu.BGM_Tog = GlidingSwitch(switches, "Music", 120);
  menu.AudioSound_Tog = GlidingSwitch(switches, "Sounds", 121);
  menu.PigName_Tog = GlidingSwitch(switches, "Naming", 144);
  menu.DayNightToggle = GlidingSwitch(switches, "DayNight", 201);
  return page.root;
}

Object& BuildElsePage(InfoMenu& menu, Object& parent) {
  Object& pages = Group(parent, "MorePage");
  const PopupFrame page = MenuPage(pages, "MoreMenu", {"common", 116}, kTilePageSize);
  // Two siblings share this page: the tiles and the ship list. ShowShipList swaps them, while
  // UpdateSetting switches the group around both.
  menu.ElseMenuList = page.root;
  menu.ShipList = BuildShipHistory(pages, [&menu] { menu.ShowShipList(false); });

  const auto tile = [&](const char* name, const char* icon, int key, const Handler& handler) {
    return MenuTile(page, name, icon, {"common", key}, handler);
  };
  Sounding(tile("Btn_History", "common/truck1", 19, [&menu] { menu.ShowShipList(true); }));
  Sounding(tile("Btn_Support", "menu/help", 21, [] { SampleWebView::Instance().SupportBut(); }));
  Sounding(tile("Btn_Rules", "menu/rules", 23, [] { SampleWebView::Instance().RegulationsBut(); }));
  Sounding(tile("Btn_Privacy", "theme/lock", 24, [] { SampleWebView::Instance().PrivacyPolicySupportBut(); }));
  // Not wrapped in Sounding, because BackToTitle plays the click itself and it would sound twice.
  tile("Btn_BackToTitle", "common/farm", 25, &InfoMenu::BackToTitle);
  return pages;
}

}  // namespace

void BuildInfoMenu(Object& canvas) {
  // Added first because the builders below fill its fields. Its Awake uses the switches among
  // them, so it must not run until they are set.
  InfoMenu& menu = *canvas.Add<InfoMenu>();
  BuildMenuBar(menu);
  Object& pages = *(menu.SettingBg = Hidden(Group(canvas, "SettingBg")));
  Dimmer(pages);
  Object& lowered = Group(pages, "Pages", Fill({0, 0, 0, 40}));
  // The order has to follow InfoMenu::SettingType, whose values index this array.
  menu.SettingStateGo = {BuildNoticePage(lowered), BuildRankingPage(lowered), BuildSettingsPage(menu, lowered),
                         BuildElsePage(menu, lowered)};
}

}  // namespace marl
