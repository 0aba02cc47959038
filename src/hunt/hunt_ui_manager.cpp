/*
 * Runs the play screen between shots: it counts the time, keeps the arrows and the streak, and
 * answers the popups' buttons. Awake saves the length of a shot before anything counts down, and
 * Start binds the buttons that the layout has made. CountTime reschedules itself every tenth of a
 * second; at zero OnTimeUp takes an arrow and, unless CheckTicket returns true, opens the ready
 * popup, whose button leads through NextArrow to the next shot. A kept pig goes through GetPig to
 * the arrival panel instead. The rest of the shot's state is reached through HuntGameDirector and
 * ArrowEvent.
 */
#include "hunt/hunt_ui_manager.h"

#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "hunt/aim_control.h"
#include "hunt/arrow_event.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_screen_parts.h"
#include "hunt/hunt_texts.h"
#include "ui/ads/ad_manager.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/scenes/change_scene.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr float kTick = 0.1f, kHurrySeconds = 3;

HuntGameDirector& Director() { return *HuntGameDirector::Instance; }
ArrowEvent& Arrow() { return *ArrowEvent::Instance; }
void Close(Ref<Object> popup, Action then) { CommonAnimation::Instance().PopDown(popup, true, std::move(then)); }

}  // namespace

void Hunt_UIManager::Open(Ref<Object> popup, Action then) {
  CommonAnimation::Instance().PopUp(popup, true, true, std::move(then));
}

void Hunt_UIManager::ReturnToMenu() { ChangeScene::instance->Change(scene_name::kHuntMenu); }

void Hunt_UIManager::Awake() {
  Instance = this;
  init_remain_time_ = RemainTime;
  if (HuntGameDirector::IsPractice()) {
    OtherDataManager::GetInstance().CheckHuntPracticeResult(StoredBestStreak(), {}, true);
  }
  Mushroom_Root->SetActive(TutorialManager::IsEndTutorial(tutorial::kMushroomGift) || HaveMushroom());
}

void Hunt_UIManager::Start() {
  if (!HuntGameDirector::IsPractice()) HuntStartUI->SetParent(CommonUIManager::Instance->PerspectiveCanvas);
  hunt::GiveSounds(Music_id1_HuntBut, Music_CancelBut);
  UpdateTimeUI();
  BindButtons();
  SetUpPractice();
  CommonUIManager::Instance->BarMainControl(Tr("hunt", hunt_text::kHunt));
  SetUpItems();
}

void Hunt_UIManager::OnTap(Button& button, Action action) {
  button.on_click.Add(this, hunt::OneFinger(std::move(action)));
}

void Hunt_UIManager::BindButtons() {
  for (const auto& button : {PracticePopUpReturnBut, CloseAdsPopUpBut, NoGetBut}) OnTap(*button, ReturnToMenu);
  OnTap(*ReadyBut, [this] { Close(ReadyPopUp, [this] { NextArrow(); }); });
  OnTap(*WatchAdsBut, [this] { WatchAdvertisement(); });
  OnTap(*PracticeStart,
        [this] { Close(PracticePopUp, [this] { DelayFrames(1, [] { Director().SetStartHunt(true); }); }); });
  OnTap(*ContinuePracticeBut, [this] { CloseArrivalPanel([this] { ContinuePractice(); }); });
  OnTap(*StopPracticeBut, [this] { CloseArrivalPanel([this] { StopPracticeEvent(); }); });
  SendCatchOnTap(CatchPigArrivalFarm, PigPlace::FARM, scene_name::kFarm);
  SendCatchOnTap(CatchPigArrivalAuction, PigPlace::AUCTION, scene_name::kAuction);
  OnTap(*ItemSelectCancel, [this] { CancelItemSelection(); });
  OnTap(*ItemSelectStart, [this] {
    CommonUIManager::Instance->CloseMainBar();
    HuntBarMainText->object().Parent()->SetActive(true);
    Director().SetStartHunt(true);
  });
}

void Hunt_UIManager::SendCatchOnTap(Ref<Button> button, PigPlace place, const char* scene) {
  OnTap(*button, [=, this] {
    button->on_click.Clear();
    CloseArrivalPanel([=, this] {
      if (getPigData) getPigData->place = place;
      ChangeScene::instance->Change(scene);
    });
  });
}

