// Every message to the player: numbered errors, OK and yes/no questions, notices and the loading indicator.
// All calls return at once. Handlers may be absent, and run after the popup has closed; a change of scene removes the
// popups without running them. A font size or measure of 0 keeps the popup's own.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace marl {

struct YesNo_PopupController;

struct SetUIData {
  float Width = 0, Height = 0;
};

// The keys of the title and the explanation of an error code, in the "error" texts.
std::pair<int, int> ErrorTextKeys(int error_code);

class InfoCanvasController : public Component {
 public:
  static inline Ref<InfoCanvasController> mInstance;
  static InfoCanvasController& GetInstance() { return *mInstance; }

  Ref<Object> ChildSafeArea;

  // Code 102 also leads back to the loading scene.
  void ShowError(int error_code, Action handler = {}, int font_size_large = 0, int font_size_small = 0);
  void ShowError(const std::string& large_text, const std::string& small_text, Action handler = {},
                 int font_size_large = 0, int font_size_small = 0);
  void ShowDBErrorAndRecover(const std::string& error_info);

  void ShowOKMessage(const std::string& message, Action handler = {}, bool mResizeTextForBestFit = true,
                     int mFontSize = 0);
  void ShowOKMessage(const std::string& message, SetUIData ui_data, Action handler = {});
  Ref<YesNo_PopupController> ShowMessage(const std::string& message, Action yes_handler, Action no_handler = {},
                                         int font_size = 0, float width = 0, float height = 0);

  // These two run their handler once the popup has opened.
  void ShowNoButtonInfo(const std::string& message, Action handler = {});
  void ShowLoading(Action handler = {});
  // Runs the handler once for each popup that it closes, so not at all when none is open.
  void CloseNoButtonInfo(Action handler = {});
  // Runs the handler exactly once, when all are closed.
  void CloseLoading(Action handler);

  void InitializeChild();

 private:
  void Awake() override;

  std::vector<Ref<Object>> no_button_popups_;
};

// Short for InfoCanvasController::GetInstance(): `Messages().ShowError(100)`.
inline InfoCanvasController& Messages() { return InfoCanvasController::GetInstance(); }

}  // namespace marl
