/*
 * Builds the migration popup: a menu, a form to register with a password, a form to fetch by id
 * and password, a sign-in form, and three message panels. The pieces are stored in the popup's
 * controller, and the buttons call its methods, so this code holds layout and wiring but no
 * migration logic. The menu leads to the forms, and the return button of each form leads back to
 * the menu through StateChange.
 */
#include "startup/loading_game_director_controller.h"
#include "startup/loading_layouts.h"
#include "startup/loading_migration_popup_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using Migration = Loading_Migration_PopupController;

Words Loading(int key) { return {"loading", key}; }

Object& BuildMenu(Object& body) {
  Object& screen = Group(body, "Menu");
  const auto offer = [&](float x, const char* picture, int about, const ButtonPlan& button) {
    const auto card = Well(screen, "Offer", Top(x, 0, 590, 560));
    Icon(card, picture, Top(0, -24, 330, 220));
    Label(card, Loading(about), BottomStrip(150, 150, 30), {.size = 34});
    TextButton(card, button.name, button.tone, button.words, Bottom(0, 24, 500, kButtonHeight), button.handler);
  };
  // The cards are 590 wide and their offsets 610 apart, which leaves 20 between them.
  offer(-305, "common/truck1", 1020, Main("Btn_Register", Loading(32), &Migration::AskToRegister));
  // Fetching goes straight to its form, while registering goes through AskToRegister.
  offer(305, "common/farm", 1021, Go("Btn_Fetch", Loading(51), [popup = body.GetInParents<Migration>()] {
          popup->StateChange(Migration::State::Load);
        }));
  ButtonRow(screen, {Info("Btn_Help", Loading(31), &Migration::OpenManual)});
  return screen;
}

// A screen with a heading and its buttons; the result is the column between them.
Object& BuildForm(Object& screen, int title, const ButtonPlan& confirm) {
  Label(screen, Loading(title), TopStrip(70), {.size = kLargeText});
  // The controller is looked up among the screen's parents, so the screen must already hang under
  // the popup when this runs.
  const auto back = [popup = screen.GetInParents<Migration>()] { popup->StateChange(Migration::State::Menu); };
  ButtonRow(screen, {Cancel("Btn_Return", Loading(1022), back), confirm});
  return Column(screen, Fill({110, 130, 110, 90}), {.gap = 14});
}

Migration::Panel BuildPanel(Object& popup, const char* name, Vec2 size, Words title, Tone tone) {
  Object& root = Group(popup, name);
  Dimmer(root);
  const auto panel =
      Popup(root, {.size = size, .title = title, .buttons = {Main("Btn_Ok", {"overlay", 9})}, .tone = tone});
  // The order must match the fields of Migration::Panel. The text starts empty and the button is
  // given no handler here; both are handed over in the result so they can be set later.
  return {root, panel.title, Label(panel.body, "", Fill(), {.size = 38}), panel.buttons[0]};
}

}  // namespace

void BuildMigrationPopup(Object& canvas, Ref<Loading_GameDirectorController> director) {
  const auto popup =
      Popup<Migration>(canvas, {.name = "MigrationPopup",
                                .size = {1300, 850},
                                .title = {"loading", 7},
                                .close = Handler(director, &Loading_GameDirectorController::CloseMigraionPopup),
                                .tone = kGo});
  // The director's Start calls Initialize through this reference, so it has to be set by then.
  director->MigrationPopup = popup;
  popup->menu_obj = BuildMenu(popup.body);

  popup->regist_obj = Group(popup.body, "Register");
  Object& sending = BuildForm(*popup->regist_obj, 32, Main("Btn_Send", Loading(35), &Migration::RegistData));
  Label(sending, Loading(33), Height(190), {.size = 36});
  popup->regist_password_input = TextInput(sending, "Password", Loading(85), Height(108));
  Label(sending, Loading(34), Height(120), {.size = 32, .color = kAlert});

  popup->load_obj = Group(popup.body, "Fetch");
  Object& fetching = BuildForm(*popup->load_obj, 51, Main("Btn_Load", Loading(54), &Migration::LoadData));
  LeftLabel(fetching, Loading(52), Height(50), 34);
  popup->load_id_input = TextInput(fetching, "Id", Loading(88), Height(100));
  LeftLabel(fetching, Loading(53), Height(50), 34);
  popup->load_password_input = TextInput(fetching, "Password", Loading(85), Height(100));
  popup->regist_password_input->secret = popup->load_password_input->secret = true;
  Label(fetching, Loading(1023), Height(100), {.size = 32, .color = kAlert});

  popup->fbauth_obj = Group(popup.body, "SignIn");
  // The confirm place holds the help button here, since signing in has its own button in the
  // column.
  Object& signing = BuildForm(*popup->fbauth_obj, 7, Info("Btn_Help", Loading(31), &Migration::OpenManual));
  // The button starts with a blank caption, and its text is kept so that the controller can set
  // it.
  popup->fbauth_button_text = CaptionOf(InfoButton(signing, "Btn_SignIn", " ", Height(140), &Migration::AskToSignIn));

  // The panels hang from the popup's root and not from its body, so they aren't confined to the
  // area the screens share.
  popup->warning_popup = BuildPanel(popup.root, "Warning", {1160, 660}, Loading(1024), kMain);
  popup->error_popup = BuildPanel(popup.root, "Error", {1100, 520}, Loading(1025), kDanger);
  // This title starts empty, unlike those of the other two panels; the panel keeps a reference to
  // it for later.
  popup->result_popup = BuildPanel(popup.root, "Result", {1160, 620}, "", kGo);
}

}  // namespace marl
