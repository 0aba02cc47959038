// The numbered tutorials: showing them, marking them finished, and choosing the next one for a scene.
// Finished numbers are also the gates of the game's progress. The numbers are named in datastore/numbers.h.
#pragma once

#include <string>

#include "datastore/numbers.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {

class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> mInstance;
  static TutorialManager& GetInstance() { return *mInstance; }

  static bool IsEndTutorial(int tutorial_no);
  static int GetCurrentTutorialNo();  // the one last shown or finished
  static void SetTutorial(int tutorial_no, bool isEnd);
  // Unless `isControl`, it also ends the spotlight.
  void SetEndTutorial(int tutorial_no, bool isControl = false);

  // The handler runs when the player has closed the last page; a finished tutorial does nothing at all.
  void ShowTutorial(int tutorial_no, Action handler = {});
  void ShowTutorial(const std::string& message, const std::string& button_text, Action handler = {});
  // Shows a tutorial that closing it finishes. False when it was finished already.
  bool ShowOnce(int tutorial_no, Action then = {});
  void ShowMaskAndArrow(Object& rect, ShapeType shape);

  // Shows whatever the active scene should teach next.
  void CheckTutorial();
  void CheckFarmTutorial();
  void CheckSquareutorial();

 private:
  void Awake() override { mInstance = this; }
  void CheckMapTutorial();
  void CheckFirstFarmLessons();
  bool CheckPastureTutorial();
  void SendToHunt(Action after_lesson);
};

// Short for TutorialManager::GetInstance().
inline TutorialManager& Tutorials() { return TutorialManager::GetInstance(); }

}  // namespace marl
