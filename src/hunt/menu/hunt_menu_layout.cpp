// The hunt menu: the valley's grounds, the world's grounds, and the popup through which one enters.
#include <fstream>

#include "content/loaders/icons.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "hunt/hunt_layouts.h"
#include "hunt/menu/hunt_menu_ui_manager.h"
#include "ui/kit/camera_crop.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using TicketType = HuntCommonScript::TicketType;

// The picture that is baked beside each islet's model.
SpritePtr Islet(const std::string& name) {
  // Pictures are kept by name, because the same one is wanted twice: on the ground's button and on
  // its card in the popup.
  static std::map<std::string, SpritePtr> loaded;
  // The first request inserts an empty pointer, and the reference lets the last line fill it in
  // place. A std::map keeps such references valid when it grows.
  SpritePtr& sprite = loaded[name];
  if (sprite) return sprite;
  std::ifstream file(paths::Packaged() / "models/hunt" / ("iconislet_" + name + ".png"), std::ios::binary);
  // A missing file is only logged. The stream then yields no bytes, and the menu is still built.
  if (!file) LogError("no picture of the hunting ground {}", name);
  return sprite = MakeSprite(Texture::DecodeLater({std::istreambuf_iterator<char>(file), {}}));
}

Ref<Button> IsletButton(HuntMenuUIManager& menu, Object& page, const std::string& name, const std::string& model,
                        int title, Vec2 at) {
  Object& spot = Group(page, "Btn_" + name, Center(at.x, at.y, 420, 380));
  Object& picture = Icon(spot, Islet(model), Center(0, 20, 400, 400))->object();
  // The islets bob from 20 to 28 at a pace that depends on their place, so they drift out of step.
  // At (-310, 180) the sum is 130 and a swing takes about 1.69 seconds; at (640, -170) it is 470
  // and takes about 1.91.
  TweenAnchoredPosition(picture, Axis::kY, 28, 1.6f + std::abs(at.x + at.y) / 1500)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
  Sign(spot, {"hunt", title}, Bottom(0, 0, 340, 80))->arc_radius = 520;
  spot.Add<Image>();  // takes the taps
  // Joining this list is what gives the button its sound, because Start hands the whole list to
  // GiveSounds.
  return menu.Music_id1_HuntBut.emplace_back(Tappable(spot));
}

// The mode is the key under which the menu finds the button and opens the popup. The "World" islet
// has no mode of its own, so it is made without this helper.
void AddGround(HuntMenuUIManager& menu, Object& page, HuntMode mode, Vec2 at) {
  const hunt::GroundLook& look = hunt::kGroundLooks[GroundIndex(mode)];
  menu.ground_buttons[mode] = IsletButton(menu, page, look.name, look.model, look.title, at);
}

Object& Page(HuntMenuUIManager& menu, const std::string& name, Art scenery) {
  Object& page = Group(menu, name);
  // The scenery takes taps itself. The valley stays active while the world page is shown, and its
  // islets must not answer through it.
  Picture(page, std::move(scenery), Size(2340, 1080))->takes_taps = true;
  Object& counters = Row(page, BottomRight(-28, 24, 700, 92), {.gap = 14, .align = anchor::kRight});
  for (const TicketType type : HuntCommonScript::kTickets) {
    const int item_no = HuntCommonScript::TicketItem(type);
    const auto pill = Pill(counters, fmt::format("Tickets{}", item_no), Size(220, 92));
    Icon(pill, ItemIcon(item_no), Left(20, 0, 84, 84));
    // Counters pile up per ticket type: one from each page and another from AddTicket. ShowTickets
    // writes to them all, so the numbers agree everywhere.
    menu.tickets[type].counters.push_back(RightLabel(pill, "", Fill({106, 10, 30, 10}), kLargeText));
  }
  return page;
}

void BuildPages(HuntMenuUIManager& menu) {
  Object& valley = Page(menu, "Valley", "hunt/valley");
  AddGround(menu, valley, HuntMode::Mountain, {-310, 180});
  menu.WorldHunt = IsletButton(menu, valley, "World", "world", 54, {310, 180});
  AddGround(menu, valley, HuntMode::Grass, {-640, -170});
  AddGround(menu, valley, HuntMode::Practice, {0, -200});
  AddGround(menu, valley, HuntMode::Event, {640, -170});

  Object& world = *(menu.WorldGoRoot = Page(menu, "World", "hunt/sea"));
  AddGround(menu, world, HuntMode::Europe, {-580, 190});
  AddGround(menu, world, HuntMode::EastEurope, {0, 190});
  AddGround(menu, world, HuntMode::Japan, {580, 190});
  AddGround(menu, world, HuntMode::America, {-580, -200});
  AddGround(menu, world, HuntMode::Asia, {0, -200});
  AddGround(menu, world, HuntMode::Oceania, {580, -200});
  menu.ReturnBut = CancelButton(world, "Btn_Return", {"common", 97}, Bottom(0, 20, 300, 104));
}

