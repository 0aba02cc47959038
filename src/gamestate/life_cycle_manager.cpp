#include "gamestate/life_cycle_manager.h"

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/news_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;
using RentalStatus = PigDataManager::RentalStatus;

constexpr int kSecondsAwayUntilReload = 1800;
constexpr float kReloadDelay = 0.75f;
constexpr float kLoginBonusDelay = 0.1f;
constexpr int kExchangeRank = 3;
// The rank whose gift is still to come, so that quitting during its popup or its lesson only puts the gift off.
constexpr char kUnpaidRankKey[] = "unpaid_rank";

// One reward a day: an item's number, or 10000 plus a seed's.
constexpr int kLoginBonuses[] = {16, 2,  500, 501, 12,    10002, 20, 15,  13,    10003,  //
                                 2,  16, 14,  19,  10004, 501,   12, 500, 10005, 13,     //
                                 2,  15, 16,  501, 10006, 10007, 13, 12,  10008, 17};

int LoginBonusOfDay(int login_count) {
  constexpr int kDays = std::ssize(kLoginBonuses);
  return kLoginBonuses[((login_count - 1) % kDays + kDays) % kDays];
}

void OfferReviewOrTutorial() {
  if (upcalls().ShowReviewPopup()) return;
  upcalls().GuideEnding();
  upcalls().CheckTutorial();
}

bool StartTruck(RentalStatus ready, RentalStatus under_way, void (gamestate::Upcalls::*drive)(int)) {
  PigDataManager& pigs = PigDataManager::GetInstance();
  // A pig whose record is gone still has its trip, only without a passenger, so that its status moves on.
  const std::vector<int> waiting = pigs.GetRentalPigStatusArrayForTruckAnimation(ready);
  if (waiting.empty()) return false;
  // A trip that fails to start is passed over; the other kind of trip still waits for a later visit.
  IgnoreErrors([&] {
    const int pig_no = Random().Pick(waiting);
    (upcalls().*drive)(pig_no);
    pigs.SetRentalPigStatusForTruckAnimation(pig_no, under_way);
  });
  return true;
}

void StartRentalTruck() {
  // The player may have left the map while the server was asked; then the truck waits for the next visit.
  if (Scenes::ActiveName() != scene_name::kMap) return;
  if (StartTruck(RentalStatus::READY_DEPARTURE, RentalStatus::DEPARTURED, &gamestate::Upcalls::StartRentGoOutTruck))
    return;
  StartTruck(RentalStatus::READY_COMEBACK, RentalStatus::CAMEBACK, &gamestate::Upcalls::StartRentBackTruck);
}

void ShowRankUp(int rank, Action handler) {
  Store().SetUserDefaultInt("checked_rank", rank);
  Store().SetUserDefaultInt(kUnpaidRankKey, rank);
  upcalls().ShowRankPopup(rank, [=] {
    Store().Transaction([&] {
      Store().SetUserDefaultInt(kUnpaidRankKey, 0);
      upcalls().ShowRankupBonusPopup(rank, [=] {
        if (Scenes::ActiveName() == scene_name::kMap) upcalls().RefreshMapLocks();
        CallIfSet(handler);
      });
    });
  });
}

void IntroduceExchangeTicket(Action handler) {
  upcalls().ShowTutorial(tutorial::kExchangeTicket, [=] {
    upcalls().SetEndTutorial(tutorial::kExchangeTicket, false);
    upcalls().ShowBonusPopup("", "", RewardKind::kItem, item::kExchangeTicket, 1, handler);
  });
}

}  // namespace

void LifeCycleManager::Awake() {
  IsStarted = false;
  CanGetLoginBonus = false;
  mInstance = this;
}

void LifeCycleManager::Start() { Scenes::Loaded().Add(this, &LifeCycleManager::SeceneLoaded); }

void LifeCycleManager::OnApplicationPause(bool paused) {
  if (!IsStarted) return;
  LogInfo("{}", paused ? "App Pause" : "App Resume");
  if (paused) return;
  upcalls().CheckContent([self = Ref(this)](ContentState state) {
    if (state == ContentState::kBroken) upcalls().ShowContentError();
    if (state == ContentState::kCurrent && self) self->TimeCheck();
  });
  InitAttribution(mAttributionAppKey);
}

Task<> LifeCycleManager::TimeCheck() {
  const int code = co_await OtherDataManager::GetInstance().TimeCheckAsync();
  const double seconds_away = Util::PastGmtTimeCheck(Store().GetLastLogin());
  if (code == request_error::kNone && seconds_away >= 0 && seconds_away < kSecondsAwayUntilReload) co_return;
  upcalls().ShowLoading();
  DelayMethod(kReloadDelay, [] {
    upcalls().ChangeScene(scene_name::kLoading, true);
    upcalls().CloseLoading({});
  });
}

