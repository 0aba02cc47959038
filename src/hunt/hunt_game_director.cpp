/*
 * Runs a hunt in the play scene. Start replays the stored requests, which put up the ground and a
 * popup. SetStartHunt(true) then swaps the overlay's controls for the hunt's panels, starts the
 * timer and the bow, and places the lesson's board or a drawn line-up of pigs. SetStartHunt(false)
 * stops timer and bow, and is also called from inside a start when a pig's model is missing. The
 * static huntmode must be set before the ground is built or the pigs are drawn.
 */
#include "hunt/hunt_game_director.h"

#include "content/loaders/model_loader.h"
#include "datastore/numbers.h"
#include "gamestate/pig_data_manager.h"
#include "hunt/aim_control.h"
#include "hunt/arrow_event.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_ui_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

constexpr int kMissingModelError = 999;
constexpr float kHuntPlaneDistance = 11;

}  // namespace

void HuntGameDirector::Start() { HuntCommonScript::Instance->RepeatRequests(); }

void HuntGameDirector::SetStartHunt(bool start) {
  Hunt_UIManager& screen = *Hunt_UIManager::Instance;
  start_hunt_ = start;
  if (!start) {
    screen.StopTimer();
    return mArrowEvent(false);
  }

  CommonUIManager& overlay = *CommonUIManager::Instance;
  overlay.SetPerspectivePlaneDistance(kHuntPlaneDistance);
  if (IsPractice()) screen.HuntStartUI->SetParent(overlay.PerspectiveCanvas);
  screen.ElseModeButRoot->SetActive(!IsPractice());
  screen.PracticeModeButRoot->SetActive(IsPractice());
  InitUISetting(true);
  // Timer and bow go on before the line-up is drawn: when a model is missing, CheckABPigList calls
  // SetStartHunt(false), which must come after them to turn them off.
  screen.CountTime();
  mArrowEvent(true);

  // The lesson starts twice: its board costs nothing, not even the mushroom.
  if (!TutorialFin) {
    HuntScenePigGenerate::Instance->InitFakePigGenerate();
  } else if (!BeginRealHunt()) {
    return;
  }
  if (screen.UsingItemPopUp->ActiveSelf()) CommonAnimation::Instance().PopDown(screen.UsingItemPopUp);
}

bool HuntGameDirector::BeginRealHunt() {
  Hunt_UIManager& screen = *Hunt_UIManager::Instance;
  // The draw comes before TakeTicket, so a line-up that fails for a missing model costs no ticket.
  auto pigs = CheckABPigList(screen.MushroomCheck());
  if (!pigs) return false;

  bool snail = false, rainbow = false;
  if (IsPractice()) {
    screen.SetConsecCount(0);
  } else {
    if (!HuntCommonScript::Instance->TakeTicket()) return false;
    if (const std::optional<int> sex = screen.AppleCheck()) {
      for (PigData& pig : *pigs) pig.sex = *sex;
    }
    snail = screen.SnailCheck();
    rainbow = screen.BowCheck();
  }
  ChooseBow(rainbow);
  HuntScenePigGenerate::Instance->InitPigGenerate(*pigs, snail);
  return true;
}

// Mesh, material and speed are set for either bow, so a rainbow hunt leaves none of them behind
// for the next normal one.
void HuntGameDirector::ChooseBow(bool rainbow) {
  ArrowEvent& arrow = *ArrowEvent::Instance;
  arrow.meshFilter->mesh = rainbow ? arrow.RainbowBow : arrow.NormalBow;
  const BowLook& look = rainbow ? RainbowHunt : NormalHunt;
  bow_renderer->mesh = look.mesh;
  bow_renderer->SetMaterial(look.material);
  aimcontroller->ShootSpeed = rainbow ? aimcontroller->RainbowSpeed : aimcontroller->NormalSpeed;
}

void HuntGameDirector::InitUISetting(bool open) {
  // While the lesson's board is up these two panels keep their state; the overlay's controls still
  // switch.
  if (TutorialFin) {
    Info->SetActive(open);
    Hunt_UIManager::Instance->ItemInfoRoot->SetActive(open);
  }
  CommonUIManager& overlay = *CommonUIManager::Instance;
  overlay.SetInformationButtonStatus(!open);
  overlay.SetUserStatus(!open);
  overlay.SetCommonButton(!open);
}

void HuntGameDirector::MapListControl() {
  Hunt_UIManager::Instance->ConsecHintUI->SetActive(IsPractice());
  Hunt_UIManager::Instance->ElseHintUI->SetActive(!IsPractice());
  Destroy(MapTemp);
  // Practice is 3 in HuntMode, so GroundIndex gives 2, the third builder; `at` throws if the list
  // is shorter.
  MapTemp = Instantiate(MapObject.at(GroundIndex(huntmode)));
}

void HuntGameDirector::mArrowEvent(bool state) {
  BowRoot->SetActive(state);
  aimcontroller->SetEnabled(state);
}

std::optional<std::vector<PigData>> HuntGameDirector::CheckABPigList(int mushroom) {
  // No mushroom sends 0; mushroom 1 sends kFirstMushroom itself, and 5 sends kFirstMushroom + 4.
  std::vector<PigData> pigs = PigDataManager::GetInstance().GetHuntPigArray(
      static_cast<int>(huntmode), HuntCommonScript::Instance->IsRareHunt(),
      mushroom > 0 ? item::kFirstMushroom + mushroom - 1 : 0);
  for (const PigData& pig : pigs) {
    if (Rovo_LoadAssetBundleFBX::CheckABData(pig.nType)) continue;
    SetStartHunt(false);
    Messages().ShowError(kMissingModelError, Hunt_UIManager::ReturnToMenu);
    return std::nullopt;
  }
  return pigs;
}

}  // namespace marl
