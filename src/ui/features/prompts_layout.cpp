// The small popups in which the guide or the game's operators have something to say.
#include "ui/features/level_up_hint.h"
#include "ui/features/popup_message_controller.h"
#include "ui/features/review_popup_controller.h"
#include "ui/theme.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl {

using namespace theme;

Ref<TapInfoLevelUpController> BuildLevelUpHint(Object& parent) {
  const auto hint = Group(parent, "LevelUpHint").Add<TapInfoLevelUpController>();
  // A tap anywhere closes the hint: the blocker takes those beside the popup, and the frame below
  // is made tappable for those on it.
  Tappable(Blocker(hint, "TapBut"), &TapInfoLevelUpController::Close)->DropFeedback();
  const PopupFrame frame = Popup(
      hint,
      {.name = "Hint", .size = {1300, 600}, .title = "", .close = &TapInfoLevelUpController::Close, .tone = kPurple});
  Tappable(frame.root, &TapInfoLevelUpController::Close)->DropFeedback();
  hint->Title = frame.title;
  BuildGuidePicture(frame.body, BottomLeft(-50, -10, 470, 470));

  const auto tip = Well(frame.body, "Tip", Fill({380, 20, 0, 20}));
  Icon(tip, "theme/lock", TopLeft(26, -20, 76, 76));
  LeftLabel(tip, {"common", 141}, TopLeft(116, -28, 600, 64), 36, kQuiet);
  // This text covers the same part of the tip as the two after it, so the three are not meant to
  // be filled together.
  hint->PElmoRankOnly = Label(tip, "", Fill({30, 40, 30, 110}), {.size = 52});
  hint->PelmoRankUpMain = Label(tip, "", TopStrip(140, 116, 30), {.size = 52});
  hint->PelmoRankUpSec = Label(tip, "", BottomStrip(110, 44, 30), {.size = kLargeText, .color = kMain.edge});
  return hint;
}

// The result of Popup serves in two ways here: the dot reaches the parts of the frame, the arrow
// the controller. Message and captions stay empty and are kept in fields, so the controller can
// word the same two buttons as it needs.
Ref<ReviewPopupController> BuildReviewPopup(Object& parent) {
  const auto popup = Popup<ReviewPopupController>(parent, {.name = "ReviewPopup", .size = {1260, 700}});
  BuildGuidePicture(popup.body, BottomLeft(-50, -10, 500, 500));
  Stars(popup.body, TopLeft(10, -20, 380, 76), 5);
  popup->message_text = Named("Message", Label(popup.body, "", TopRight(0, 0, 730, 300), {.size = 48}));
  popup->upper_button = MainButton(popup.body, "Btn_Upper", "", BottomRight(-85, 150, 560, kButtonHeight));
  popup->lower_button = CancelButton(popup.body, "Btn_Lower", "", BottomRight(-85, 16, 560, kButtonHeight));
  popup->upper_button_text = CaptionOf(popup->upper_button);
  popup->lower_button_text = CaptionOf(popup->lower_button);
  Hidden(popup.root);
  return popup;
}

// One controller owns two popups, the poster and the tracking page, and shows one of them at a
// time. The root starts hidden and is what the controller opens and closes.
Ref<PopupMessageController> BuildPopupMessage(Object& parent) {
  const auto popup = Hidden(Group(parent, "ServerMessage")).Add<PopupMessageController>();
  // Shared by the poster's close button, its OK button and the tracking page's cancel button, so
  // all three end in the same clean-up and run the waiting handler.
  const Handler close = &PopupMessageController::ClosePopup;

  const PopupFrame frame = Popup(popup, {.name = "Poster", .size = {1264, 830}, .close = close});
  popup->picture_panel = frame.root;
  Object& window = Group(frame.root, "Window", Fill({32, 38, 32, 32}));
  // Trims the picture to rounded corners, whatever its own shape.
  window.Add<Mask>()->radius = 32;
  popup->PopupImage = Named("Picture", Icon(window, {}));
  // The picture itself is the link. Its action is added in Show, where the address is first known.
  popup->LinkButton = Tappable(popup->PopupImage);
  popup->LinkButton->pressed_scale = 0.99f;
  popup->close_button = frame.close;
  // The window was added after the frame's close button and would cover it, so the button is moved
  // to the front.
  popup->close_button->object().SetAsLastSibling();
  popup->ok_button = MainButton(frame.root, "Btn_OK", {"common", 198}, Bottom(0, -50, 340, kButtonHeight), close);
  popup->allow_tracking_image = LoadSprite("common/guide");

  const PopupFrame tracking =
      Popup(popup, {.name = "Tracking",
                    .title = {"common", 192},
                    .buttons = {Cancel("Btn_Close", {"common", 27}, close), Info("Btn_Settings", {"common", 20})}});
  // Hidden until ShowTrackingPanel swaps it with the poster, whose own frame is left active here.
  popup->ReRequestAllowTrackingImage = Hidden(tracking.root);
  Icon(tracking.body, "theme/gear", Top(0, 0, 170, 170));
  popup->DetailText = Label(tracking.body, "", Fill({0, 0, 0, 190}));
  // Index 1 follows the order of the buttons above. If they changed places, the controller would
  // hide the cancel button on an old system.
  popup->SettingButton = tracking.buttons[1];
  return popup;
}

}  // namespace marl
