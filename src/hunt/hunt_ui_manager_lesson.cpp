// The first hunt teaches the bow on a board: hold, aim, let go.
#include "content/text/localization_manager.h"
#include "hunt/aim_control.h"
#include "hunt/arrow_event.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_screen_parts.h"
#include "hunt/hunt_texts.h"
#include "hunt/hunt_ui_manager.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

void GoToStep(hunt_lesson::Step step) { HuntCommonScript::Instance->Tutorial = step; }

}  // namespace

void Hunt_UIManager::Tutorial3() {
  GoToStep(hunt_lesson::kPressStart);
  hunt::Spotlight(ItemSelectStart->object());
  // This stays false through the lesson, until StartRealHunt sets it.
  HuntGameDirector::Instance->TutorialFin = false;
  OnTap(*ItemSelectStart, [this] { Tutorial4(); });
}

void Hunt_UIManager::Tutorial4() {
  hunt::EndSpotlight();
  // Both routes into the lesson share this step: directly when the tutorial is already finished,
  // otherwise as the callback at its end.
  const auto begin = [self = Ref<Hunt_UIManager>(this)] {
    if (!self) return;
    GoToStep(hunt_lesson::kHold);
    for (const auto& hint : {self->Fingger, self->PelmoButtonGo, AImControl::Instance->HintParticle}) {
      hint->SetActive(true);
    }
    self->PelmoText->SetText(Tr("hunt", hunt_text::kHold));
  };
  // A finished tutorial never calls back, and the lesson would stand still.
  TutorialManager::IsEndTutorial(tutorial::kHunt) ? begin() : Tutorials().ShowTutorial(tutorial::kHunt, begin);
}

// The finger gives way to the movement hint, which stays on until StartRealHunt hides it.
void Hunt_UIManager::Tutorial5() {
  GoToStep(hunt_lesson::kTurn);
  hunt::EndSpotlight();
  Fingger->SetActive(false);
  PelmoText->SetText(Tr("hunt", hunt_text::kTurn));
  MoveHint->SetActive(true);
}

void Hunt_UIManager::Tutorial6() {
  GoToStep(hunt_lesson::kLetGo);
  hunt::EndSpotlight();
  PelmoText->SetText(Tr("hunt", hunt_text::kLetGo));
}

void Hunt_UIManager::Tutorial8() {
  GoToStep(hunt_lesson::kTryAgain);
  HuntScenePigGenerate::Instance->InitFakePigGenerate();
}

void Hunt_UIManager::Tutorial9() {
  // Earlier listeners go first, so that the next tap on this button does nothing but start the
  // real hunt.
  PelmoButton->on_click.Clear();
  PelmoButtonGo->SetActive(false);  // the guide speaks from the big balloon meanwhile
  Tutorials().ShowTutorial(tutorial::kHuntEnd, [self = Ref<Hunt_UIManager>(this)] {
    if (!self) return;
    self->PelmoButtonGo->SetActive(true);
    // The balloon and the button inside it have separate switches, and both must be on before the
    // tap can be awaited.
    self->PelmoButton->object().SetActive(true);
    self->PelmoText->SetText(Tr("hunt", hunt_text::kHold));
    self->OnTap(*self->PelmoButton, [self] { self->StartRealHunt(); });
  });
}

// This undoes what the lesson left behind before play goes on: the recorded hit on the target, the
// hints, and the arrow, which is reset. The button is hidden and its listeners dropped, so the
// start cannot be triggered twice.
void Hunt_UIManager::StartRealHunt() {
  PlaySound("click");
  ArrowEvent::Instance->SuccessHitTargetPig = false;
  GoToStep(hunt_lesson::kRealHunt);
  HuntGameDirector::Instance->TutorialFin = true;
  HuntGameDirector::Instance->SetStartHunt(true);
  PelmoButtonGo->SetActive(false);
  MoveHint->SetActive(false);
  ArrowEvent::Instance->Reset(true);
  PelmoButton->object().SetActive(false);
  PelmoButton->on_click.Clear();
}

}  // namespace marl
