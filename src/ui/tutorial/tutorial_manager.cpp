/*
 * Chooses the next tutorial for the active scene from what is finished and what the player owns,
 * shows it in a balloon and records its end. CheckTutorial hands over to the scene's own check,
 * which goes down its lessons in a fixed order and as a rule stops at the first that applies. A
 * balloon's handler runs after the last page and finishes the tutorial, points the spotlight or
 * starts a lesson through ui::upcalls(). The finished flags and the current number are kept in
 * Store(), not in the component.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "datastore/common.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/owner.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "ui/scenes/change_scene.h"
#include "ui/tutorial/tutorial_popup_controller.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using ui::MapBuilding;
using namespace tutorial;

constexpr char kCurrentKey[] = "tutorial";
constexpr Vec2 kSpotlightStartSize{700, 700};
constexpr float kSpotlightSeconds = 0.75f;
constexpr int kFirstSeed = 2, kFirstSeedCount = 4;
// The guide says these from high on the left, where the balloon hides none of what they are about: the map's
// buildings, signs, square land and plots, and the food drawer. The welcome stays low, below the farm that it shows.
constexpr int kSaidFromAbove[] = {kFeeding,      kGoHunting,        kAuction,          kPlanting, kObstacles,
                                  kMushroomGift, kExchangeUnlocked, kExchangeRevealed, kGoToBoard};
// These speak of the points and the rank that the owner's status shows, so they hang under it: the first piglet at
// its meal, and the board, stay in view.
constexpr int kSaidBelowStatus[] = {kFarmLessonsEnd, kBoardAfterShipment, kBoardBeforeShipment};

bool Done(int tutorial_no) { return TutorialManager::IsEndTutorial(tutorial_no); }
bool HasHuntTicket() { return OtherDataManager::GetInstance().GetUserItemNum(item::kHuntTicket) > 0; }
bool HasShipped() { return PigDataManager::GetInstance().GetPigShipmentSum(0) > 0; }
void GiveItem(int item_no, int count, Action then = {}) {
  ui::upcalls().ShowBonusPopup(Common::ITEM, item_no, count, then);
}

// Gives copies: a change to one reaches the store only through SetPigData.
std::vector<PigData> LivingPigs(PigPlace place) {
  std::vector<PigData> pigs;
  for (const auto& [no, pig] : Store().GetAllPigData(PigState::ALIVE, place)) pigs.push_back(pig);
  return pigs;
}

// A kind without a row gives an empty PigAboutData, so callers need no test of their own.
PigAboutData KindOf(const PigData& pig) { return Store().GetPigAbout(pig.bType).value_or(PigAboutData()); }

void Spotlight(MapBuilding building) {
  struct Look {
    float size;
    Vec2 offset;
  };
  // In the order of MapBuilding, whose value is the index: the hole ends 400 wide at the shop, the
  // farm and the hunt, and 150 at the board.
  constexpr Look kLooks[] = {{400, {-170, 50}}, {400, {-35, 0}}, {400, {20, 50}}, {150, {10, 50}}};
  const Look& look = kLooks[static_cast<int>(building)];
  MaskControl mask(ShapeType::Circle);
  mask.Pos = ui::upcalls().MapTapAreaPosition(building);
  mask.Size = kSpotlightStartSize;
  TutorialFocusController::Instance->GuideScale(mask, Vec2(look.size), false, look.offset, {}, kSpotlightSeconds);
}

}  // namespace

bool TutorialManager::IsEndTutorial(int tutorial_no) { return Store().CheckTutorial(tutorial_no); }
int TutorialManager::GetCurrentTutorialNo() { return Store().GetUserDefaultInt(kCurrentKey); }
void TutorialManager::SetTutorial(int tutorial_no, bool isEnd) { Store().SetTutorial(tutorial_no, isEnd); }

// The spotlight is ended before the test for a finished tutorial, so a repeated call still takes
// it away.
void TutorialManager::SetEndTutorial(int tutorial_no, bool isControl) {
  if (!isControl) TutorialFocusController::Instance->GuideEnding();
  if (Done(tutorial_no)) return;
  SetTutorial(tutorial_no, true);
  // Finishing makes a tutorial the current one even if another was shown since; CheckTutorial
  // chooses the farm's branch by this number.
  if (GetCurrentTutorialNo() != tutorial_no) Store().SetUserDefaultInt(kCurrentKey, tutorial_no);
  // These two lead straight on without a change of scene: CheckFirstFarmLessons goes from kPigInfo
  // to kFeeding, and from there to kFarmLessonsEnd.
  if (tutorial_no == kPigInfo || tutorial_no == kFeeding) CheckTutorial();
}

// Showing makes a tutorial current but not finished. Until something calls SetEndTutorial for it,
// the next check may show it again.
void TutorialManager::ShowTutorial(int tutorial_no, Action handler) {
  if (Done(tutorial_no)) return;
  const Ref<TutorialPopopController> popup = Instantiate(BuildTutorialPopup, object());
  if (std::ranges::find(kSaidFromAbove, tutorial_no) != std::end(kSaidFromAbove)) RaiseBalloon(*popup);
  if (std::ranges::find(kSaidBelowStatus, tutorial_no) != std::end(kSaidBelowStatus)) HangBalloonBelowStatus(*popup);
  popup->ShowTutorial(Store().GetTutorialData(tutorial_no), std::move(handler));
  Store().SetUserDefaultInt(kCurrentKey, tutorial_no);
  if (tutorial_no <= kShipment || (tutorial_no >= kPlanting && tutorial_no <= kQuestsClosed)) {
    LifeCycleManager::SetEventLog(fmt::format("start_tutorial_{}", tutorial_no));
  }
}

// A message has no number, so it leaves the current tutorial and the finished flags alone and can
// be shown repeatedly.
void TutorialManager::ShowTutorial(const std::string& message, const std::string&, Action handler) {
  Instantiate(BuildTutorialPopup, object())->ShowMessage(message, std::move(handler));
}

// The tutorial is finished before `then` runs, so a check started by `then` passes over it.
// CheckSquareutorial relies on this to chain its lessons.
bool TutorialManager::ShowOnce(int tutorial_no, Action then) {
  if (Done(tutorial_no)) return false;
  ShowTutorial(tutorial_no, [=, this] {
    SetEndTutorial(tutorial_no);
    CallIfSet(then);
  });
  return true;
}

// The hole shrinks to the element's own size and follows it, since it is given the element and not
// a point.
void TutorialManager::ShowMaskAndArrow(Object& rect, ShapeType shape) {
  MaskControl mask(shape);
  mask.UITrans = rect;
  mask.Size = kSpotlightStartSize;
  TutorialFocusController::Instance->GuideScale(mask, RectOf(rect).Size(), true, Vec2(0), {}, kSpotlightSeconds);
}

void TutorialManager::CheckTutorial() {
  const std::string& scene = Scenes::ActiveName();
  const int current = GetCurrentTutorialNo();
  if (scene == scene_name::kMap) CheckMapTutorial();
  if (scene == scene_name::kSquare) CheckSquareutorial();
  if (scene == scene_name::kFarm) {
    // The current number, not the finished flags, tells whether the player is still within the
    // first farm lessons.
    if (current < kFirstPiglet || current > kFarmLessonsEnd) return CheckFarmTutorial();
    CheckFirstFarmLessons();
  }
  // The map's balloon made kFirstPiglet current without finishing it, so the lesson goes on here
  // in the shop.
  if (scene == scene_name::kPigCenter && current == kFirstPiglet && !Done(kFirstPiglet)) {
    ShowMaskAndArrow(*ui::upcalls().ShopRankButton(), ShapeType::Square);
  }
}

void TutorialManager::CheckMapTutorial() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  if (!Done(kFirstPiglet)) return ShowTutorial(kFirstPiglet, [] { Spotlight(MapBuilding::kShop); });
  // These three are taught on the farm, so until all are finished the map only points the way
  // there.
  if (!Done(kPigInfo) || !Done(kFeeding) || !Done(kFarmLessonsEnd)) return Spotlight(MapBuilding::kFarm);
  if (!Done(kHuntEnd)) {
    // With a ticket the lesson shows only if the game ended in the middle of it: handling the pigs waits for it.
    if (!HasHuntTicket()) SetTutorial(kGoHunting, false);
    // SendToHunt finishes no more than kGoHunting, so each check of the map ends here until
    // kHuntEnd is finished.
    return SendToHunt([] { Spotlight(MapBuilding::kHunt); });
  }
  if (!Done(kAuction) && other.IsAuction()) {
    return ShowTutorial(kAuction, [this] {
      ui::upcalls().RevealAuction();
      SetEndTutorial(kAuction, true);
    });
  }
  // Its handler finishes nothing, so this balloon returns and holds back all that follows until
  // kGoToBoard is finished elsewhere.
  if (!Done(kGoToBoard) && Done(kBasicsComplete))
    return ShowTutorial(kGoToBoard, [] { Spotlight(MapBuilding::kBoard); });

  const auto give_seeds = [] {
    ui::upcalls().ShowBonusPopup(Common::SEED, kFirstSeed, kFirstSeedCount,
                                 [] { ui::upcalls().StartPlantingLesson(); });
  };
  // The condition must stand before ShowOnce, which shows the balloon as it is asked. The same
  // holds for the other pairs of this form.
  if (other.IsStartPlant() && ShowOnce(kPlanting, give_seeds)) return;
  // The gifts are nested in each other's handlers so that they come one after another, with the
  // flight to the square last.
  const auto give_tools = [] {
    GiveItem(item::kPickaxe, Common::TUTORIAL18_TSURUHASHI_NUM,
             [] { GiveItem(item::kAxe, Common::TUTORIAL18_ONO_NUM, [] { ui::upcalls().FlyToSquare(); }); });
  };
  if (Done(kPlanting) && ShowOnce(kObstacles, give_tools)) return;

  // Two wordings of one lesson. Only kBoardAfterShipment is tested, and both are finished
  // together, so the other wording does not turn up later.
  if (!Done(kBoardAfterShipment) && Done(kObstacles)) {
    return ShowTutorial(HasShipped() ? kBoardAfterShipment : kBoardBeforeShipment, [this] {
      SetEndTutorial(kBoardAfterShipment);
      SetEndTutorial(kBoardBeforeShipment);
      // Must follow the two calls above, which end the spotlight.
      Spotlight(MapBuilding::kBoard);
      // After three seconds the player may be in another scene, where the spotlight may be
      // pointing at something else.
      DelaySeconds(3, [] {
        if (Scenes::ActiveName() == scene_name::kMap) TutorialFocusController::Instance->GuideEnding();
      });
    });
  }
  if (!Done(kMushroomGift)) {
    if (HasShipped()) ShowOnce(kMushroomGift, [] { GiveItem(item::kMushroomPack, 1); });
  } else if (gamestate::OwnerRank() >= 3) {
    ShowTutorial(kExchangeUnlocked, [this] {
      ui::upcalls().RevealExchange();
      SetEndTutorial(kExchangeUnlocked, true);
    });
  }
}

// The hunt costs a ticket, so a player without one is given one first.
void TutorialManager::SendToHunt(Action after_lesson) {
  // ShowOnce gives false when the lesson is already finished; then `after_lesson` is called
  // directly, so it runs either way.
  const auto lesson = [=, this] {
    if (!ShowOnce(kGoHunting, after_lesson)) after_lesson();
  };
  HasHuntTicket() ? lesson() : GiveItem(item::kHuntTicket, 1, lesson);
}

void TutorialManager::CheckFirstFarmLessons() {
  if (!Done(kPigInfo)) return ShowTutorial(kPigInfo, [] { ui::upcalls().StartPigInfoLesson(); });
  if (!Done(kFeeding)) return ShowTutorial(kFeeding, [] { ui::upcalls().StartFeedingLesson(); });
  if (Done(kFarmLessonsEnd)) return;
  // Someone who has finished the hunt needs no sending there, so the lesson ends unseen.
  if (Done(kHuntEnd)) return SetEndTutorial(kFarmLessonsEnd);
  ShowTutorial(kFarmLessonsEnd, [this] {
    SendToHunt([] { ChangeScene::instance->Change(scene_name::kMap); });
    // Finished without waiting for the gift or the hunting balloon to be closed, so the map stops
    // pointing back to the farm.
    SetEndTutorial(kFarmLessonsEnd);
  });
}

void TutorialManager::CheckFarmTutorial() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  const std::vector<PigData> pigs = LivingPigs(PigPlace::FARM);
  const auto any_pig = [&](auto test) { return std::ranges::any_of(pigs, test); };

  if (Done(kHuntEnd) && ShowOnce(kBasicsComplete, [] { ChangeScene::instance->Change(scene_name::kLoading); })) return;
  if (!Done(kShipment) && PigDataManager::GetInstance().IsAdultPigAtFarm()) {
    return ShowTutorial(kShipment, [] { ui::upcalls().StartShipmentLesson(); });
  }
  // The pig or the dung may stay for long. ShowOnce answers false once its lesson is finished,
  // which lets later checks reach the next line.
  if (any_pig([](const PigData& pig) { return !KindOf(pig).eatable.empty(); }) && ShowOnce(kLikedFoods)) return;
  if (!other.GetAllUnchi().empty() && ShowOnce(kDung)) return;
  if (any_pig([](const PigData& pig) { return pig.nType == pig_kind::kSick; }) && ShowOnce(kSickPig)) return;
  if (any_pig([](const PigData& pig) { return pig.nType == pig_kind::kOld; }) && ShowOnce(kOldPig)) return;
  if (!Done(kPasture) && CheckPastureTutorial()) return;
  if (other.IsHoboku() && ShowOnce(kPastureOpen)) return;
  if (other.GetFarmLevel() >= 2 && ShowOnce(kFarmExpanded)) return;
  if (Done(kPlanting)) ShowTutorial(kCameraPan, [] { ui::upcalls().StartCameraLesson(); });
}

// True when the pasture lesson itself has begun.
bool TutorialManager::CheckPastureTutorial() {
  if (OtherDataManager::GetInstance().IsHoboku()) {
    SetEndTutorial(kPasture);
    return false;
  }
  const bool may_build = gamestate::OwnerRank() >= 3;
  bool found_new_grazer = false;
  for (PigData pig : LivingPigs(PigPlace::FARM)) {
    // On the kind, isExer marks a grazer; on the pig, that this check has met it. Below rank 3 a
    // marked pig is passed over, so kGrazingLocked is only for new ones. From rank 3 a marked pig
    // can start the lesson too.
    if (!KindOf(pig).isExer || (pig.isExer && !may_build)) continue;
    pig.isExer = found_new_grazer = true;
    Store().SetPigData(pig);
    // Below rank 3 the loop runs on, so two new grazers are both marked before the single message.
    if (!may_build) continue;
    ShowTutorial(kPasture, [pig] { ui::upcalls().StartPastureLesson(pig); });
    return true;
  }
  if (found_new_grazer) ShowTutorial(kGrazingLocked);
  return false;
}

void TutorialManager::CheckSquareutorial() {
  const auto check_again = [this] { CheckSquareutorial(); };
  if (Done(kHuntEnd) && ShowOnce(kSquare, check_again)) return;
  if (Done(kLoneFemale) && Done(kLoneMale) && Done(kPairing)) return;
  // A breeding on record shows that the player knows all this, so the three lessons are finished
  // unseen.
  if (!Store().GetBleedingHistory(Store().GetBleedingHistoryNum()).empty()) {
    for (const int known : {kLoneFemale, kLoneMale, kPairing}) SetEndTutorial(known);
    return;
  }

  bool free_female = false, free_male = false;
  for (const PigData& pig : LivingPigs(PigPlace::LAND)) {
    if (pig.isPair == 1 || pig.isPaired == 1) continue;
    free_male |= pig.sex == PigData::kMale;
    // Only a female is ruled out by isReady; a male counts whatever his value.
    free_female |= pig.sex != PigData::kMale && pig.isReady != 1;
  }
  if (free_female && ShowOnce(kLoneFemale, check_again)) return;
  // Returns when there is no free male, or when his lesson has just opened. With both sexes free,
  // the repeated checks show kLoneFemale, then kLoneMale, then kPairing.
  if (!free_male || ShowOnce(kLoneMale, check_again)) return;
  if (free_female) ShowOnce(kPairing, [] { ui::upcalls().StartPairingLesson(); });
}

}  // namespace marl
