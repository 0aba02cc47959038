/*
 * Leads a new player through a short queue of messages and then takes their name. ShowTutorial
 * fills the queue and each accepted tap moves it on; with nothing left to show, the popup closes
 * and the caller's handler runs. The name form checks the name here and leaves the request to the
 * director.
 */
#include "startup/first_start_popups.h"

#include "content/text/localization_manager.h"
#include "gamestate/other_data_manager.h"
#include "startup/loading_game_director_controller.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr float kOpenDelay = 0.75f, kIgnoreTapSeconds = 0.5f;
constexpr int kWelcomeText = 78, kAskNameText = 79, kNextText = 82;
// The last button says the same in every language.
constexpr const char* kLastButton = "OK";

}  // namespace

void Loading_PelmoPopopController::ShowTutorial(Action handler) {
  object().SetActive(true);
  handler_ = std::move(handler);
  messages_ = {Tr("loading", kWelcomeText), Tr("loading", kAskNameText)};
  button->on_click.Add(this, &Loading_PelmoPopopController::OnTap);
  ShowNextMessage();
  DelaySeconds(kOpenDelay, [this] { CommonAnimation::Instance().PopUp(popup); });
}

void Loading_PelmoPopopController::OnTap() {
  // A tap uses up the permission, which ShowNextMessage gives back half a second later, so a
  // double tap can't skip a message.
  if (!std::exchange(can_tap_, false)) return;
  PlaySound("click");
  ShowNextMessage();
}

void Loading_PelmoPopopController::ShowNextMessage() {
  // An empty text ends the guide just as an empty queue does.
  if (messages_.empty() || messages_.front().empty()) return ClosePopup();
  message_text->SetText(messages_.front());
  messages_.pop_front();
  button_text->SetText(messages_.empty() ? kLastButton : Tr("loading", kNextText));
  DelaySeconds(kIgnoreTapSeconds, [this] { can_tap_ = true; });
}

void Loading_PelmoPopopController::ClosePopup() {
  CommonAnimation::Instance().PopDown(popup, true, [self = Ref(this)] {
    CallIfSet(self->handler_);
    self->object().SetActive(false);
  });
}

void Loading_Regist_PopupController::RegistOwner() {
  const std::string name = regist_input_field->GetText();
  // A non-zero code is an error: the form stays open for another try.
  if (const int error = OtherDataManager::CheckOwnerName(name)) return Messages().ShowError(error);
  director->Http_RegistOwner(name);
  object().SetActive(false);
}

}  // namespace marl