void LifeCycleManager::SeceneLoaded() {
  const std::string scene = Scenes::ActiveName();
  LogInfo("Scene Loaded:{}", scene);
  PigDataManager& pigs = PigDataManager::GetInstance();
  if (scene == scene_name::kMap || scene == scene_name::kFarm) pigs.SetCheckInfulData();
  if (scene != scene_name::kIntro && scene != scene_name::kLoading && scene != scene_name::kMovie) GreetPlayer();

  if (scene == scene_name::kFarm && upcalls().IsEndTutorial(tutorial::kBasicsComplete)) {
    BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kFarmVisit);
  }
  // Without offers the check ends at once, but the truck needs a map whose objects have started.
  if (scene == scene_name::kMap) pigs.CheckOfferPigsWrapper([] { PostToMain(StartRentalTruck); });
  CheckNotice(scene);
}

void LifeCycleManager::GreetPlayer() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  Store().SetLastLogin();
  IgnoreErrors([&] { other.LoginCheck(); });
  if (CanGetLoginBonus) {
    BackupUserData();
    UploadBackupUserData(Store().USER_DB_PATH, gamestate::OwnerNo(), gamestate::OwnerUuid(), false);
  }
  NewsDataManager::GetInstance().CheckNewsData(false);
  other.UpdateAuctionBid(nullptr);
  other.UpdateAuctionExBid(nullptr);
  CheckLoginBonus([] { CheckRankUp([] { CheckBadgeGet(OfferReviewOrTutorial); }); });
}

void LifeCycleManager::CheckLoginBonus(Action handler) {
  if (!std::exchange(CanGetLoginBonus, false)) return CallIfSet(handler);
  // A scene that loads during the delay finds the bonus still pending, and takes the chain over.
  CancelInvoke("LoginBonus");
  Invoke("LoginBonus", kLoginBonusDelay, [handler] {
    const int day = Store().GetUserDefaultInt("login_count");
    const std::vector<int> preview = {LoginBonusOfDay(day + 1), LoginBonusOfDay(day + 2), LoginBonusOfDay(day + 3)};
    Store().Transaction([&] {
      gamestate::SetFlag(kBonusPendingKey, false);
      upcalls().ShowLoginBonusPopup(LoginBonusOfDay(day), 1, preview,
                                    [handler] { upcalls().ShowServerPopupMessage(handler); });
    });
  });
}

void LifeCycleManager::CheckRankUp(Action handler) {
  if (const int unpaid = Store().GetUserDefaultInt(kUnpaidRankKey)) return ShowRankUp(unpaid, std::move(handler));
  const bool rose = OtherDataManager::GetInstance().CheckRankup();
  const int rank = gamestate::OwnerRank();
  if (rose && rank > 1) return ShowRankUp(rank, std::move(handler));
  if (!rose && rank >= kExchangeRank && Scenes::ActiveName() != scene_name::kExRecipe &&
      !upcalls().IsEndTutorial(tutorial::kExchangeTicket)) {
    return IntroduceExchangeTicket(std::move(handler));
  }
  CallIfSet(handler);
}

void LifeCycleManager::CheckBadgeGet(Action handler) {
  const int badge_no = OtherDataManager::GetInstance().CheckBadgeGet();
  if (badge_no == 0) return CallIfSet(handler);
  upcalls().ShowBadgePopup(badge_no, [handler] { CheckBadgeGet(handler); });
}

Task<> LifeCycleManager::CheckNotice(std::string scene_name) {
  using namespace notice_type;
  co_await Milliseconds(1);
  std::vector<int> types;
  if (scene_name == scene_name::kSquare) types = {kRentalBack, kPigletBorn, kOfferTaken};
  if (scene_name == scene_name::kAuction) types = {kBidWon, kExhibitUnsold, kExhibitSold};
  for (const int type : types) OtherDataManager::GetInstance().SetNoticeCheckAll(type, 1);
}

void LifeCycleManager::ShowError(int code, Action handler) {
  PostErrorPopup(code, [handler] {
    CallIfSet(handler);
    upcalls().ChangeScene(scene_name::kLoading, true);
  });
}

void LifeCycleManager::InitAttribution(std::string app_key) {
  mAttributionAppKey = std::move(app_key);
  LogInfo("attribution: connected");
}

void LifeCycleManager::SendAttributionEvent(const std::string& key, const std::string& value) {
  LogInfo("attribution: {}", value.empty() ? key : key + "=" + value);
}

void LifeCycleManager::SetEventLog(const std::string& event_key) {
  if (Store().GetPigShipmentSum(0) != 0 || !gamestate::IsFlagSet("isTutorialLoging") || Store().IsEndEvent(event_key))
    return;
  SendAttributionEvent(event_key, "");
  Store().SetEventLog(event_key);
}

void LifeCycleManager::UpdateAttributionConversionValue() {
  if (Store().GetUserDefaultInt("login_count") > 1) return;
  const std::string installed = Store().GetUserDefault("install_date");
  if (installed.empty()) Store().SetUserDefault("install_date", gamestate::UtcNowText());
  if (Util::PastGmtTimeCheck(installed) >= TimeSpan::FromDays(1).TotalSeconds()) return;
  const int value = Store().GetUserDefaultInt("cv_count") + 1;
  Store().SetUserDefaultInt("cv_count", value);
  LogInfo("attribution: conversion value {}", value);
}

void LifeCycleManager::InitSocialCallback() { LogInfo("social: app activated"); }

}  // namespace marl
