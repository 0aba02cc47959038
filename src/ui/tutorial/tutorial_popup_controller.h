// The balloon in which the guide says a tutorial's pages. It destroys itself after the last.
#pragma once

#include <deque>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class TutorialPopopController : public Component {
 public:
  Ref<Object> cover;  // goes on the popup stack
  Ref<Object> popup;  // the balloon within it
  Ref<Text> message_text;
  Ref<Button> button;

  // Without pages nothing shows and the handler is dropped.
  void ShowTutorial(std::vector<std::string> pages, Action handler);
  // One page, its taps allowed half a second after it shows.
  void ShowMessage(const std::string& message, Action handler);

 private:
  void Update() override;
  void Open(std::vector<std::string> pages, Action handler, bool single_message);
  void ShowContents(bool shown);
  void AllowTapsSoon();
  Task<> Reveal(bool single_message);
  void ShowNextMessage();
  void ClosePopup();

  std::deque<std::string> pages_;
  Action handler_;
};

Ref<TutorialPopopController> BuildTutorialPopup(Object& parent);
// Move the balloon from low on the right to high on the left, or to the left just under the owner's status.
void RaiseBalloon(TutorialPopopController& tutorial);
void HangBalloonBelowStatus(TutorialPopopController& tutorial);

}  // namespace marl
