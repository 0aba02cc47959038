// The buildings as the game's menu: where each leads, what locks it, and the mailbox with its duck.
#include "content/text/localization_manager.h"
#include "gamestate/news_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "map/buttons/building_button_control.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/decor/kamo_controller.h"
#include "map/map_game_direction.h"
#include "pigs/camera_controller.h"
#include "progress/news/news_flipbooks.h"
#include "ui/ads/ad_manager.h"
#include "ui/features/level_up_hint.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kExchangeRank = 3;
// Handed to the farm scene through SetCameraPosMode, since the farm and the pasture open the same
// scene.
constexpr int kFarmView = 0, kPastureView = 1;
constexpr int kPaperNotOutTitle = 45, kPaperNotOutText = 46;

// The first two are text numbers in the "error" table and the third in "common"; `goal` is the
// count at which the lock opens.
struct LockHint {
  int title, reason, remainder, goal;
};
constexpr LockHint kAuctionHint{27, 28, 133, 10}, kExchangeHint{29, 30, 132, 25};

bool Done(int tutorial_no) { return TutorialManager::IsEndTutorial(tutorial_no); }
bool IsPaperHidden() { return NewsDataManager::GetInstance().NewsHideControl().is_hidden; }

void Open(TapGesture& building, const char* scene) {
  building.Get<Map_BuildingButtonControl>()->ChangeSceneTapEvent(scene);
}

// Disabling the gesture keeps a second tap from asking for the scene again while the first request
// is under way.
void OpenOnce(TapGesture& building, const char* scene) {
  Open(building, scene);
  building.SetEnabled(false);
}

void OpenFarm(TapGesture& building, int view) {
  // Set before the scene change, because the mode is static and outlives this map.
  Rovo_CameraController::SetCameraPosMode = view;
  Open(building, scene_name::kFarm);
}

// The text names what is still to do: 7 pigs shipped towards the auction's goal of 10 gives 3.
void ShowLockHint(const LockHint& hint, int reached) {
  TapInfoLevelUpHint(Tr("error", hint.title), Tr("error", hint.reason),
                     Tr("common", hint.remainder, hint.goal - reached), false);
}

void Spotlight(const Object& building, float from_size, float to_size, Vec2 offset) {
  MaskControl mask(ShapeType::Circle);
  mask.Pos = building.Position();
  mask.Size = Vec2(from_size);
  TutorialFocusController::Instance->GuideScale(mask, Vec2(to_size), false, offset, {}, 0.75f);
}

}  // namespace

// Tutorial progress is read here, once, so a building whose lessons are unfinished gets no handler
// at all. Ownership and rank are read inside the handlers, at the tap, so an unlock during this
// visit takes effect without wiring again.
void Map_GameDirection::WireBuildings() {
  if (Done(tutorial::kHuntEnd)) {
    OnSingleTap(*BookGesture, [this] { Open(*BookGesture, scene_name::kBook); });
    OnSingleTap(*AuctionGesture, [this] {
      if (OtherDataManager::GetInstance().IsAuction()) return Open(*AuctionGesture, scene_name::kAuction);
      ShowLockHint(kAuctionHint, PigDataManager::GetInstance().GetPigShipmentSum(0));
    });
    OnSingleTap(*StoreGesture, [] { Map_UImanager::Instance->OpenStore(); });
    OnSingleTap(*BoardGesture, [this] { OpenOnce(*BoardGesture, scene_name::kBoard); });
    OnSingleTap(*MailBoxGesture, [this] { OpenNewspaper(); });
  }
  if (Done(tutorial::kFarmLessonsEnd)) OnSingleTap(*HuntGesture, [this] { Open(*HuntGesture, scene_name::kHuntMenu); });
  OnSingleTap(*ExRecipeGesture, [this] {
    if (gamestate::OwnerRank() >= kExchangeRank) return Open(*ExRecipeGesture, scene_name::kExRecipe);
    ShowLockHint(kExchangeHint, PigDataManager::GetInstance().GetPigShipmentKindNum());
  });
  OnSingleTap(*FarmGesture, [this] { OpenFarm(*FarmGesture, kFarmView); });
  OnSingleTap(*HobokuGesture, [this] { OpenFarm(*HobokuGesture, kPastureView); });
  OnSingleTap(*CenterGesture, [this] { OpenOnce(*CenterGesture, scene_name::kPigCenter); });
  OnSingleTap(*SquareGesture, [this] {
    OtherDataManager& other = OtherDataManager::GetInstance();
    if (other.IsSquare()) return OpenOnce(*SquareGesture, scene_name::kSquare);
    // Without a square the tap is for the ground: TapGround zooms in on it, offers the item or
    // passes the tap to the building site.
    TapGround(square, other.GetSquareLevel(), SquareGesture->object());
  });

  NewspaperRightBut->on_click.Add(this, [this] { news->FlipPageAngle(0.8f, true); });
  NewspaperLeftBut->on_click.Add(this, [this] { news->FlipPageAngle(-0.8f, true); });
  NewspaperCloseBut->on_click.Add(this, &Map_GameDirection::CloseNewspaper);
  // Opening the paper sends the duck away, as it waits just for an unread one.
  news->opened.Add(this, &Map_GameDirection::DisableKamo);
}

