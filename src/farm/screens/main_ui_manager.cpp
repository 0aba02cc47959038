/*
 * Drives the farm's counts, the popup with a pig's information and name, the question about moving
 * a pig, and the panels over the pigs. For the popup, OpenPigInfoPopup must come before PIG_INFO,
 * whose last step fills the changing values only if the popup counts as open. The popup works on
 * its own copy of the pig, read from the store, so changes also have to be passed to the store and
 * to the live pig. Two flags guard its animations: isPopUI holds from the first frame of opening
 * to the end of closing, canTouchPigInfo only while it can be used.
 */
#include "farm/screens/main_ui_manager.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "farm/farm_game_director.h"
#include "farm/pig/farm_pig_generator.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "ui/kit/ui_animation_control.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Screens = Farm_MainUIManager;

constexpr int kFarmTitle = 2;                                                       // "center"
constexpr int kCountTitle = 1, kToPasture = 135, kToFarm = 136, kFreePlaces = 137;  // "farm"
constexpr int kNeedsNoExercise = 86, kNeedsExercise = 87;                           // "common"
constexpr int kExercised = 57;                                                      // "land"
constexpr int kVaccineSound = 36;

PigDataManager& PigStore() { return PigDataManager::GetInstance(); }
Farm_TutorialAnimation& Lessons() { return *Farm_TutorialAnimation::Instance; }
bool IsLegend(const PigData& pig) { return GetPigInfomation::KindClass(pig.bType) == kind_class::kLegend; }

// The panel is made small before it is activated, so that it does not flash up in full size.
void Grow(Object& panel, Action then = {}) {
  panel.SetLocalScale(0.1f).SetActive(true);
  UIAnimationControl::UIOpenCloseScale(panel, Vec3(1), PopData().SetPopUp.Duration, PopData().SetPopUp.EaseCurve, true,
                                       then);
}

void Shrink(Object& panel, Action then = {}) {
  UIAnimationControl::UIOpenCloseScale(panel, Vec3(0), PopData().SetPopDown.Duration, PopData().SetPopDown.EaseCurve,
                                       false, then);
}

}  // namespace

int FullnessBar::Show(float share) const {
  if (share == 0.03f) share = 0;
  bar->SetValue(share);
  bar->fill->style.fill = colors[FullBarControl(share)];
  return ShownPercent(share);
}

int FullnessBar::ShownPercent(float share) { return static_cast<int>(std::lround(share * 100)); }

// ---- Counts

void Screens::Start() {
  CommonPigQuantityInfo::BarMainControl("center", kFarmTitle);
  UpdateFarmPigNum();
  // Without a common UI there is nobody to hand the side groups to; the counts above are set up
  // either way.
  if (!CommonUIManager::Instance) return;
  CommonUIManager::Instance->LocalLeftUI = MoveLeftUIObj;
  CommonUIManager::Instance->LocalRightUI = MoveRightUIObj;
}

void Screens::UpdateFarmPigNum() {
  const auto count = [](PigPlace place) { return static_cast<int>(Rovo_DBCheck::LivePigs(place).size()); };
  // Pasture pigs are counted on their own for the free places, and once more in the farm's total
  // below.
  pigHobokuQuantity = count(PigPlace::HOBOKU);
  pigHobokuMax = PigStore().GetCurrentCanArringPigMaxNum(PigPlace::HOBOKU);
  const int pigFarmMax = PigStore().GetCurrentCanArringPigMaxNum(PigPlace::FARM);
  int pigFarmQuantity = count(PigPlace::FARM) + pigHobokuQuantity;
  // The cleaner pig takes a place.
  if (PigStore().IsFarmFull() ? pigFarmQuantity < pigFarmMax : Farm_GameDirector::CheckClearPig()) ++pigFarmQuantity;
  CommonPigQuantityInfo::CheckPigQuantity(Tr("farm", kCountTitle), pigFarmQuantity, pigFarmMax);
  if (Farm_GameDirector::Instance->isHoboku) {
    CommonPigQuantityInfo::CheckPigHobokuQuantity(Tr("farm", kFreePlaces), pigHobokuMax - pigHobokuQuantity);
  } else if (CommonUIManager::Instance) {
    CommonUIManager::Instance->CloseTrdBar();
  }
}

