/*
 * Checks what the player owns: points, items, buildings, crops and obstacles. The tests give or
 * buy things, pass time or complete buildings directly in the database, and then compare totals,
 * limits and the screens that were raised. Screens queue up behind each other, so closing them is
 * part of the flow: a further message or a purchase may follow from CloseAll.
 */
#include "gamestate/building_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

using Possessions = GameTest;

TEST_F(Possessions, TotalsAreClampedAndLogged) {
  // SetPoint takes the new total, not a change. The log keeps the change that really took place:
  // from 3000, a total of -5 is clamped to 0 and logged as -3000.
  other().SetPoint(OtherDataManager::PointType::BUY_ITEM, -5);
  other().SetPoint(OtherDataManager::PointType::EVENT, 3'000'000'000);
  EXPECT_EQ(RunUserSql("SELECT type, point, nowpoint FROM point_history"), "3|-3000|0\n6|1999999999|1999999999");
  other().SetUserItemNum(2, 100000);
  EXPECT_EQ(other().GetUserItemNum(2), 99999);
}

TEST_F(Possessions, ExpiredItemsAreTakenAndAnnouncedInTurn) {
  const ItemData decoration = Store().GetItemTypeList(7).at(0);
  RunMasterSql(fmt::format("UPDATE item_about SET endDate = '2030-03-10 00:00:00' WHERE no = {}", decoration.no));
  for (const int item_no : {5, 4, 8, decoration.no}) Give(item_no, true);
  EXPECT_EQ(other().CheckItem(1), (std::map<int, int>{{4, 1}, {8, 1}, {decoration.no, 1}}));
  Pass(7 * kDay);
  // Item 4 lasts seven full days and expires one second later. The decoration goes by its endDate
  // instead, which has passed by then.
  EXPECT_FALSE(other().IsExpired(4));
  Pass(1);
  EXPECT_EQ(other().CheckItem(1), (std::map<int, int>{{4, 3}, {8, 1}, {decoration.no, 3}}));
  // CheckItem reports expiry at once, but the messages wait for the next frame.
  EXPECT_EQ(screens_.Take(), "");
  RunFrame();
  EXPECT_EQ(screens_.Take(), "error 11; " + decoration.name + "error122({0}): error112({0})");
  EXPECT_FALSE(other().Owns(4) || other().Owns(decoration.no));

  screens_.CloseAll();
  // CheckNextErrorHandler returns a function, called here straight away. It shows the error at the
  // given index, and closing that one leads to the next.
  other().CheckNextErrorHandler(std::vector{10, 12}, 0)();
  RunFrame();
  EXPECT_EQ(screens_.Take(), "error 10");
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "error 12");
}

TEST_F(Possessions, MachinesBreakOnlyAfterThreeDaysAndRollOnceAMinute) {
  const int cleaner_pig = Store().GetItemTypeList(3).at(0).no, machine = Store().GetItemTypeList(1).at(0).no;
  Give(cleaner_pig, true);
  Give(machine, true);
  EXPECT_FALSE(other().IsSwitchedOn(cleaner_pig));
  const auto breakdowns = [&](int seconds_apart) {
    int count = 0;
    // The clock moves after each check, so the first check happens at the current time.
    for (int check = 0; check < 60; ++check, Pass(seconds_apart)) count += other().IsExpired(machine);
    return count;
  };
  // Sixty hourly checks cover two and a half days, still inside the three days without breakdowns.
  // The extra day then takes the machine past them.
  EXPECT_EQ(breakdowns(kHour), 0);
  Pass(kDay);
  // Sixty checks one second apart fall within a minute and share one roll at most. At 61 seconds
  // apart each check rolls anew, and about 6 of 60 hits mean a chance near one in ten.
  EXPECT_LE(breakdowns(1), 1);
  EXPECT_NEAR(breakdowns(61), 6, 5);
}

