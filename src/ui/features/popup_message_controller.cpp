/*
 * Keeps at most one operator message for the run and shows it as a popup. CheckPopupMessageData
 * picks it from the server's reply, ShowPopup builds the popup, and Show takes the message out of
 * the shared choice, counts it and fetches its picture. The tracking pages use the same component
 * and the same way out: ClosePopup leads to CleanObject, which destroys the popup and runs
 * mHandler. A failed download takes that way too, so whatever waits for the popup still goes on.
 */
#include "ui/features/popup_message_controller.h"

#include <nlohmann/json.hpp>

#include "content/text/localization_manager.h"
#include "content/text/localized_manager_data.h"
#include "datastore/common.h"
#include "engine/base/random.h"
#include "gamestate/other_data_manager.h"
#include "ui/ads/ad_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"

namespace marl {
namespace {

constexpr int kAllowTrackingText = 193, kPrivacySettingsText = 194;

// Number 0 while there is none.
struct ChosenMessage : PopupDataDetail, Rovo_Singleton<ChosenMessage> {};
PopupDataDetail& Chosen() { return ChosenMessage::Instance(); }

// The messages of a reply that the player may still be shown.
std::vector<PopupDataDetail> Candidates(const std::string& reply) {
  // Parsing with exceptions off turns a malformed reply into a discarded value, which is no object
  // and so gives an empty list.
  const auto document = nlohmann::json::parse(reply, nullptr, false);
  std::vector<PopupDataDetail> candidates;
  if (!document.is_object() || !document.contains("data") || !document["data"].is_array()) return candidates;
  for (const auto& entry : document["data"]) {
    // value() throws when an entry is no object or a field has the wrong type. Catching that for
    // each entry costs only the bad one and keeps the rest.
    IgnoreErrors([&] {
      const PopupDataDetail message{entry.value("no", 0), entry.value("url", ""), entry.value("image", ""),
                                    entry.value("view_count", 0)};
      // With a view_count of 3 the message qualifies after 0, 1 or 2 showings and drops out after
      // the third. A missing view_count reads as 0 and is never shown; a missing number reads as
      // 0, which stands for no message.
      if (message.no != 0 && OtherDataManager::GetInstance().GetPopupMessageCount(message.no) < message.view_count) {
        candidates.push_back(message);
      }
    });
  }
  return candidates;
}

}  // namespace

Task<> PopupMessageController::CheckPopupMessageData() {
  // Emptied before the request, so that a failure or a reply without candidates leaves no message
  // instead of the previous one.
  Chosen() = {};
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_POPUP_MESSAGE)
                                .Add("pkg", Rovo_CreateLocalizedManagerData::GetLocalizedManagerData().GetPackageName())
                                .Add("o", 2)
                                .Cash()
                                .Send();
  if (!reply.Ok()) co_return;
  const std::vector<PopupDataDetail> candidates = Candidates(reply.text);
  if (!candidates.empty()) Chosen() = Random().Pick(candidates);
}

bool PopupMessageController::HasPopupMessage() { return Chosen().no != 0; }

void PopupMessageController::ShowPopup(Action handler) {
  // A message without a picture has nothing to show, so the handler runs at once and no showing is
  // counted.
  if (!HasPopupMessage() || Chosen().image.empty()) return CallIfSet(handler);
  Instantiate(BuildPopupMessage, *CommonUIManager::Instance->FrontCanvasChild)->Show(std::move(handler));
}

Task<> PopupMessageController::Show(Action handler) {
  // Taking the choice now keeps a message from showing twice when a change of scene removes its popup.
  const PopupDataDetail message = std::exchange(Chosen(), {});
  mHandler = std::move(handler);
  OtherDataManager::GetInstance().IncrementPopupMessageCount(message.no);
  ok_button->object().SetActive(false);
  // The url is copied into the handler, because message ends with this coroutine while the button
  // lives on.
  LinkButton->on_click.Add(this, [url = message.url] { Ads().OpenOutside(url); });

  // The popup stands on the stack unseen while its picture loads, so that the dimmer ends with it.
  picture_panel->SetActive(false);
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0, true);
  const http::Response response =
      co_await http::Fetch({.url = message.image, .timeout_seconds = Common::HTTP_TIMEOUT_SEC});
  // A failed request and a body that is no picture both end as null, so one check covers them.
  const TexturePtr picture = response.Ok() ? Texture::Decode(response.body) : nullptr;
  if (!picture) co_return CommonAnimation::Instance().PopDown(object(), true, [this] { CleanObject(); }, nullptr, 0);
  PopupImage->SetTexture(picture);
  picture_panel->SetActive(true);
  Open();
}

void PopupMessageController::RequestAllowTracking(Action handler) {
  mHandler = std::move(handler);
  PopupImage->sprite = allow_tracking_image;
  // Here ok_button is the way to close, the reverse of Show, which hides ok_button and keeps the
  // close button.
  close_button->object().SetActive(false);
  Open();
}

// Swaps the poster for the tracking page inside the same popup. On an old system the page has
// another text and no settings button.
void PopupMessageController::ShowTrackingPanel(bool for_old_system) {
  picture_panel->SetActive(false);
  ReRequestAllowTrackingImage->SetActive(true);
  DetailText->SetText(Tr("common", for_old_system ? kPrivacySettingsText : kAllowTrackingText));
  SettingButton->object().SetActive(!for_old_system);
  Open();
}

void PopupMessageController::Open() { CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0.25f, true); }

void PopupMessageController::ClosePopup() {
  CommonAnimation::Instance().PopDown(object(), true, [this] { CleanObject(); });
}

void PopupMessageController::CleanObject() {
  Destroy(object());
  // The handler is taken out before it runs, so it cannot run a second time from this popup.
  CallIfSet(std::exchange(mHandler, nullptr));
}

}  // namespace marl