// ---- A pig's information

void Screens::OpenPigInfoPopup(bool firstVaccination, Vec2 touch_pos) {
  // A second call while the popup opens, stands or closes does nothing, because the flag falls
  // only when the closing animation has ended.
  if (std::exchange(isPopUI, true)) return;
  TouchMaskUI->object().SetActive(true);
  Grow(*PigInfoPopup, [this, firstVaccination] { OnPopupOpen(firstVaccination); });
  // It flies out of the pig.
  const Vec3 resting = PigInfoPopup->LocalPosition();
  // Wider screens get a shorter flight: a width of 2436 gives 1.8 and so about 0.11 seconds, a
  // width of 1218 gives 1.3 and about 0.15.
  const float haste = Screen::Size().x / 2436 + 0.8f;
  // The resting place has to be read before this move, or the popup would fly to the point it
  // starts from.
  MoveToScreenPoint(*PigInfoPopup, touch_pos);
  TweenLocalMove(*PigInfoPopup, resting, 0.2f / haste).SetEase(Ease::kLinear);
  PopUI->alpha = 0;
  TweenAlpha(*PopUI, 1, 0.05f / haste).SetEase(Ease::kLinear);
}

void Screens::OnPopupOpen(bool firstVaccination) {
  // From here on the popup can be closed and the name changed; during the opening animation both
  // are refused.
  canTouchPigInfo = true;
  if (Farm_TutorialAnimation::IsRunning(tutorial::kPigInfo)) Lessons().CallPigInformationTutorialAnimation(4);
  if (Farm_TutorialAnimation::IsRunning(tutorial::kPasture)) Lessons().CallPigExerAnimation(2);
  if (!firstVaccination) return;
  PlaySound(kVaccineSound, AudioState::DefendOverwrite);
  // The badge lands like a stamp, shrinking from double size to its own.
  TweenScale(StateImage->SetLocalScale(2), Vec3(1), 0.3f).SetEase(Ease::kOutBack);
}

void Screens::PIG_INFO(const PigData& data, Farm_PigController& pigControl, const std::string& state) {
  // A refresh for a pig other than the one shown, or with none shown, is dropped. A state that is
  // not empty makes `data` the pig on show.
  if (state.empty() && (!pig_data || pig_data->no != data.no)) return;
  // Only the number is taken from `data`; the rest is read anew from the store. The pig must have
  // a row, since value() throws without one.
  const PigData& pig = pig_data.emplace(PigStore().GetPigData(data.no).value());
  pigController = pigControl;
  const bool is_legend = IsLegend(pig);
  // The lesson is marked as done as soon as it is shown, so the next refresh does not bring it up
  // again.
  if (is_legend && !TutorialManager::IsEndTutorial(tutorial::kLegendPig)) {
    Tutorials().ShowTutorial(tutorial::kLegendPig);
    Tutorials().SetEndTutorial(tutorial::kLegendPig);
  }

  PigNameText->SetText(GetPigNameData(pig));
  WeightText->SetText(PigBodyInfo(pig, "Weight"));
  FullPercentText->SetText(CallEatFrequency(pig));
  StateImage->SetActive(pig.status == pig_rules::kVaccinated);
  const int need = PigStore().GetPigAbout(pig.bType).value().isExer ? kNeedsExercise : kNeedsNoExercise;
  // A legend hides its exercise. For others, exercise already done goes before the question
  // whether the kind needs it.
  GrazingInfo->SetText(is_legend ? kUnknown : pig.isExer ? Tr("land", kExercised) : Tr("common", need));
  GrazingInfo->SetColor(pig.isExer && !is_legend ? ExercisedColor : PlainColor);
  GenderImage->SetSprite(Rovo_CreateGenderData::Picture(pig.sex, pig.isPair == 1 ? "mating_end" : "mating_no"));
  PigIconImage->SetSprite(PigIcon(pig.nType));
  TalkPigHintText->SetText(PigStore().GetPigHint(pig));
  TalkFoodInfoText->SetText(PigStore().GetPigFoodHint(pig));
  LegendStarObj->SetActive(is_legend);
  StarRootObj->SetActive(!is_legend);
  StarSystem(StarImage, pig.bType);
  SetPigInfoPopupPigLikeFood(pig, FoodImage, *FoodGrouoObj, *FoodInfo, is_legend ? "legend" : "");
  // Fills age and fullness at once instead of leaving the last pig's values until the next frame.
  Update();
}

