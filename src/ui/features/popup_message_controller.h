// Picture messages from the game's operators: one is chosen while the game loads and shown after the login bonus.
#pragma once

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class PopupMessageController : public Component {
 public:
  // Chooses this run's message. Failures are silent.
  static Task<> CheckPopupMessageData();
  static bool HasPopupMessage();
  // The handler runs when the popup has closed, or at once when there is no message.
  static void ShowPopup(Action handler);
  void ClosePopup();

  // A desktop asks for no tracking permission, so these three do nothing...
  static void ShowRequestAllowTrackingPopup(Action handler = {}) {}
  static void ShowReRequestAllowTrackingPopup(Action handler = {}) {}
  static void ShowReRequestAllowTrackingPopupForOld(Action handler = {}) {}
  // ...and these pages wait for a platform that does.
  void RequestAllowTracking(Action handler);
  void ReRequestAllowTracking() { ShowTrackingPanel(false); }
  void ReRequestAllowTrackingForOld() { ShowTrackingPanel(true); }

  // Set by the layout
  Ref<Object> picture_panel, ReRequestAllowTrackingImage;
  Ref<Image> PopupImage;
  Ref<Button> LinkButton, close_button, ok_button, SettingButton;
  Ref<Text> DetailText;
  SpritePtr allow_tracking_image;

 private:
  Task<> Show(Action handler);
  void ShowTrackingPanel(bool for_old_system);
  void Open();
  void CleanObject();

  Action mHandler;
};

Ref<PopupMessageController> BuildPopupMessage(Object& parent);

}  // namespace marl
