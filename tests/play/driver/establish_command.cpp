// `establish`: turns an owner who has just registered into one who has played for some days, and accepts the download.
#include "datastore/numbers.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/obstacle_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"
#include "tests/play/driver/driver.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/overlay/info_menu.h"

namespace marl::drive {
namespace {

using gamestate::Store;

void ArrangeOwner() {
  const std::pair<const char*, int> kSettings[] = {{"rank", 3},     {"checked_rank", 3}, {"point", 50000},
                                                   {"isReview", 1}, {"login_count", 5},  {"tutorial", 221}};
  for (const auto& [key, value] : kSettings) Store().SetUserDefaultInt(key, value);
  // Those login days end with today's.
  Store().SetUserDefault("lastLoginDate", Clock::Now().ToString());
  for (const auto& [first, last] : {std::pair{1, 26}, {101, 115}, {201, 221}}) {
    for (int tutorial_no = first; tutorial_no <= last; ++tutorial_no) Store().SetTutorial(tutorial_no, true);
  }
  for (const int item_no : {2, 12, 13, 14, 15, 16, 17, 19, 20, 26, 55, 500, 501}) Store().SetUserItemNum(item_no, 3);
  for (int type = 2; type <= 8; ++type) {
    Store().SetFoodNum(type, 5);
    Store().SetSeedNum(type, 2);
  }
}

void ArrangePlaces(const std::vector<int>& expansions) {
  for (const int item_no : expansions) {
    Store().SetUserItemNum(item_no, 1);
    BuildingDataManager::GetInstance().StartConstructionFor(item_no);
  }
  for (BuildingData building : Store().GetAllBuildingData()) {
    building.complete_date = Util::BeforeGmDateStr(-86400);
    building.isComplete = building.isCheck = true;
    Store().SetBuildingData(building);
    ObstacleDataManager& obstacles = ObstacleDataManager::GetInstance();
    const auto place = static_cast<ObstacleData::Place>(building.place);
    for (const ObstacleData& obstacle : obstacles.GetObstacleDataList(place, building.level)) {
      obstacles.RemoveObstacle(obstacle.no);
    }
  }
}

// Numbers 1 to 6 are grown and the rest are piglets; odd numbers are female. Only the last can fall sick.
std::vector<int> ArrangePigs() {
  struct Plan {
    int kind;
    double share_of_life;
  };
  constexpr Plan kHerd[] = {{1, 2},    {2, 2},    {3, 2},    {16, 1.5}, {18, 1.5},
                            {10, 1.5}, {19, 0.8}, {21, 0.6}, {20, 0.3}, {13, 0}};
  std::vector<int> numbers;
  for (const auto& [kind, share_of_life] : kHerd) {
    const PigAboutData about = Store().GetPigAbout(kind).value();
    const bool is_grown = share_of_life > 1;
    const int stage = std::min(static_cast<int>(share_of_life * 4), 3);
    PigData pig{.arrival = Util::BeforeGmDateStr(-share_of_life * about.lifeSpan * 3600),
                .bType = kind,
                .nType = is_grown ? kind : PigDataManager::YoungBase(about).value() + stage,
                .weight = share_of_life * 5,
                .food = is_grown ? "1 1" : "",
                .status = share_of_life > 0 ? pig_rules::kVaccinated : 0,
                .isAlive = 1,
                .sex = numbers.size() % 2 == 0 ? PigData::kFemale : PigData::kMale,
                .level = is_grown ? pig_rules::kGrownLevel : stage + 1,
                .arrival_place = PigArrivalType::PIG_CENTER};
    pig.placeIn = pig.arrival;
    numbers.push_back(Store().CreatePigData(pig));
  }
  return numbers;
}

// enlarge-square ITEM: buys and builds the square's steps up to that one.
const Command enlarge_square("enlarge-square", 1, 1, [](Driver&, const Words& words) {
  for (int item_no = item::kSquareFirst + 1; item_no <= ParseInt(words[0].text); ++item_no) ArrangePlaces({item_no});
});

const Command establish("establish", 0, 0, [](Driver& driver, const Words&) {
  // By then the master data is there, and the download has not yet decided which content to use.
  // That holds for one frame only, which WaitUntil might step over.
  driver.FrameByFrame([&] {
    for (int frames = 0; !LifeCycleManager::IsStarted; ++frames) {
      if (frames > 60 * Driver::kPatience) Fail("the start-up did not get to its sync");
      driver.Step();
    }
  });
  std::vector<int> pigs;
  Store().Transaction([&] {
    ArrangeOwner();
    ArrangePlaces({8, 101, 102, 103, 104, 105, 106, 6, 400, 9, 200});
    pigs = ArrangePigs();
  });
  gamestate::upcalls().RefreshRankIcon();
  for (const int pig_no : pigs) {
    const Task<bool> report = PigDataManager::GetInstance().SendPigDataASync(pig_no, PigDataManager::kReportArrival, 1);
    if (!driver.WaitUntil([&] { return report.IsDone(); }) || !report.Result()) Fail("the server refused a pig");
  }
  // The start-up has already read these for a new owner.
  InfoMenu::Instance->DefaultDayNight();
  CommonUIManager::Instance->CheckRanknig();
  // After this lesson a download brings an advertisement with it, which would cover the map.
  Store().DeleteTutorial(tutorial::kGoToBoard);
  driver.RunLine("tap Btn_Download");
  driver.RunLine("expect DownloadPopup/Progress");
  Store().SetTutorial(tutorial::kGoToBoard, true);
});

}  // namespace
}  // namespace marl::drive