// The lesson holds the count at 3 whatever is passed and leaves the label as it is; the label
// follows only once TutorialFin is set.
void Hunt_UIManager::SetRemainArrow(int count) {
  if (!Director().TutorialFin) {
    remain_arrow_ = kQuiver;
    return;
  }
  remain_arrow_ = count;
  Remain_UI->SetText(std::to_string(count));
}

void Hunt_UIManager::SetConsecCount(int count) {
  consec_count_ = count;
  ConsecCountText->SetText(std::to_string(count));
}

// Goes from 15 to 14.9 as round(15 / 0.1 - 1) * 0.1 = 149 * 0.1. Zero is shown for one tick before
// OnTimeUp, after which no tick is scheduled here, so the clock rests until it is started again.
void Hunt_UIManager::CountTime() {
  if (!Director().TutorialFin) return;
  StopTimer();  // one timer, however often it is started
  if (RemainTime <= 0) return OnTimeUp();
  // In whole tenths: repeated float steps of 0.1 stop short of 0 from some starts, and the next would show "-0.1".
  RemainTime = std::round(RemainTime / kTick - 1) * kTick;
  Time_UI->color = RemainTime <= kHurrySeconds ? hunt::kRed : Brown;
  UpdateTimeUI();
  Invoke("CountTime", kTick, [this] { CountTime(); });
}

void Hunt_UIManager::SetShotSeconds(float seconds) {
  RemainTime = init_remain_time_ = seconds;
  UpdateTimeUI();
}

// CountTime takes the first tenth at once, so a shot of 15 seconds opens at 14.9. In the lesson it
// returns early, and the last call then writes the full, standing time.
void Hunt_UIManager::RestartTimer() {
  RemainTime = init_remain_time_;
  CountTime();
  UpdateTimeUI();
}

void Hunt_UIManager::UpdateTimeUI() { Time_UI->SetText(FormatFixed(RemainTime, 1)); }

void Hunt_UIManager::OnTimeUp() {
  // Taken off first, so that CheckTicket below is asked with the arrow already gone.
  SetRemainArrow(remain_arrow_ - 1);
  Director().mArrowEvent(false);
  Director().aimcontroller->Aim_UI->SetActive(false);
  Arrow().FailEvent();
  if (Arrow().CheckTicket()) {
    Time_UI->color = Brown;
  } else {
    DelaySeconds(0.5f, [this] { Open(ReadyPopUp); });
  }
}

void Hunt_UIManager::NextArrow() {
  Arrow().CatchPig_NoEvent();
  Arrow().Reset(true);
  Arrow().ResetImmediately(false);
  Director().mArrowEvent(true);
}

void Hunt_UIManager::WatchAdvertisement() {
  // Holds a Ref and not a bare this, because the advertisement may end after the screen has gone.
  const auto grant = [self = Ref<Hunt_UIManager>(this)] {
    if (!self) return;
    self->SetRemainArrow(self->remain_arrow_ + 1);
    self->LastChance = true;
    Close(self->WatchAdsPopUp, [self] { Open(self->ReadyPopUp); });
  };
  // Without an advertisement to show, the arrow is given at once.
  if (!Ads().IsReadyAdMovie()) return grant();
  Ads().StartAdMovie(grant);
}

void Hunt_UIManager::ContinuePractice() {
  if (Arrow().CheckTicket()) return;
  Arrow().CatchPig_NoEvent();
  Arrow().Reset(true);
}

void Hunt_UIManager::GetPig(const PigData& pig_data) {
  // Keeps the panel and its own copy of the pig, so it does not depend on this function still
  // running when it is called. On -1 no card opens.
  const auto welcome = [panel = arrival, pig_data](int pig_no) {
    if (pig_no != -1 && panel) panel->ShowArrivalPopup(pig_no, pig_data, "", {}, "", false);
  };
  PigDataManager::GetInstance().CreatePig(PigArrivalType::HUNT, PigDataManager::Rank::HUNT, welcome, getPigData);
}

void Hunt_UIManager::CatchPigNoEvent() {
  Arrow().CatchPig_NoEvent();
  if (!Arrow().CheckTicket()) DelayFrames(1, [] { Arrow().Reset(true); });
}

// `then` runs only if the panel is among the open popups in RecordList; otherwise it is dropped,
// so once the panel has left the list a further tap does nothing.
void Hunt_UIManager::CloseArrivalPanel(Action then) {
  const auto& open = CommonAnimation::Instance().RecordList;
  if (std::ranges::find(open, arrival->arrival_panel) != open.end()) Close(arrival->arrival_panel, std::move(then));
}

}  // namespace marl
