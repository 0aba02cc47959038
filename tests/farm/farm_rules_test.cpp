/*
 * Checks farm rules that can be called directly, without building a stage or running frames. Most
 * tests feed a table of inputs to one function and compare the answers, with cases placed at the
 * edges where an answer changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/random.h"
#include "farm/dung/unchi_generator.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/screens/main_ui_manager.h"

namespace marl {
namespace {

// The nine-character name also holds a bad character, yet gives 82, so length is judged first.
// Five pigs are too long as well: they make ten UTF-16 units, against the eight that pass.
TEST(FarmRules, NamesAreCheckedForLengthThenCharactersThenBlanks) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12345678", {}}, {"ぶたぶたぶたぶた", {}}, {"12345678%", 82}, {"🐷🐷🐷🐷🐷", 82}, {"a％", 83}, {"", 85},
      {" 　", 85},      {"\u00A0\u00A0", 85}};
  for (const auto& [name, error] : cases) EXPECT_EQ(Farm_MainUIManager::CheckInputName(name), error) << name;
}

TEST(FarmRules, TheFullnessBarChangesColourAt30And80AndShowsTheWholePercentage) {
  for (const auto& [percent, picture] : {std::pair(30, 2), {31, 1}, {79, 1}, {80, 0}}) {
    EXPECT_EQ(FullnessBar::FullBarControl(static_cast<float>(percent) / 100), picture) << percent;
  }
  // Most hundredths are not exact in binary, so merely cutting off the decimals could show one
  // percent too few.
  for (int percent = 0; percent <= 100; ++percent) {
    EXPECT_EQ(FullnessBar::ShownPercent(static_cast<float>(percent) / 100), percent);
  }
}

TEST(FarmRules, ADecorationAnswersTapsByItsState) {
  const char* const table[][3] = {{"idle", "Interactive", "Interactive_1"},
                                  {"Interactive", "Interactive", "Interactive_1"},
                                  {"Interactive_1", "Interactive_2", "Interactive_4"},
                                  {"Interactive_2", "Interactive_3", "Interactive_3"},
                                  {"Interactive_3", "Interactive_3", "Interactive_3"},
                                  {"Interactive_4", "Interactive_2", "Interactive_4"}};
  // The second column answers a single tap, the third a double one.
  for (const auto& [state, once, twice] : table) {
    EXPECT_STREQ(Farm_DecoControl::ReplyTo(state, false).state, once);
    EXPECT_STREQ(Farm_DecoControl::ReplyTo(state, true).state, twice);
  }
}

TEST(FarmRules, AFreeSpotStepsAsideOnTheCrowdedAxisAndStaysInside) {
  const MinMaxData area{0, 3, 0, 3};
  // Five rolls in nine step right, three left, and the middle one not at all.
  SetRandomSeed(1);
  std::map<float, int> draws;
  for (int draw = 0; draw < 900; ++draw) {
    // The neighbour is 0.3 away on x but 3 away on z, so only x moves. A step of 1 right gives
    // 3.5, held to 3 by the area; a step left gives 1.5. The z of 9 is held to 3.
    const Vec3 spot = FindVacancy({2.5f, 0, 9}, area, {{2.2f, 0, 0}}, 1);
    EXPECT_EQ(spot.z, 3);
    ++draws[spot.x];
  }
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_NEAR(draws[3], 500, 60);
  EXPECT_NEAR(draws[1.5f], 300, 60);
  EXPECT_NEAR(draws[2.5f], 100, 40);
}

TEST(FarmRules, DungLandsBehindThePigOnTheGroundInsideTheFarm) {
  const MinMaxData farm{-6, 2, -2, 5};
  const struct {
    Vec3 place, forward, dung;
  } cases[] = {{{0, 0.3f, 0}, {0, 0, 1}, {0, 0, -0.5f}},
               {{1, 0, 1}, {-1, 0, 0}, {1.5f, 0, 1}},
               {{0, 0, -1.8f}, {0, 0, 1}, {0, 0, -2}},
               {{1.9f, 0, 4.8f}, {-0.6f, 0, -0.8f}, {2, 0, 5}},
               {{-5.9f, 0, 0}, {1, 0, 0}, {-6, 0, 0}}};
  for (const auto& [place, forward, dung] : cases) {
    // The dung lies 0.5 behind the pig, at height 0, and is then held inside the farm. From (1.9,
    // 4.8), facing (-0.6, -0.8), it would land at (2.2, 5.2) and is held to (2, 5).
    const Vec3 spot = Farm_UnchiGenerator::DropSpot(place, forward, 0.5f, farm);
    EXPECT_NEAR(glm::distance(spot, dung), 0, 1e-5f) << place.x << " " << place.z;
  }
}

TEST(FarmRules, APigBrakesAtAFoodOnlyNearItsStoppingDistance) {
  // The stopping distance is 0.5, exact in binary so that the edges of the band are tested exactly.
  const std::pair<float, std::optional<float>> cases[] = {{0.5f, 0.5f},    {1, 0},     {0.25f, 0.75f}, {1.25f, -0.25f},
                                                          {-0.25f, 1.25f}, {1.5f, {}}, {-0.5f, {}},    {5, {}}};
  for (const auto& [result, brake] : cases) {
    const auto got = Farm_PigController::BrakeAtFood(result, 0.5f);
    // This must stop the test on a mismatch, since the next line reads the value inside got.
    ASSERT_EQ(got.has_value(), brake.has_value()) << result;
    if (brake) EXPECT_NEAR(*got, *brake, 1e-5f) << result;
  }
}

TEST(FarmRules, AFoodsNameGivesItsType) {
  // The suffix after the name does not hinder the lookup, while an unknown name throws instead of
  // giving some default type.
  EXPECT_EQ(Farm_FoodManager::FoodKindId("Corn(Clone)"), 4);
  EXPECT_THROW(Farm_FoodManager::FoodKindId("Cake"), std::invalid_argument);
}

}  // namespace
}  // namespace marl
