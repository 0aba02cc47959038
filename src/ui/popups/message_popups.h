// The parts of each kind of message popup, and the layouts that make them. InfoCanvasController drives them.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

struct Error_PopupController : Component {
  Ref<Text> error_text_large, error_text_small;
  Ref<Button> error_button;
};

struct OK_PopupController : Component {
  Ref<Text> text;
  Ref<Button> ok_button;
};

struct YesNo_PopupController : Component {
  Ref<Text> text, YesText;
  Ref<Button> yes_button, no_button;
};

// A notice, or the loading indicator with its bumping truck.
class Info_NoButton_PopupController : public Component {
 public:
  Ref<Object> normal_panel, loading_panel;
  Ref<Text> text, loading_text;
  Ref<Image> TruckImage;
  SpritePtr loading1, loading2;

  void ShowNotice(const std::string& message);
  void ShowLoading();
};

// Says that the save cannot be read, reports it, and leads back to the title.
class DBErrorAndRecoverController : public Component {
 public:
  Ref<Object> show_error_popup, ask_recover_popup;
  Ref<Text> show_error_text, go_title_text, start_recover_text, ask_recover_text;
  Ref<Button> go_title_button, start_recover_button;

  void ShowErrorMessage(const std::string& error_info);
  static void SendDBError(const std::string& error_info);
};

Ref<Error_PopupController> BuildErrorPopup(Object& parent);
Ref<OK_PopupController> BuildOKPopup(Object& parent);
Ref<YesNo_PopupController> BuildYesNoPopup(Object& parent);
Ref<Info_NoButton_PopupController> BuildNoButtonPopup(Object& parent);
Ref<DBErrorAndRecoverController> BuildDBErrorPopup(Object& parent);

}  // namespace marl