TEST_F(Possessions, ExpansionsCountOnceTheirBuildingsStand) {
  BuildingDataManager& buildings = BuildingDataManager::GetInstance();
  const auto standing = [] {
    return fmt::format("farm {}/{} pasture {}/{} square {}/{} store {}", other().GetFarmLevel(),
                       pigs().GetCurrentCanArringPigMaxNum(PigPlace::FARM), other().GetHobokuLevel(),
                       pigs().GetCurrentCanArringPigMaxNum(PigPlace::HOBOKU), other().GetSquareLevel(),
                       other().GetSquarePairLimit(), other().GetFoodStoreCountMax());
  };
  const auto buy = [&](std::vector<int> items) {
    for (const int item_no : items) {
      Give(item_no);
      buildings.StartConstructionFor(item_no);
    }
  };
  // Completes all buildings at once without moving the clock.
  const auto finish = [] { RunUserSql("UPDATE building_data SET isComplete = 1"); };
  EXPECT_EQ(standing(), "farm 1/3 pasture 1/3 square 1/1 store 100");
  EXPECT_EQ(other().GetNextExtItemNo(8), 8);

  // Items without a building count immediately, the others once it stands. On the farm, 8 and 101
  // raise three places to five, and 102 brings the sixth place and level 2 after finish.
  buy({8, 101, 102, 6, 400, 401, 402, 9, 200, 201, 600});
  EXPECT_EQ(standing(), "farm 1/5 pasture 1/5 square 1/2 store 100");
  EXPECT_EQ(buildings.GetBuildingData(BuildingPlace::FARM, 2)->complete_date, "2030-03-04 10:00:00");
  EXPECT_FALSE(other().CanBuyExpandItem(402) || other().CanShowObstacle(ObstacleData::Place::HOBOKU, 2) ||
               other().IsHoboku());
  other().ExpansionFoodStoreManager(false, {});
  EXPECT_EQ(screens_.Take(), "ok common191({0})");

  finish();
  EXPECT_EQ(standing(), "farm 2/6 pasture 2/6 square 2/3 store 200");
  EXPECT_TRUE(other().CanBuyExpandItem(402) && other().CanShowObstacle(ObstacleData::Place::HOBOKU, 2) &&
              other().IsHoboku());
  EXPECT_THAT(other().GetItemList(1, true), testing::Contains(testing::Field(&ItemData::no, 103)));
  other().ExpansionFoodStoreManager(true, {});
  // Closing the question accepts it, which leads on to buying the next store, 601.
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "ask common190({0}); buy 601");

  buy({103, 104, 105, 403, 404, 405, 202, 203, 601});
  EXPECT_EQ(standing(), "farm 2/8 pasture 2/8 square 2/4 store 200");
  finish();
  buy({106});
  EXPECT_EQ(standing(), "farm 3/10 pasture 3/9 square 3/5 store 300");
  // The farm's steps are not numbered without gaps: 110 follows 106.
  EXPECT_EQ(other().GetNextExtItemNo(8), 110);
  EXPECT_EQ(other().GetNextExtItemNo(6), 406);
  // The last step is there only to be shown; a save that holds it anyway asks for a step that does not exist, and the
  // list shows that blank step, not the first one again.
  Give(110);
  EXPECT_EQ(other().GetNextExtItemNo(8), 111);
  EXPECT_THAT(other().GetItemList(1, true), testing::Not(testing::Contains(testing::Field(&ItemData::no, 8))));
}

TEST_F(Possessions, TheFourthDecorationIsRefusedOnASmallFarm) {
  const std::vector<ItemData> decorations = Store().GetItemTypeList(7);
  for (int i = 0; i < 4; ++i) {
    // Asked before each decoration is given, so the answer turns false with three already in
    // place.
    EXPECT_EQ(other().CanPutItem(decorations.at(i)), i < 3);
    Give(decorations.at(i).no, true);
  }
  EXPECT_EQ(screens_.Take(), "error 39");
}

TEST_F(Possessions, CropsRipenAndLeaveWhenHarvested) {
  PlantDataManager& plants = PlantDataManager::GetInstance();
  RunMasterSql("UPDATE seed_about SET lifetime = 10");
  EXPECT_FALSE(plants.CreatePlantData(77, 1));
  EXPECT_EQ(screens_.Take(), "error 999");
  const int no = plants.CreatePlantData(2, 1).value().no;
  PlantData crop = plants.GetAllPlantData().at(no);
  // The minutes add up to 9, 10, 20 and 35. With a lifetime of 10 a crop needs two spans, 1200
  // seconds: after 9 minutes 1200 - 540 = 660 remain. Past ripeness the value turns negative, -900
  // after another 15 minutes.
  for (const auto& [minutes, level, remain] : {std::tuple{9, 1, 660}, {1, 2, 600}, {10, 3, 0}, {15, 3, -900}}) {
    Pass(minutes * 60);
    plants.CheckPlantLevel(crop);
    EXPECT_EQ(std::pair(crop.level, crop.remain), std::pair(level, remain));
  }
  // The crop is a copy, so the harvest takes effect when it is written back, and the plant then
  // leaves the list.
  crop.isHarv = true;
  plants.SetPlantData(crop);
  EXPECT_THAT(plants.GetAllPlantData(), IsEmpty());

  plants.SetAdWatchDateAtPlantLand(1);
  // The wait after an ad is 1800 seconds, so one second is left.
  Pass(1799);
  EXPECT_EQ(plants.GetRemainSecForWatchAdAtPlantLand(1), 1);
}

TEST_F(Possessions, RemovingTheLastObstacleUnlocks) {
  RunMasterSql(
      "DELETE FROM obstacle_about; INSERT INTO obstacle_about (no, kind, place, level, land_no) VALUES"
      "(1,1,1,1,4), (2,2,1,1,4), (3,1,1,1,5), (4,1,4,1,0), (5,3,4,1,0), (6,4,4,1,0), (7,1,4,2,0)");
  ObstacleDataManager& obstacles = ObstacleDataManager::GetInstance();
  // Counts by kind: obstacles 1 and 3 make two of the first kind, obstacle 2 makes one of the
  // second.
  EXPECT_EQ(obstacles.GetRemainOfObstacleString(ObstacleData::Place::LAND, 1), "error95({0})error96(2)  error97(1)");
  // Obstacle 2 still blocks land 4 and obstacle 6 still stands at place 4, so nothing is unlocked
  // or announced yet. Land 5 stays locked to the end because obstacle 3 is never removed.
  for (const int no : {1, 4, 5}) obstacles.RemoveObstacle(no);
  EXPECT_FALSE(Store().GetPlantLandStatus(4));
  EXPECT_EQ(screens_.Take(), "");
  for (const int no : {2, 6}) obstacles.RemoveObstacle(no);
  screens_.CloseAll();
  obstacles.RemoveObstacle(7);
  EXPECT_EQ(screens_.Take(), "tutorial 19");
  EXPECT_EQ(RunUserSql("SELECT land_no FROM plant_land_data WHERE unlock = 1"), "4");
}

}  // namespace
}  // namespace marl
