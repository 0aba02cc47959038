/*
 * Shows messages, questions, errors and loading notices, building a new popup for each and
 * destroying it on closing. The popups sit under ChildSafeArea and pass through CommonAnimation's
 * stack, which supplies the dimmer and the tap blocker. Those with buttons go through Open, wait
 * in OnAnswer for a tap, and end in Close, which runs the caller's handler last. Those without
 * buttons are remembered in no_button_popups_ until the program closes them. A scene unload clears
 * out both kinds through InitializeChild.
 */
#include "ui/popups/info_canvas_controller.h"

#include "content/text/localization_manager.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/message_popups.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

// Code, title, explanation. 1 to 46 and 90 to 92 are the rules' refusals, 80 to 86 bad names, 100 up failures.
constexpr int kErrorTexts[][3] = {
    {1, 1, 2},       {2, 1, 4},      {3, 5, 6},      {4, 7, 8},      {5, 9, 10},     {6, 11, 12},    {7, 13, 14},
    {8, 15, 16},     {9, 17, 18},    {10, 19, 20},   {11, 21, 20},   {12, 22, 20},   {13, 23, 24},   {14, 25, 24},
    {15, 26, 3},     {16, 27, 28},   {17, 29, 30},   {18, 31, 32},   {19, 91, 92},   {20, 3, 32},    {21, 33, 34},
    {22, 35, 36},    {23, 37, 38},   {24, 37, 39},   {25, 37, 40},   {26, 41, 42},   {27, 43, 44},   {28, 45, 46},
    {29, 37, 47},    {30, 48, 49},   {31, 50, 51},   {32, 33, 75},   {33, 81, 82},   {34, 83, 84},   {35, 98, 99},
    {36, 83, 1},     {38, 111, 112}, {39, 113, 114}, {40, 113, 115}, {41, 113, 116}, {42, 117, 118}, {43, 119, 112},
    {44, 120, 112},  {45, 121, 112}, {46, 1, 123},   {80, 52, 53},   {81, 54, 53},   {82, 79, 53},   {83, 80, 56},
    {84, 55, 56},    {85, 90, 53},   {86, 77, 78},   {90, 89, 57},   {91, 89, 58},   {92, 104, 105}, {100, 59, 60},
    {101, 61, 62},   {102, 63, 64},  {103, 65, 66},  {104, 67, 68},  {105, 71, 72},  {106, 73, 74},  {107, 106, 107},
    {108, 106, 108}, {109, 109, 70}, {110, 110, 70}};
constexpr std::pair<int, int> kUnknownErrorTexts{69, 70};

// A time of 0 skips the growing, yet `opened` still runs at a later tween update and not before
// this returns. The popup gets the dimmer and stays in its own parent, not the front canvas.
void Open(Object& popup, Action opened = {}) {
  CommonAnimation::Instance().PopUp(popup, true, false, std::move(opened), false, 0);
}

// The popup is destroyed before the handler runs, so a handler that opens another popup or changes
// the scene does not find the old one in its way. The handler may be empty.
void Close(Object& popup, Action handler) {
  const auto closed = [popup = Ref<Object>(popup), handler] {
    Destroy(popup);
    CallIfSet(handler);
  };
  CommonAnimation::Instance().PopDown(popup, true, closed, nullptr, 0);
}

// The first tap on any of a popup's buttons decides.
void OnAnswer(Object& popup, Button& button, const char* sound, Action then) {
  button.on_click.Add(popup, [&popup, sound, then] {
    // Clears the handlers of the other buttons too. Otherwise a tap on Yes and then on No, before
    // the popup is gone, would run both answers.
    for (const auto& any : popup.GetAllInChildren<Button>()) any->on_click.Clear();
    PlaySound(sound);
    then();
  });
}

void CloseOnAnswer(Object& popup, Button& button, const char* sound, Action handler) {
  OnAnswer(popup, button, sound, [&popup, handler] { Close(popup, handler); });
}

// A font size of 0 keeps the size the popup was built with.
void Fill(Text& text, const std::string& message, int font_size) {
  text.SetText(message);
  if (font_size != 0) text.font_size = font_size;
}

// A side given as 0 keeps its present length: width 900 with height 0 changes the width alone.
void Resize(Object& popup, float width, float height) {
  const Vec2 size = RectOf(popup).Size();
  RectOf(popup).SetSize({width != 0 ? width : size.x, height != 0 ? height : size.y});
}

// Returns the popup already open, so that callers can still fit its text or size straight away.
// The reference must not be kept, as the popup is destroyed when it is answered.
OK_PopupController& OpenOK(Object& parent, const std::string& message, int font_size, Action handler) {
  const auto popup = Instantiate(BuildOKPopup, parent);
  Fill(*popup->text, message, font_size);
  Open(popup->object());
  CloseOnAnswer(popup->object(), *popup->ok_button, "click", std::move(handler));
  return *popup;
}

}  // namespace

// Gives the text keys for the title and the explanation: code 4 yields {7, 8}. A code without a
// row, such as 37, gets the general pair {69, 70}.
std::pair<int, int> ErrorTextKeys(int error_code) {
  for (const auto& [code, large, small] : kErrorTexts) {
    if (code == error_code) return {large, small};
  }
  return kUnknownErrorTexts;
}

void InfoCanvasController::Awake() {
  mInstance = this;
  Scenes::Unloaded().Add(this, &InfoCanvasController::InitializeChild);
}