// Age and fullness change while the popup is open, so they are worked out again each frame; the
// other texts wait for PIG_INFO.
void Screens::Update() {
  if (!pig_data || !isPopUI) return;
  GrowingTimeText->SetText(PigBodyInfo(*pig_data, "Life_Main"));
  Full_Bar.bar->text->SetText(fmt::format("{}%", Full_Bar.Show(FullCheckForUI(*pig_data))));
}

void Screens::ClosePigInfoPopup() {
  // Taking the flag down at once lets a double tap close only once, and a tap during the opening
  // is ignored.
  if (!std::exchange(canTouchPigInfo, false)) return;
  PlaySound("cancel");
  Lessons().SetPigInformationTutorialAnimationEnd();
  TouchMaskUI->object().SetActive(false);
  // The pig is let go only when the popup has shrunk, so Update can still draw it on the way out.
  Shrink(*PigInfoPopup, [this] {
    pig_data.reset();
    pigController = nullptr;
    isPopUI = false;
    Rovo_Pig2DImageData::Instance().UnloadedAB();
  });
  // The main lock outlasts the tap by a second, counted from here and not from the end of the
  // animation.
  DelaySeconds(1, [] { PigSystem_Generate::SetMainLock(false); });
}

void Screens::ChangePigName() {
  if (!canTouchPigInfo) return;
  SetNameUIMask->SetActive(true);
  PigNameInputField->SetText(GetPigNameData(*pig_data));
  Grow(*PigSetNameObj);
}

std::optional<int> Screens::CheckInputName(const std::string& name) {
  // The limit counts UTF-16 units, not characters: an emoji outside the basic plane takes two, so
  // four of them fill the 8.
  if (Utf16Length(name) > kLongestName) return farm_error::kNameTooLong;
  if (Common::ContainsSpecialCharacter(name)) return farm_error::kNameForbidden;
  if (IsWhiteSpaceOnly(name)) return farm_error::kNameEmpty;
  return std::nullopt;
}

void Screens::TouchOkSetPigName() {
  const std::string name = PigNameInputField->GetText();
  // On an error the input stays open with its text, so the player can correct it.
  if (const auto error = CheckInputName(name)) return Farm_GameDirector::ErrorMessage(*error);
  PigStore().SetPigName(pig_data->no, name);
  PigNameText->SetText(GetPigNameData(*pig_data));
  // The live pig has its own copy of the data, and the mini panels are filled from that one.
  if (pigController) pigController->data.name = name;
  if (miniInfoTouchInt > 0) MiniInfoControl();
  CloseSetPigNameUI();
}

void Screens::CloseSetPigNameUI() {
  SetNameUIMask->SetActive(false);
  // The text is emptied after the panel has shrunk, so it does not vanish before the player's
  // eyes.
  Shrink(*PigSetNameObj, [this] { PigNameInputField->SetText(""); });
}

void Screens::DebugGrowingBtnEvent() {
  PigStore().SetLevelUp(pig_data.value());
  pigController->SetPigData(*pig_data);
}

void Screens::DebugHungryBtnEvent() {
  // Takes the last meal back to the default of a new PigData, then passes the copy to the store
  // and the live pig.
  pig_data.value().lastEat = PigData().lastEat;
  PigStore().SetPigData(*pig_data);
  pigController->SetPigData(*pig_data);
}

// ---- Between farm and pasture

