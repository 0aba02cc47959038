#include "ui/tutorial/tutorial_popup_controller.h"

#include "engine/canvas/canvas_tweens.h"
#include "ui/kit/ui_lock_control.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

// So that a hasty double tap does not skip a page.
constexpr float kIgnoreTapSeconds = 0.5f;

}  // namespace

void TutorialPopopController::ShowTutorial(std::vector<std::string> pages, Action handler) {
  if (pages.empty()) return Destroy(object());
  Open(std::move(pages), std::move(handler), false);
}

void TutorialPopopController::ShowMessage(const std::string& message, Action handler) {
  Open({message}, std::move(handler), true);
}

void TutorialPopopController::Open(std::vector<std::string> pages, Action handler, bool single_message) {
  pages_.assign(pages.begin(), pages.end());
  handler_ = std::move(handler);
  button->on_click.Add(this, [this] {
    PlaySound("click");
    ShowNextMessage();
  });
  button->SetLock(kPanelLock, true);
  message_text->SetText("");
  popup->SetActive(false);
  ShowContents(false);
  CommonAnimation::Instance().PopUp(cover, true, true, {}, false, 0, true);
  Reveal(single_message);
}

void TutorialPopopController::ShowContents(bool shown) {
  message_text->object().SetActive(shown);
  button->object().SetActive(shown);
}

void TutorialPopopController::AllowTapsSoon() {
  DelaySeconds(kIgnoreTapSeconds, [this] {
    if (button) button->SetLock(kPanelLock, false);
  });
}

// A change of scene takes the cover with it.
void TutorialPopopController::Update() {
  if (!cover) Destroy(object());
}

// The balloon pops up empty; its text and button come when it stands still. A lesson's taps are allowed from half a
// second after the balloon began to pop, a single message's from half a second after it shows.
Task<> TutorialPopopController::Reveal(bool single_message) {
  co_await Seconds(0.1f);
  if (!popup) co_return;
  popup->SetActive(true);
  if (!single_message) AllowTapsSoon();
  const Ref<FadeGroup> fade = popup->GetOrAdd<FadeGroup>();
  fade->alpha = 0;
  TweenAlpha(*fade, 1, 0.05f);
  Sequence(popup)
      .Append(TweenScale(*popup, Vec3(1.05f), 0.1f))
      .Append(TweenScale(*popup, Vec3(0.95f), 0.05f))
      .Append(TweenScale(*popup, Vec3(1), 0.05f))
      .OnComplete([self = Ref(this)] {
        if (!self) return;
        self->ShowContents(true);
        self->ShowNextMessage();
      });
}

void TutorialPopopController::ShowNextMessage() {
  button->SetLock(kPanelLock, true);
  if (pages_.empty() || pages_.front().empty()) return ClosePopup();
  message_text->SetText(pages_.front());
  pages_.pop_front();
  AllowTapsSoon();
}

void TutorialPopopController::ClosePopup() {
  popup->SetLocalScale(1.05f);
  TweenScale(*popup, Vec3(1), 0.08f).SetOwner(this).OnComplete([this] {
    CommonAnimation::Instance().PopDown(cover, true, [cover = cover] { Destroy(cover); }, nullptr, 0);
    Destroy(object());
    CallIfSet(std::exchange(handler_, nullptr));
  });
}

}  // namespace marl