void InfoCanvasController::ShowError(int error_code, Action handler, int font_size_large, int font_size_small) {
  if (error_code == request_error::kRefused) {
    // The caller's handler is copied into the new one, which then replaces it; captured by
    // reference, it would end up calling itself. The scene is checked after the caller's handler
    // has run, and the loading scene is not asked for when it is already active.
    handler = [handler] {
      CallIfSet(handler);
      if (Scenes::ActiveName() != scene_name::kLoading) ChangeScene::instance->Change(scene_name::kLoading);
    };
  }
  const auto [large, small] = ErrorTextKeys(error_code);
  ShowError(Tr("error", large), Tr("error", small), std::move(handler), font_size_large, font_size_small);
}

void InfoCanvasController::ShowError(const std::string& large_text, const std::string& small_text, Action handler,
                                     int font_size_large, int font_size_small) {
  const auto error = Instantiate(BuildErrorPopup, *ChildSafeArea);
  Object& popup = error->object();
  Fill(*error->error_text_large, large_text, font_size_large);
  Fill(*error->error_text_small, small_text, font_size_small);
  Open(popup);
  // The popup first springs back from 1.05 to its normal size in 0.08 seconds and closes after
  // that, so the handler runs later than the tap. Further taps in between do nothing, since
  // OnAnswer has cleared the buttons.
  OnAnswer(popup, *error->error_button, "cancel", [&popup, handler] {
    popup.SetLocalScale(1.05f);
    TweenScale(popup, Vec3(1), 0.08f).OnComplete([&popup, handler] { Close(popup, handler); });
  });
}

void InfoCanvasController::ShowDBErrorAndRecover(const std::string& error_info) {
  // During the intro and the movie the error is dropped, not kept for later.
  if (Scenes::ActiveName() == scene_name::kIntro || Scenes::ActiveName() == scene_name::kMovie) return;
  Instantiate(BuildDBErrorPopup, *ChildSafeArea)->ShowErrorMessage(error_info);
}

void InfoCanvasController::ShowOKMessage(const std::string& message, Action handler, bool mResizeTextForBestFit,
                                         int mFontSize) {
  Text& text = *OpenOK(*ChildSafeArea, message, mFontSize, std::move(handler)).text;
  // A text that would spill over the button shrinks all the same.
  text.best_fit = mResizeTextForBestFit;
  if (text.Overflows()) text.best_fit = true;
}

void InfoCanvasController::ShowOKMessage(const std::string& message, SetUIData ui_data, Action handler) {
  Resize(OpenOK(*ChildSafeArea, message, 0, std::move(handler)).object(), ui_data.Width, ui_data.Height);
}

// Sizes of 0 leave the built ones, and either handler may be empty. The returned Ref becomes empty
// once the question is answered and destroyed, so a caller that keeps it has to test it.
Ref<YesNo_PopupController> InfoCanvasController::ShowMessage(const std::string& message, Action yes_handler,
                                                             Action no_handler, int font_size, float width,
                                                             float height) {
  const auto question = Instantiate(BuildYesNoPopup, *ChildSafeArea);
  Object& popup = question->object();
  Fill(*question->text, message, font_size);
  Resize(popup, width, height);
  Open(popup);
  CloseOnAnswer(popup, *question->yes_button, "click", std::move(yes_handler));
  CloseOnAnswer(popup, *question->no_button, "cancel", std::move(no_handler));
  return question;
}

// Here the handler runs once the popup is open, not when it closes. With no button to tap, the
// popup stays until CloseNoButtonInfo or a scene unload removes it.
void InfoCanvasController::ShowNoButtonInfo(const std::string& message, Action handler) {
  const auto popup = Instantiate(BuildNoButtonPopup, *ChildSafeArea);
  popup->ShowNotice(message);
  Open(*no_button_popups_.emplace_back(popup->object()), std::move(handler));
}

void InfoCanvasController::ShowLoading(Action handler) {
  const auto popup = Instantiate(BuildNoButtonPopup, *ChildSafeArea);
  popup->ShowLoading();
  // Kept in the same list as the plain notices, so closing either kind closes both.
  Open(*no_button_popups_.emplace_back(popup->object()), std::move(handler));
}

void InfoCanvasController::CloseNoButtonInfo(Action handler) {
  // The list is emptied before the closing starts, so a popup added later waits for the next call.
  // The handler runs once per popup still alive: twice for two, and not at all when none is open.
  for (const Ref<Object>& popup : std::exchange(no_button_popups_, {})) {
    if (popup) Close(*popup, handler);
  }
}

// Passes no handler to the closing popups and runs its own once at the end, however many there
// were, even none.
void InfoCanvasController::CloseLoading(Action handler) {
  CloseNoButtonInfo();
  // Tweens complete in the order of their creation, so this one follows the closing ones.
  Sequence(this).OnComplete(std::move(handler));
}

void InfoCanvasController::InitializeChild() {
  CommonAnimation& stack = CommonAnimation::Instance();
  // The dimmer and the blocker may be lying among the popups, since the stack moves them to the
  // parent of the popup they serve. They go back to their owner first, or they would be destroyed
  // along with the children below.
  stack.CloseBGDefend();
  stack.CloseBGdefentRepaet();
  // Popups still waiting for an answer go without one, and their handlers never run.
  for (Object* popup : ChildSafeArea->Children()) DestroyImmediate(popup);
  no_button_popups_.clear();
  if (ChangeScene::instance) ChangeScene::instance->LoadingBGImg->SetActive(false);
}

}  // namespace marl