void Map_GameDirection::FlyToSquare() {
  EnableSquareTaps(true);
  CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, SquareGesture->object().Position());
}

// Locks

void Map_GameDirection::CheckUnlock() {
  // The auction's lock is taken off here but not put back, while the exchange's is set either way
  // by rank.
  if (OtherDataManager::GetInstance().IsAuction()) map::SetAllActive(UnlockAuction, false);
  map::SetAllActive(UnLockExRecipe, gamestate::OwnerRank() < kExchangeRank);
}

void Map_GameDirection::AuctionCheck() {
  // Nothing to point out before the auction is open, nor after its tutorial step is done.
  if (!OtherDataManager::GetInstance().IsAuction() || Done(tutorial::kAuction)) return;
  map::SetAllActive(UnlockAuction, false);
  DelayFrames(1, [this] { Spotlight(AuctionGesture->object(), 400, 200, {0, 0}); });
}

void Map_GameDirection::ExRecipeCheck() {
  if (gamestate::OwnerRank() < kExchangeRank || Done(tutorial::kExchangeUnlocked)) return;
  map::SetAllActive(UnLockExRecipe, false);
  // The spotlight comes half a second after the lock is gone and stays for 3 seconds. At 3.5
  // seconds the guide ends and the tutorial text follows.
  DelaySeconds(0.5f, [this] {
    Spotlight(*ExRecipeGesture->object().Parent(), 450, 300, {0, 50});
    DelaySeconds(3, [] {
      TutorialFocusController::Instance->GuideEnding();
      Tutorials().ShowOnce(tutorial::kExchangeRevealed);
    });
  });
}

// The newspaper

bool Map_GameDirection::IsNewspaperOpen() const { return IsNewspaperOpen(NewspaperCloseBut->object()); }

void Map_GameDirection::OpenNewspaper() {
  if (const auto hours = NewsDataManager::GetInstance().NewsHideControl(); hours.is_hidden)
    return Messages().ShowError(Tr("error", kPaperNotOutTitle), Tr("error", kPaperNotOutText, hours.open_hour_text));
  // Off until the paper has its full size, so that another tap can't start the opening again
  // during the 0.3 seconds.
  MailBoxGesture->SetEnabled(false);
  DefendPlane->SetActive(true);
  NewspaperObject->SetActive(true);
  // Starts from nothing, so the tween has something to grow from however the paper was left.
  NewspaperObject->SetLocalScale(0.f);
  TweenScale(*NewspaperObject, Vec3(1), 0.3f).SetEase(Ease::kInSine).OnComplete([this] {
    MailBoxGesture->SetEnabled(true);
    standardLayer->mask = OpenNewsLayerMask;
    // The close button appears last, which keeps the closing tween from running against the
    // opening one.
    NewspaperCloseBut->object().SetActive(true);
  });
}

void Map_GameDirection::CloseNewspaper() {
  news->CloseNews();
  PlaySound("cancel");
  // Hidden at once, before the shrinking starts, so the paper can't be closed twice.
  NewspaperCloseBut->object().SetActive(false);
  standardLayer->mask = NormalMask;
  // The paper and the plane stay active until the tween is over; switching them off earlier would
  // cut the shrinking short.
  TweenScale(*NewspaperObject, Vec3(0), 0.15f).SetEase(Ease::kInSine).OnComplete([this] {
    NewspaperObject->SetActive(false);
    DefendPlane->SetActive(false);
  });
  Ads().HideNativeAD();
}

