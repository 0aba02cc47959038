// Which piglet a pair has, and what a pairing leaves in the save.
#include "square/pairing.h"
#include "square/piglet_kinds.h"
#include "tests/gamestate/game_fixture.h"

namespace marl::square {
namespace {

class Breeding : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RunMasterSql("DELETE FROM bleeding_about");
  }

  static void AddRow(int no, int first, int second, int child, int rate, int view = 1) {
    RunMasterSql(fmt::format(
        "INSERT INTO bleeding_about (no,pair_pigKind1,pair_pigKind2,pigKind,rate,isView) VALUES({},{},{},{},{},{})", no,
        first, second, child, rate, view));
  }
  static PigData Parent(int kind, int sex, double weight = 5) {
    return AddPig({.bType = kind, .nType = kind, .weight = weight, .place = PigPlace::LAND, .sex = sex});
  }
  static std::vector<Outcome> AtBirth(int mother, int father) {
    return GetPigletbTypeList({.bType = mother}, father, true);
  }
};

TEST_F(Breeding, OutcomesComeFromTheTableTheRecipesAndTheBuiltInRules) {
  EXPECT_THAT(AtBirth(18, 140), ElementsAre(Outcome{141, 100}));
  EXPECT_THAT(AtBirth(3, 29), ElementsAre(Outcome{44, 100}));
  EXPECT_LE(AtBirth(29, 29).at(0).pigKind, 5);

  AddRow(1, 5, 2, 77, 30);
  const std::vector<Outcome> plain = AtBirth(2, 5);
  EXPECT_THAT(plain, ElementsAre(Outcome{77, 30}, Outcome{2, 60}, Outcome{143, 20}, Outcome{164, 20}));
  EXPECT_THAT(GetPigletbTypeList({.bType = 2}, 5, false), ElementsAre(Outcome{77, 30}));
  for (const auto& [roll, kind] : {std::pair{30, 77}, {31, 2}, {90, 2}, {91, 143}, {99, 143}}) {
    EXPECT_EQ(KindAtRoll(plain, roll), kind) << roll;
  }

  AddRow(2, 2, 16, 400, 100, 3);
  AddRow(3, 2, 17, 401, 100, 4);
  EXPECT_THAT(AtBirth(2, 16), ElementsAre(Outcome{2, 100}));
  pigs().SetMyRecipe(2, 400);
  pigs().SetMyRecipe(3, 401);
  EXPECT_THAT(AtBirth(2, 16), ElementsAre(Outcome{400, 100}));
  EXPECT_THAT(AtBirth(17, 2), ElementsAre(Outcome{401, 100}));
  EXPECT_THAT(GetPairList(2), ElementsAre(5, 16)) << "a legend's parents stay secret";
}

TEST_F(Breeding, ADrawOfNoKindIsNoBirth) {
  AddRow(1, 16, 17, 18, 0);
  AddRow(2, 16, 17, 19, 0);
  const PigData mother = Parent(16, PigData::kFemale);
  SavePairData(Parent(17, PigData::kMale), mother, 0);
  EXPECT_LE(Await(CreatChildPig(mother)), 0);
  EXPECT_EQ(Store().GetPairs().size(), 1u);
  EXPECT_EQ(Store().GetPigData(mother.no)->isPair, 0);
  EXPECT_FALSE(Contains(TakePaths(), "/bye.php"));
}

TEST_F(Breeding, ANewbornIsSafeBeforeItIsShown) {
  PigData mother = Parent(3, PigData::kFemale, 250);
  mother.drugNo = 1;
  SavePairData(Parent(50, PigData::kMale, 200), mother, 0);
  const PigData piglet = Store().GetPigData(Await(CreatChildPig(mother))).value();
  EXPECT_EQ(piglet.sex, PigData::kFemale);
  EXPECT_THAT(piglet.weight, testing::AllOf(testing::Ge(21.6), testing::Le(30.6)));
  EXPECT_EQ(Store().GetWaitPiglet().size(), 1u);
  EXPECT_THAT(Store().GetPairs(), IsEmpty());
  EXPECT_EQ(Store().GetPigData(mother.no)->isPair, 1);
}

TEST_F(Breeding, PairsThatCannotEndInABirthAreRemoved) {
  const PigData father = Parent(1, PigData::kMale), sound = Parent(2, PigData::kFemale);
  const PigData done = Parent(2, PigData::kFemale), moved = Parent(2, PigData::kFemale);
  SavePairData(father, sound, 0);
  SavePairData(father, done, 1);
  SavePairData(father, moved, 2);
  SavePairData(father, {.no = 99}, 3);
  SavePairData(father, Parent(2, PigData::kFemale), -1);
  Store().SetPigISPair(done.no, 1);
  pigs().ChangePlace(moved.no, PigPlace::HOBOKU);

  CheckErrorPairData();
  ASSERT_EQ(Store().GetPairs().size(), 1u);
  EXPECT_EQ(Store().GetPairs()[0].at("place"), "0");
  EXPECT_EQ(Store().GetBleedingHistoryNum(), 3);
}

}  // namespace
}  // namespace marl::square
