/*
 * Checks what the store keeps about the farm: dung, crops, land, buildings, decorations, food and
 * obstacles. Each test writes through util() and reads back through it or with plain SQL, which
 * shows the stored text and the number of rows. Definitions come from master tables that a test
 * creates first, and the user's own rows are joined to them by number.
 */
#include "store_fixture.h"

namespace marl {
namespace {

using World = StoreTest;

TEST_F(World, DungKeepsTwoDecimals) {
  // Coordinates are stored as text with two decimals, and -0.001 becomes 0.00 without a minus
  // sign. The return value is the new row's number.
  EXPECT_EQ(util().RegistUnchiData(7, {1.234f, -0.001f, -2.5f}), 1);
  EXPECT_EQ(util().RegistUnchiData(8, {}, "earlier"), 2);
  util().DeleteUnchi(2);
  EXPECT_EQ(RunUserSql("SELECT * FROM unchi_data"), "1|2030-03-04 01:00:00|7|1.23|0.00|-2.50");
  EXPECT_THAT(Each(util().GetAllUnchi(), &UnchiData::position), ElementsAre(Vec3(1.23f, 0, -2.5f)));
  // The row lacks its other columns, and one such row empties the whole list, the good row
  // included.
  RunUserSql("INSERT INTO unchi_data(oya) VALUES(1)");
  EXPECT_THAT(util().GetAllUnchi(), IsEmpty());
}

TEST_F(World, CropsTakeTheirNamesFromTheMasterData) {
  RunMasterSql(
      "CREATE TABLE seed_about(no, price, food_type, name, about, lifetime);"
      "INSERT INTO seed_about VALUES(1, 10, 2, 'Corn seed', 'a/b', 30);"
      "CREATE TABLE food_about(no, price, name, about); INSERT INTO food_about VALUES(2, 5, 'Corn', '')");
  const SeedAbout seed = util().GetSeedAbout(1);
  EXPECT_EQ(std::tuple(seed.price, seed.about, seed.lifetime_min, seed.food_type), std::tuple(10, "a\nb", 30, 2));
  EXPECT_EQ(util().GetSeedAbout(9).type, 0);

  // Seed 1 leads to food 2 and so to the name Corn. Type 9 has no seed row, but its plant is still
  // stored and listed as number 2.
  for (const int type : {1, 9}) util().CreatePlant({.type = type, .plant_date = kUtcNow, .land_no = 4});
  PlantData corn = util().GetAllPlantData(false).at(1);
  EXPECT_EQ(std::tuple(corn.seed_name, corn.food_name, corn.land_no), std::tuple("Corn seed", "Corn", 4));
  corn.isHarv = true;
  util().SetPlantData(corn);
  // Harvested plants are left out unless the argument is true.
  EXPECT_THAT(Keys(util().GetAllPlantData(false)), ElementsAre(2));
  EXPECT_THAT(Keys(util().GetAllPlantData(true)), ElementsAre(1, 2));
  Refuse("INSERT", "plant_data");
  // A refused insert is reported as plant number 0, not as an exception.
  EXPECT_EQ(util().CreatePlant(corn), 0);
}

TEST_F(World, SecondWritesUpdateTheFirstRow) {
  // The first pass inserts and the second has to update, so the values of n = 1 are the ones read
  // back.
  for (const int n : {0, 1}) {
    util().SetPlantLandStatus(3, n);
    util().SetAdWatchDateAtPlantLand(3, n ? kUtcNow : "earlier");
    util().SetSeedNum(3, 10 + n);
    util().SetFoodNum(3, 20 + n);
    util().SetBuildingData({BuildingPlace::FARM, 3, "done", n == 1, false, true});
    util().SetDecoData(1000, Vec3(n));
  }
  // Joining without a condition multiplies the row counts, so 1 means exactly one row in each of
  // the six tables. A single repeated insert would give 2.
  EXPECT_EQ(RunUserSql("SELECT count(*) FROM plant_land_data, plant_land_ad_data, seed_num_data, food_num_data,"
                       " building_data, deco3d_data"),
            "1");
  EXPECT_TRUE(util().GetPlantLandData(3).isUnlock);
  EXPECT_FALSE(util().GetPlantLandData(4).isUnlock);
  EXPECT_EQ(util().GetAdWatchDateAtPlantLand(3), kUtcNow);
  EXPECT_EQ(util().GetSeedNum(3), 11);
  EXPECT_EQ(util().GetFoodNum(3), 21);
  const BuildingData farm = util().GetAllBuildingData().at(0);
  EXPECT_EQ(std::tuple(farm.level, farm.isComplete, farm.isAD, farm.isCheck), std::tuple(3, true, false, true));
  EXPECT_TRUE(util().GetBuildingData(BuildingPlace::FARM, 3));
  EXPECT_FALSE(util().GetBuildingData(BuildingPlace::HOBOKU, 2));
  EXPECT_EQ(util().GetDecoData(), (std::map<int, Vec3>{{1000, Vec3(1)}}));

  RunUserSql("INSERT INTO deco3d_data VALUES(9, '', 1000, 0, 0, 0)");
  // With two rows for 1000 there is no value at all, which differs from the empty map once both
  // are deleted.
  EXPECT_FALSE(util().GetDecoData());
  util().DeleteDecoData(1000);
  EXPECT_THAT(util().GetDecoData().value(), IsEmpty());
}

TEST_F(World, AFoodWhoseRowIsGoneGetsItsNewNumber) {
  const int eaten = util().RegistFoodPos(0, 1, {});
  util().DeleteFoodPos(eaten);
  // The old row is gone, so this inserts one, and the caller must go on with the number returned.
  // Passing that number again updates the row in place.
  const int again = util().RegistFoodPos(eaten, 1, {});
  EXPECT_EQ(util().RegistFoodPos(again, 2, {1.234f, 0, -2}), again);
  const auto foods = util().GetAllFoodPos();
  ASSERT_EQ(foods.size(), 1);
  EXPECT_EQ(std::tuple(foods[0].no, foods[0].type, foods[0].position), std::tuple(again, 2, Vec3(1.23f, 0, -2)));
}

TEST_F(World, ObstaclesExistUntilRemoved) {
  RunMasterSql(
      "CREATE TABLE obstacle_about(no, kind, place, level, land_no);"
      "INSERT INTO obstacle_about VALUES (1,1,1,1,5), (2,2,2,1,5), (3,4,2,2,0)");
  const auto numbers = [](const auto& list) { return Each(list, &ObstacleAbout::no); };
  EXPECT_THAT(numbers(util().GetObstacleAboutList(ObstacleData::Place::ALL, 0)), ElementsAre(1, 2, 3));
  // Level 0 matches every level, whereas level 2 in the next check keeps only obstacle 3.
  EXPECT_THAT(numbers(util().GetObstacleAboutList(ObstacleData::Place::FARM, 0)), ElementsAre(2, 3));
  EXPECT_THAT(numbers(util().GetObstacleAboutList(ObstacleData::Place::FARM, 2)), ElementsAre(3));
  // Obstacle 2 has land 5 too, but its place is 2, so it is not returned.
  EXPECT_THAT(numbers(util().GetObstacleAboutListAtPlant(5)), ElementsAre(1));
  EXPECT_EQ(util().GetObstacleAbout(9).value().no, 0);

  ObstacleData rock(util().GetObstacleAbout(3).value());
  EXPECT_EQ(rock.kind, ObstacleData::Kind::LARGE_ROCK);
  EXPECT_TRUE(rock.isExist);
  // False comes first, so that the second write has to bring back an obstacle already stored as
  // removed.
  for (const bool exists : {false, true}) {
    rock.isExist = exists;
    util().SetObstacleData(rock);
    EXPECT_EQ(util().GetObstacleData(3).isExist, exists);
  }
}

}  // namespace
}  // namespace marl
