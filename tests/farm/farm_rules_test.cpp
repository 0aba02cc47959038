#include <gtest/gtest.h>

#include <map>

#include "engine/base/random.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/screens/main_ui_manager.h"

namespace marl {
namespace {

TEST(FarmRules, NamesAreCheckedForLengthThenCharactersThenBlanks) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12345678", {}}, {"ぶたぶたぶたぶた", {}}, {"12345678%", 82}, {"🐷🐷🐷🐷🐷", 82}, {"a％", 83}, {"", 85},
      {" 　", 85}};
  for (const auto& [name, error] : cases) EXPECT_EQ(Farm_MainUIManager::CheckInputName(name), error) << name;
}

TEST(FarmRules, TheFullnessBarChangesColourAt30And80) {
  for (const auto& [percent, picture] : {std::pair(30, 2), {31, 1}, {79, 1}, {80, 0}}) {
    EXPECT_EQ(FullnessBar::FullBarControl(static_cast<float>(percent) / 100), picture) << percent;
  }
}

TEST(FarmRules, ADecorationAnswersTapsByItsState) {
  const char* const table[][3] = {{"idle", "Interactive", "Interactive_1"},
                                  {"Interactive", "Interactive", "Interactive_1"},
                                  {"Interactive_1", "Interactive_2", "Interactive_4"},
                                  {"Interactive_2", "Interactive_3", "Interactive_3"},
                                  {"Interactive_3", "Interactive_3", "Interactive_3"},
                                  {"Interactive_4", "Interactive_2", "Interactive_4"}};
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
    const Vec3 spot = FindVacancy({2.5f, 0, 9}, area, {{2.2f, 0, 0}}, 1);
    EXPECT_EQ(spot.z, 3);
    ++draws[spot.x];
  }
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_NEAR(draws[3], 500, 60);
  EXPECT_NEAR(draws[1.5f], 300, 60);
  EXPECT_NEAR(draws[2.5f], 100, 40);
}

TEST(FarmRules, AFoodsNameGivesItsType) {
  EXPECT_EQ(Farm_FoodManager::FoodKindId("Corn(Clone)"), 4);
  EXPECT_THROW(Farm_FoodManager::FoodKindId("Cake"), std::invalid_argument);
}

}  // namespace
}  // namespace marl
