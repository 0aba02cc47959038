// What a new player meets: the guide's welcome, and the question for their name.
#pragma once

#include <deque>
#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/input_field.h"

namespace marl {

class Loading_GameDirectorController;

class Loading_PelmoPopopController : public Component {
 public:
  Ref<Object> popup;
  Ref<Text> message_text, button_text;
  Ref<Button> button;

  // The handler runs when the last message has closed.
  void ShowTutorial(Action handler);

 private:
  void OnTap();
  void ShowNextMessage();
  void ClosePopup();

  std::deque<std::string> messages_;
  Action handler_;
  bool can_tap_ = false;
};

class Loading_Regist_PopupController : public Component {
 public:
  Ref<InputField> regist_input_field;
  Ref<Loading_GameDirectorController> director;

  void RegistOwner();
};

}  // namespace marl
