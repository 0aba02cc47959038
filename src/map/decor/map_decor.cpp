/*
 * Components that settle what the map shows when they start or are enabled: adornments, the
 * spaceship, marks at the board, the reward button and the lamps. They read the player's progress
 * or the clock and switch objects on to match. Map_PelmoManager instead forwards clip events to
 * Map_NoticeManager, and the lamps go on following a weather event.
 */
#include "map/decor/map_decor.h"

#include "content/loaders/adornment_slots.h"
#include "content/loaders/item_mode_data.h"
#include "content/settings/data_assets.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/other_data_manager.h"
#include "map/map_game_direction.h"
#include "pigs/weather.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kAnniversaryMonth = 5, kSpaceshipModel = 1;

}  // namespace

void Map_ItemManager::Start() {
  Guarded("adornments", [this] { DressAdornments(object()); });
  for (const auto& fence : fences) {
    if (fence->ActiveInHierarchy()) BatchStatic(*fence);
  }
}

void Map_AnniversaryManager::Start() {
  // Tutorial and month are read once, so a map left open into May gains no ship until the next
  // Start.
  if (!TutorialManager::IsEndTutorial(tutorial::kBasicsComplete) || Clock::Now().Month() != kAnniversaryMonth) return;
  if (const auto* visits = AdornmentSettings().AnniversarySpaceshipModel.Find("jp"); visits && *visits)
    StratSpaceship();
}

void Map_AnniversaryManager::StratSpaceship() {
  SpaceshipObject->SetActive(true);
  Object& ship = Instantiate(Rovo_ItemModeData::Instance().LoadAnniversaryObject(kSpaceshipModel), SpaceshipObject);
  ship.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
  if (const auto animator = ship.GetInChildren<Animator>()) animator->speed = 0.3f;
}

void Map_NoticeManager::OnEnable() {
  if (!TutorialManager::IsEndTutorial(tutorial::kGoToBoard)) return;
  BonusQuestManager& quests = BonusQuestManager::GetInstance();
  if (quests.IsGetNewBonus()) NoticeUI->SetActive(true);
  if (quests.IsNewQuest()) PelmoMove->SetActive(true);
}

void Map_PelmoManager::OnClipEvent(const std::string& name) {
  // The names must match the events set in the clips; one that matches none of these is ignored.
  if (name == "DirectionAnimation") NoticeManager->PelmoMoveDirection(kWalking);
  if (name == "LeftEnd") NoticeManager->PelmoMoveDirection(kArrived);
  if (name == "AnimationControl") NoticeManager->PelmoMoveAnimationControl();
  if (name == "KnockControl") NoticeManager->KnockManager();
}

void Map_PyraRewardManager::Start() {
  if (!OtherDataManager::GetInstance().IsPyraReward()) return;
  Button_PyraReward->object().SetActive(true);
  Button_PyraReward->on_click.Add(this, &Map_PyraRewardManager::PyraRewardContol);
}

void Map_PyraRewardManager::OnDisable() {
  // The button may already be gone when the scene is torn down, hence the test.
  if (Button_PyraReward) Button_PyraReward->on_click.RemoveAll(this);
}

void Map_PyraRewardManager::PyraRewardContol() { OtherDataManager::GetInstance().ShowInputPyraOwnerIdPopup(); }

void Map_NightLights::Start() {
  const auto follow_hour = [this] { map::SetAllActive(lamps, Rovo_WeatherSystem::Instance()->IsNight()); };
  Rovo_WeatherManager::Instance->light_changed.Add(this, [follow_hour](int) { follow_hour(); });
  // The event reports changes to come, so the lamps need this first call to suit the present hour.
  follow_hour();
}

}  // namespace marl