// The duck

void Map_GameDirection::ScheduleKamo() {
  // Shows the duck if there is a paper to read, then plans one check: at the opening hour if the
  // paper is still hidden, otherwise just after midnight.
  const auto hours = NewsDataManager::GetInstance().NewsHideControl();
  DisableKamo();
  EnableKamo();
  const DateTime now = Clock::Now();
  const DateTime due = hours.is_hidden ? now.Date().AddHours(hours.open_hour) : now.Date().AddDays(1).AddSeconds(-1);
  // Truncating drops part of a second, so the extra seconds put the check safely past the hour
  // that KamoCheck compares. With opening at 6 and now 05:59:50.4, 9.6 becomes 9 + 1 = 10, which
  // is 06:00:00.4. For midnight `due` is 23:59:59, hence 2: from 22:00:00.7 the wait is 7198 + 2,
  // ending at 00:00:00.7.
  const auto wait = static_cast<float>(std::trunc((due - now).TotalSeconds())) + (hours.is_hidden ? 1 : 2);
  Invoke("KamoCheck", wait, [this] { KamoCheck(); });
}

void Map_GameDirection::EnableKamo() {
  Util& store = gamestate::Store();
  // Equal dates mean that the newest paper fetched has been read.
  if (IsPaperHidden() || store.GetUserDefault("paperGetDate") == store.GetUserDefault("paperReadDate")) return;
  KamoRoot->object().SetActive(true);
  // A flight may have left the root elsewhere, so it is put back. The flight's animator is then
  // turned off to leave it there, while the idle cycle runs on Kamo_animator.
  KamoRoot->object().SetPosition(InitKamoRootPosition).SetRotation(InitKamoRootRotation);
  KamoRoot->Get<Animator>()->SetEnabled(false);
  KamoRoot->KamoAnimatorControl();
}

void Map_GameDirection::DisableKamo() { KamoRoot->object().SetActive(false); }

void Map_GameDirection::KamoCheck() {
  const int hour = Clock::Now().Hour();
  // Read before the duck is moved, so one check can't both bring it and send it away, even if the
  // paper opens at hour 0.
  const bool is_here = KamoRoot->object().ActiveSelf();
  NewsDataManager& paper = NewsDataManager::GetInstance();
  if (hour == paper.NewsHideControl().open_hour && !is_here) {
    // The scene was loaded too early to fetch it, and the duck must not bring yesterday's.
    paper.CheckNewsData(false);
    KamoFlyin(true, false);
  }
  if (hour == 0 && is_here) KamoFlyin(false, false);
}

// `Speed` chooses the direction: true plays the arrival, false the departure. `Zoom` moves the
// camera closer one second into the flight.
void Map_GameDirection::KamoFlyin(bool Speed, bool Zoom) {
  KamoRoot->object().SetActive(true);
  const auto flight = KamoRoot->Get<Animator>();
  flight->SetEnabled(true);
  if (!Speed) {
    KamoRoot->SetState(KamoController::kFlapping);
    // An idle change may still be pending; the flag makes it return early, so the duck keeps
    // flapping as it leaves.
    KamoRoot->stop_changeanim = true;
  }
  flight->Play(Speed ? "Send" : "Send_rev");
  if (Zoom) DelaySeconds(1, [] { CameraPinchZoom::instance->ZoomIn(); });
}

void Map_GameDirection::SendNewspaper(Action callback) {
  TweenRotate(*MailBoxFlag, {-90, 0, 0}, 0.5f);
  TweenRotate(*MailBoxCover, {-72, 0, 0}, 0.5f);
  KamoRoot->SetState(KamoController::kDelivering);
  // Half a second matches the turning of flag and lid. The callback then empties the beak in the
  // same step that shows the paper in the box, so it seems to change places.
  DelaySeconds(0.5f, [this, callback] {
    CallIfSet(callback);
    Newspaper->SetActive(true);
    KamoRoot->SetState(KamoController::kLooking);
  });
}

}  // namespace marl