void AddTicket(HuntMenuUIManager& menu, Object& row, TicketType type, const std::string& name, int words, Tone tone) {
  // This is the entry that Page has already put counters into, so it is extended here and must not
  // be replaced.
  HuntMenuUIManager::Ticket& ticket = menu.tickets[type];
  ticket.button =
      TileButton(row, name, tone, ItemIcon(HuntCommonScript::TicketItem(type)), {"hunt", words}, Size(290, 250));
  const auto count = Pill(ticket.button, "Count", TopRight(22, 20, 104, 66));
  ticket.counters.push_back(Label(count, "", Fill({14, 6})));
  ticket.lock_mark = Named("Lock", Icon(ticket.button, "theme/lock", TopLeft(-20, 24, 104, 104)))->object();
  menu.Music_id1_HuntBut.push_back(ticket.button);
}

void BuildInfoPopup(HuntMenuUIManager& menu) {
  const auto popup = Popup(menu, {.name = "InfoPopUp", .size = {1480, 800}, .title = "", .close = Handler()});
  menu.InfoPopUp = Hidden(popup.root);
  menu.PopUpTitle = popup.title;
  menu.Close = popup.close;
  // Every ground gets a card in the same spot, and UpdatePopUp leaves one active. It picks by
  // GroundIndex, so the cards must be pushed in the order of kGroundLooks.
  for (const hunt::GroundLook& look : hunt::kGroundLooks) {
    const auto frame = Card(popup.body, look.name, LeftStrip(540, 0, 6), Lerp(look.sky, look.horizon, 0.6f));
    Icon(frame, Islet(look.model), Center(0, 44, 520, 520));
    Sign(frame, {"hunt", look.title}, Bottom(0, 30, 420, 90));
    menu.HuntSceneIcon_Text.emplace_back(frame->object());
  }

  Object& side = Group(popup.body, "Entry", Fill({580, 0, 0, 0}));
  menu.EnterDescript = Label(Well(side, "About", TopStrip(200, 6)), "", Fill({30, 14}), {.size = 36});
  menu.UsingWillStartHuntText = Label(side, "", TopStrip(140, 222), {.size = 48});
  // Three ways of entering share the lower part of the popup: two tickets, the event ticket, or
  // yes and no for practice. They may overlap because UpdatePopUp shows one at a time.
  menu.TicketModeElse = Row(side, BottomStrip(250, 6), {.gap = 70});
  AddTicket(menu, *menu.TicketModeElse, TicketType::Normal, "Btn_NormalTicket", 1006, kGo);
  AddTicket(menu, *menu.TicketModeElse, TicketType::Rare, "Btn_RareTicket", 1007, kMain);
  menu.TicketModeEvent = Row(side, BottomStrip(250, 6));
  AddTicket(menu, *menu.TicketModeEvent, TicketType::Event, "Btn_EventTicket", 1008, kPurple);
  menu.TicketModePractice = Group(side, "PracticeEntry", BottomStrip(kButtonHeight, 110));
  const auto answers =
      ButtonRow(menu.TicketModePractice, {Cancel("Btn_No", {"common", 50}), Main("Btn_Yes", {"common", 49})});
  // The answers come back in the order they were listed above, so swapping the two there would
  // swap their meaning here.
  menu.Cancel = answers[0];
  menu.YesBut = menu.Music_id1_HuntBut.emplace_back(answers[1]);
}

}  // namespace

void BuildHuntMenuScene() {
  Camera::CreateMain({0, 1, -10}, {0, 1, 0})->object().Add<CameraCrop>();
  // HuntCommonScript is created before the menu, whose Start already works through its Instance.
  Object::Create("HuntCommonScript").Add<HuntCommonScript>();
  HuntMenuUIManager& menu = *ScreenCanvas("HuntMenu").Add<HuntMenuUIManager>();
  BuildPages(menu);
  BuildInfoPopup(menu);
  // This has to wait for both builders: ReturnBut comes from the pages, Close and Cancel from the
  // popup.
  menu.Music_CancelBut = {menu.ReturnBut, menu.Close, menu.Cancel};
}

}  // namespace marl