void Screens::ChangeFarmHobokuManager(Farm_PigController& pig, PigPlace selfSite) {
  // `selfSite` is where the pig was dropped. If it was picked up on the same side of the fence, it
  // settles without a question.
  if (selfSite == getCurrentStie) return pig.FarmHobokuSystem(selfSite);
  // Two fingers can drop two pigs; only one is asked about.
  if (moving_pig_) return pig.FarmHobokuSystem(pig.data.place);
  moving_pig_ = pig;
  const bool to_pasture = selfSite == PigPlace::HOBOKU;
  ChangeFarmHobokuText->SetText(Tr("farm", to_pasture ? kToPasture : kToFarm));
  FarmHobokuIcon->SetSprite(FarmHobokuIconData[to_pasture]);
  TouchMaskUI->object().SetActive(true);
  Grow(*ChangeFarmHobokuObj);
}

void Screens::AnswerMove(bool moves) {
  // Taking the pig out first means that a second tap, while the question shrinks away, finds
  // nothing to answer.
  const auto pig = std::exchange(moving_pig_, nullptr);
  if (!pig) return;
  // A yes swaps the side and a no keeps it. A farm pig with yes gives false != true, so the
  // pasture; a pasture pig with no gives true != false, the pasture again.
  const bool to_pasture = (pig->data.place == PigPlace::HOBOKU) != moves;
  pig->FarmHobokuSystem(to_pasture ? PigPlace::HOBOKU : PigPlace::FARM);
  // The recount comes after the pig has been sent to its side, and it also renews the free places.
  UpdateFarmPigNum();
  TouchMaskUI->object().SetActive(false);
  Shrink(*ChangeFarmHobokuObj);
}

// ---- The mini panels

void Screens::MiniInfoShow() {
  const auto pigs = Farm_PigGenerator::Instance->FarmPigs();
  if (pigs.empty()) return;
  const int pages = static_cast<int>(pigs.front()->farm_UIMiniPIgInfoManager->ShowInfoObject.size());
  // One more state than there are pages, for "none": with three pages the taps run 1, 2, 3, 0.
  miniInfoTouchInt = (miniInfoTouchInt + 1) % (pages + 1);
  MiniInfoControl();
}

void Screens::CloseMiniInfo() {
  // The panels are redrawn only if a page was open; page 0 then hides it.
  if (std::exchange(miniInfoTouchInt, 0) > 0) MiniInfoControl();
}

void Screens::MiniInfoControl() {
  for (const auto& pig : Farm_PigGenerator::Instance->FarmPigs())
    pig->farm_UIMiniPIgInfoManager->ShowData(miniInfoTouchInt, *pig);
}

void Farm_UIMiniPIgInfoManager::ShowData(int id, Farm_PigController& pigController) {
  constexpr float kFullnessSeconds = 600;
  ShowPage(id);
  // The timer of an earlier call is stopped on each change of page. Otherwise timers would pile
  // up, or go on for a page that is no longer shown.
  CancelInvoke("Fullness");
  const PigData& pig = pigController.data;
  if (id == 1) {
    UpdateFull(pigController, "", 0);
    // Fullness falls without any event, so the open appetite page renews itself every 600 seconds.
    InvokeRepeating("Fullness", kFullnessSeconds, kFullnessSeconds,
                    [this, owner = Ref(&pigController)] { UpdateFull(*owner, "", 0); });
  }
  if (id == 2) FillProfile(pig, pig.isPair == 1 ? "mini_end" : "mini", true);
  if (id == 3) FillBody(pig);
}

void Farm_UIMiniPIgInfoManager::UpdateFull(const Farm_PigController& pigController, const std::string& state,
                                           int foodType) {
  const PigData& pig = pigController.data;
  FullImage.Show(FullCheckForUI(pig));
  // For a legend the caller's state is replaced, so its foods are handled as a legend's whatever
  // the reason for the update.
  SetPigInfoCanvasPigLikeFood(pig, FoodImage, FoodImageBG, IsLegend(pig) ? "legend" : state, foodType);
}

}  // namespace marl
