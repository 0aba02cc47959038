/*
 * Builds the object tree of each message popup and ties its texts, buttons and images to the
 * fields of a controller. The texts that change are made empty and no button gets a handler here,
 * so the controller or the code that shows the popup must fill them in before use. The first three
 * builders get the controller from the themed frame; the last two add it to a plain group that
 * holds several panels.
 */
#include "ui/popups/message_popups.h"
#include "ui/theme.h"

namespace marl {

using namespace theme;

namespace {

constexpr Type kMessageType{.size = 44};

// A seal on the frame's edge takes the place of a ribbon, which leaves the text more room.
Ref<Text> Message(const PopupFrame& frame, Tone tone, Art sign) {
  // A radius of 62 is half of 124, which makes the square a circle.
  const BoxStyle style{.fill = tone.face, .radius = 62, .border = kLine, .border_color = kOutline};
  Icon(Shape(frame.root, "Seal", style, Top(0, 66, 124, 124)), std::move(sign), Fill(22));
  return Named("Message", Label(frame.root, "", Fill({60, 180, 60, 64}), kMessageType));
}

}  // namespace

Ref<Error_PopupController> BuildErrorPopup(Object& parent) {
  // The arrow reaches the controller and the dot the frame around it; returning popup hands out
  // the controller.
  const auto popup = Popup<Error_PopupController>(
      parent, {.name = "ErrorPopup", .size = {1120, 600}, .buttons = {Main("Btn_OK", {"overlay", 9})}});
  Icon(popup.root, "common/oops", Top(0, 84, 190, 170));
  popup->error_text_large = Named("Title", Label(popup.root, "", TopStrip(120, 84, 60), {.size = 54}));
  popup->error_text_small =
      Named("Message", Label(popup.root, "", Fill({70, 180, 70, 210}), {.size = 40, .color = Rgb(0x8a6439)}));
  popup->error_button = popup.buttons[0];
  return popup;
}

Ref<OK_PopupController> BuildOKPopup(Object& parent) {
  const auto popup = Popup<OK_PopupController>(
      parent, {.name = "OKPopup", .size = {1120, 560}, .buttons = {Main("Btn_OK", {"overlay", 9})}});
  popup->text = Message(popup, kGo, "theme/info");
  popup->ok_button = popup.buttons[0];
  return popup;
}

Ref<YesNo_PopupController> BuildYesNoPopup(Object& parent) {
  const auto popup = Popup<YesNo_PopupController>(
      parent, {.name = "YesNoPopup",
               .size = {1120, 560},
               .buttons = {Cancel("Btn_No", {"common", 50}), Main("Btn_Yes", {"common", 49})}});
  popup->text = Message(popup, kInfo, "theme/question");
  // The indices follow the order of .buttons: No is 0 and Yes is 1. Reordering that list without
  // these lines would swap the answers.
  popup->no_button = popup.buttons[0];
  popup->yes_button = popup.buttons[1];
  popup->YesText = CaptionOf(popup->yes_button);
  return popup;
}

Ref<Info_NoButton_PopupController> BuildNoButtonPopup(Object& parent) {
  const auto popup = Group(parent, "WaitPopup").Add<Info_NoButton_PopupController>();
  // Neither panel is hidden here; ShowNotice or ShowLoading must follow to leave one of the two.
  popup->normal_panel = Panel(popup, "Notice", Size(1000, 360))->object();
  popup->text = Label(popup->normal_panel, "", Fill(50), kMessageType);

  popup->loading_panel = Panel(popup, "Loading", Size(520, 380))->object();
  popup->loading1 = LoadSprite("common/truck1");
  popup->loading2 = LoadSprite("common/truck2");
  popup->TruckImage = Icon(popup->loading_panel, popup->loading1, Top(0, -30, 360, 230));
  popup->loading_text = Label(popup->loading_panel, "", BottomStrip(70, 36, 30), kMessageType);
  return popup;
}

Ref<DBErrorAndRecoverController> BuildDBErrorPopup(Object& parent) {
  // The controller sits above both frames, so it can show one and hide the other, and destroying
  // its object takes the whole popup.
  const auto popup = Group(parent, "DBErrorPopup").Add<DBErrorAndRecoverController>();
  Dimmer(popup);
  const PopupFrame error =
      Popup(popup, {.name = "Error", .size = {1120, 600}, .buttons = {Main("Btn_Title", ""), Info("Btn_Recover", "")}});
  Icon(error.root, "common/oops", Top(0, 84, 190, 170));
  popup->show_error_popup = error.root;
  popup->show_error_text = Label(error.body, "", Fill(), kMessageType);
  popup->go_title_button = error.buttons[0];
  popup->go_title_text = CaptionOf(error.buttons[0]);
  popup->start_recover_button = error.buttons[1];
  popup->start_recover_text = CaptionOf(error.buttons[1]);

  const PopupFrame question = Popup(popup, {.name = "AskRecover", .size = {1120, 560}});
  popup->ask_recover_popup = question.root;
  popup->ask_recover_text = Message(question, kInfo, "theme/question");
  return popup;
}

}  // namespace marl
