/*
 * Puts pigs and master data in place through the shared fixture, moves the game clock by hand and
 * checks what the pig manager makes of it: growth, hunger, sickness, arrivals, sales, hunts and
 * page bonuses. A test usually defines a kind, adds pigs or shipments, passes time or gives items,
 * and then reads the stored state, the screens or the requests sent. Clock, items and shipments
 * carry over from step to step within a test, so the order of the steps matters. Purchases and
 * shipments finish asynchronously, and their results can be read after Settle.
 */
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

using PigRules = GameTest;
using Rank = PigDataManager::Rank;

TEST_F(PigRules, APigGrowsThroughItsFormsAndNeverBack) {
  DefineKind(30, "no_young = '704-707'");
  const PigData pig = AddPig({.bType = 30, .nType = 704, .weight = 10, .food = "1"});
  const DateTime arrival = Clock::UtcNow();
  // The hours count from arrival, not from the previous row, so the clock jumps back from 7.7 to 3
  // and from 10.11 to 1. The pig keeps forms 707 and 30 there, because a stage once reached is not
  // undone. The weight shown is the stored 10 plus a bonus for the level: 22 at level 1, 44 at
  // level 2, 88 at level 4 and 120 for the adult.
  const struct {
    double hours;
    int form, level;
    double shown_weight;
  } steps[] = {{2.59, 704, 1, 32},  {2.61, 705, 2, 54}, {7.7, 707, 4, 98}, {3, 707, 4, 98},      {10.09, 707, 4, 98},
               {10.11, 30, 5, 130}, {1, 30, 5, 130},    {58, 30, 5, 130},  {58.01, 900, 5, 130}, {70, 900, 5, 130}};
  for (const auto& step : steps) {
    Clock::Set(arrival.AddHours(step.hours));
    // One update can carry a pig over several stages: between 2.61 and 7.7 hours it goes from
    // level 2 straight to level 4.
    pigs().UpdatePigStatus(PigState::ALIVE, PigPlace::FARM);
    const PigData grown = pigs().GetPigData(pig.no).value();
    EXPECT_EQ(std::tuple(grown.nType, grown.level, pigs().GetPigWeight(pig.no)),
              std::tuple(step.form, step.level, step.shown_weight))
        << step.hours;
  }
}

TEST_F(PigRules, TheAdultFormFollowsMealsExerciseAndWeight) {
  // Rows sit just inside or just outside a kind's condition. A pig that meets it grows into its
  // own kind; one that fails becomes another, and the new number lands in both bType and nType.
  // For a failed pig the young forms can decide the result: 741-744 leads to 51, 716-719 to 5 and
  // 761-764 to 2.
  const struct {
    int kind;
    const char* columns;
    // Food numbers eaten, separated by spaces. Repeats count: eight 3s keep kind 514, a ninth
    // turns it into kind 1.
    const char* meals;
    double weight;
    bool exercised;
    int form;
    // Weight added on success for a few kinds. Kind 50 at 40 ends at 40 + 180 = 220; at 39 it
    // becomes kind 2 and still weighs 39.
    double gain = 0;
  } cases[] = {
      {30, "food = 2, eatable = '3 4 5'", "4 3", 1, false, 30},
      {30, "food = 3, eatable = '3 4'", "4 3", 1, false, 1},
      {30, "eatable = '3 4', no_young = '761-764'", "3 3", 1, false, 2},
      {30, "food = 0", "", 1, false, 1},
      {30, "no_young = '741-744'", "1 x", 1, false, 51},
      {30, "isExer = 1, no_young = '716-719'", "1", 1, false, 5},
      {30, "isExer = 1", "1", 1, true, 30},
      {164, "isExer = 1", "1", 1, false, 165},
      {7, "", "6 6", 40, false, 7},
      {7, "", "6 6", 39.9, false, 8},
      {7, "", "6 1", 40, false, 8},
      {50, "", "1", 40, false, 50, 180},
      {50, "", "1", 39, false, 2},
      {508, "", "2 5 2", 40, false, 508, 180},
      {508, "", "2 2", 40, false, 29},
      {514, "", "3 3 3 3 3 3 3 3", 1, false, 514},
      {514, "", "3 3 3 3 3 3 3 3 3", 1, false, 1},
      {522, "", "1 3 6", 1, false, 522},
      {522, "", "1 3 6", 1, true, 1},
      {528, "", "1", 60, false, 528, 200},
      {528, "", "1", 59, false, 5},
      {535, "", "1", 12, false, 535},
      {535, "", "1", 12.1, false, 4},
      {543, "", "1 2 4 5 7 8", 1, false, 543},
      {543, "", "1 2 4 5 7 8 3", 1, false, 1},
      {552, "food = 9", "1", 1, false, 552},
      {904, "", "1", 39, false, 905},
  };
  for (const auto& c : cases) {
    DefineKind(c.kind, c.columns);
    const PigData pig =
        AddPig({.bType = c.kind, .nType = 703, .weight = c.weight, .food = c.meals, .isExer = c.exercised});
    // Eleven hours is past the point, between 10.09 and 10.11 hours, where a young pig turns
    // adult.
    Pass(11 * kHour);
    pigs().GetPigOld(pig);
    const PigData adult = pigs().GetPigData(pig.no).value();
    EXPECT_EQ(std::tuple(adult.bType, adult.nType, adult.weight), std::tuple(c.form, c.form, c.weight + c.gain))
        << c.kind << " " << c.columns << " fed " << c.meals;
  }
}

TEST_F(PigRules, FullnessFallsWithTimeAndGrowthItems) {
  DefineKind(30, "eatable_time = 2");
  DefineKind(31);
  const auto fullness = [](int kind, int minutes) {
    return pigs().GetFullRate({.lastEat = Util::BeforeGmDateStr(-60 * minutes), .bType = kind});
  };
  // Kind, minutes since the last meal, percent. Neighbouring rows pin the edge of a step: kind 31
  // drops from 100 to 90 at minute 10 and from 70 to 60 at minute 58. With an eatable_time of 2,
  // kind 30 still reads 77 after 90 minutes.
  const int cases[][3] = {{30, 9, 100},     {30, 90, 77},  {30, 121, 60}, {30, 240, 50}, {30, 13 * 60, 10},
                          {30, 14 * 60, 3}, {31, 9, 100},  {31, 10, 90},  {31, 57, 70},  {31, 58, 60},
                          {31, 119, 50},    {31, 719, 10}, {31, 720, 3}};
  for (const auto& [kind, minutes, percent] : cases)
    EXPECT_EQ(fullness(kind, minutes), percent) << kind << " after " << minutes;
  // Item 4 brings hunger forward: kind 30 reads 60 at 91 minutes, where it read 77 at 90, and kind
  // 31 is down to 90 by minute 8. Item 5, given on top, works the other way, and 12 minutes still
  // reads 100.
  Give(4, true);
  EXPECT_EQ(fullness(30, 91), 60);
  EXPECT_EQ(fullness(31, 8), 90);
  Give(5, true);
  EXPECT_EQ(fullness(31, 12), 100);
}

TEST_F(PigRules, AMealsGainMatchesItsReaction) {
  PigData pig = AddPig({.bType = 1, .nType = 700});
  std::map<int, std::set<int>> reactions;
  for (int meal = 0; meal < 120; ++meal) {
    const int food = meal % 2 ? 8 : 1;
    const double before = pig.weight;
    // EatStart raises the weight in the pig passed to it, so the next round measures from the new
    // value.
    const int reaction = pigs().EatStart(pig, food);
    reactions[food].insert(reaction);
    // Reaction 1 means no gain at all, hence no tolerance. Above that the gain centres on the
    // reaction minus 1.05: reaction 2 allows about 0.5 to 1.4, reaction 5 about 3.5 to 4.4. The
    // last 0.001 of the tolerance absorbs floating-point error.
    EXPECT_NEAR(pig.weight - before, reaction == 1 ? 0 : reaction - 1.05, reaction == 1 ? 0 : 0.451);
  }
  EXPECT_THAT(reactions[1], ElementsAre(1, 2, 3));
  EXPECT_THAT(reactions[8], ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(pigs().GetEatCount(pig.no), 120);
  EXPECT_TRUE(pigs().IsFinishEat(pig.no, 8));
  EXPECT_FALSE(pigs().IsFinishEat(pig.no, 2));
}

TEST_F(PigRules, SicknessNeedsDirtAndTimeAndSparesTheVaccinated) {
  // Rolls 200 times at one moment, so the count reflects the current chance: about 60 hits stand
  // for 30 percent, about 30 for 15 percent.
  const auto falls_sick = [] {
    int times = 0;
    for (int roll = 0; roll < 200; ++roll) times += pigs().IsCatchInful();
    return times;
  };
  const PigData pig = AddPig({.bType = 1, .nType = 700}), vaccinated = AddPig({.bType = 1, .nType = 700, .status = 1});
  // With two shipments no roll succeeds, though dung has lain there for 25 hours. After the third
  // shipment, SetCheckInfulData still holds the chance at zero until 60 seconds have passed.
  AddShipped(1, 2);
  other().RegistUnchiData(pig.no, {});
  Pass(25 * kHour);
  EXPECT_EQ(falls_sick(), 0);
  AddShipped(1);
  pigs().SetCheckInfulData();
  EXPECT_EQ(falls_sick(), 0);
  Pass(60);
  EXPECT_NEAR(falls_sick(), 60, 16);
  Give(3, true);
  EXPECT_NEAR(falls_sick(), 30, 12);
  // Many visits give the unprotected pig many chances to fall sick, while status 1 has to protect
  // the other pig through all of them.
  for (int visit = 0; visit < 50; ++visit) pigs().UpdatePigStatus(PigState::ALIVE, PigPlace::FARM);
  EXPECT_EQ(pigs().GetPigData(pig.no)->nType, 901);
  EXPECT_NE(pigs().GetPigData(vaccinated.no)->nType, 901);
}

TEST_F(PigRules, DungMadeWhileAwayIsCappedAndCountedOnce) {
  AddPig({.bType = 1, .nType = 700});
  EXPECT_THAT(pigs().CheckPastUnchi(), IsEmpty());
  other().RegistUnchiData(1, {});
  // A hundred days away yield 50 pieces, the cap. The second call at the same moment finds none,
  // since the first has already accounted for the absence.
  Pass(100 * kDay);
  EXPECT_EQ(pigs().CheckPastUnchi().size(), 50);
  EXPECT_THAT(pigs().CheckPastUnchi(), IsEmpty());
}

TEST_F(PigRules, WaitingPigletsFillTheFreePlacesOldestFirst) {
  AddPig({.bType = 1, .place = PigPlace::HOBOKU});
  for (int i = 0; i < 3; ++i) pigs().RegWaitPiglet(AddPig({.bType = 1, .place = PigPlace::WAIT_ARRIVAL}).no);
  // A new farm has three places. The pasture pig and this item take one each, so piglet 2 gets the
  // last. Item 8 adds a fourth place for piglet 3, and piglet 4 goes on waiting.
  Give(Store().GetItemTypeList(3).at(0).no, true);
  EXPECT_THAT(pigs().CheckWaitPigletAndArrival(), ElementsAre(2));
  EXPECT_TRUE(pigs().IsFarmFull());
  Give(8);
  EXPECT_THAT(pigs().CheckWaitPigletAndArrival(), ElementsAre(3));
  EXPECT_EQ(pigs().GetWaitPiglet().size(), 1);
}

TEST_F(PigRules, TheSquareStopsAPigsClocksAndThePastureGivesExercise) {
  const int no = AddPig({.lastEat = "2030-03-04 08:30:00", .bType = 1, .nType = 1}).no;
  pigs().ChangePlace(no, PigPlace::LAND);
  Pass(5 * kHour);
  pigs().ChangePlace(no, PigPlace::FARM);
  // The time spent on the square is added to both dates on the way back: a meal at 08:30 plus five
  // hours away reads 13:30, so the pig comes home no hungrier than it left.
  EXPECT_EQ(RunUserSql("SELECT arrival, lastEat, place FROM pig_data"), "2030-03-04 14:00:00|2030-03-04 13:30:00|0");
  EXPECT_EQ(FieldNames("/bye.php"), "pigNo arrival bType nType weight food price id checkId m key cash");
  pigs().ChangePlace(no, PigPlace::HOBOKU);
  // One second short of an hour on the pasture is not yet exercise.
  Pass(kHour - 1);
  EXPECT_FALSE(pigs().GetPigData(no)->isExer);
  Pass(1);
  EXPECT_TRUE(pigs().GetPigData(no)->isExer);
}

// Wraps the asynchronous CreatePig so that a test reads as a plain series of purchases or births.
class Arrivals : public GameTest {
 protected:
  // Returns the new pig's number, or -1 when creation fails. The callback writes to a local by
  // reference, so Settle has to run it before the return; otherwise the caller would get 0 and the
  // reference would dangle.
  int Create(PigArrivalType type, Rank grade, std::optional<PigData> model = {}) {
    int no = 0;
    pigs().CreatePig(type, grade, [&](int result) { no = result; }, model);
    Settle();
    return no;
  }
  // Draws forty times to gather the kinds a grade offers. A failed purchase ends the test at
  // value(), as -1 has no pig behind it.
  std::set<int> KindsBought(Rank grade) {
    std::set<int> kinds;
    for (int i = 0; i < 40; ++i)
      kinds.insert(pigs().GetPigData(Create(PigArrivalType::PIG_CENTER, grade)).value().bType);
    return kinds;
  }
};

TEST_F(Arrivals, TheShopDrawsByGradeAndOnlyTheFirstPigIsFixed) {
  // Clearing all places first leaves the five kinds below as the shop's whole stock.
  RunMasterSql("UPDATE pig_about SET arrival_place = ''");
  DefineKind(30, "arrival_place = '1'");
  DefineKind(31, "arrival_place = '3 1', eatable = '2'");
  DefineKind(32, "arrival_place = '1', isExer = 1");
  DefineKind(33, "arrival_place = '1', rare = 2");
  DefineKind(34, "arrival_place = '1', rare = 3");

  // A failed first purchase uses up pig number 1, which must not make every later pig the first.
  net_.Next("/bye.php", Verdict::Drop());
  EXPECT_EQ(Create(PigArrivalType::PIG_CENTER, Rank::CENTER_C), -1);
  // The first pig is kind 1 with sex 0, whatever the model asks for and although kind 1 has no
  // arrival place left.
  const PigData first =
      pigs().GetPigData(Create(PigArrivalType::PIG_CENTER, Rank::CENTER_C, PigData{.sex = 1})).value();
  EXPECT_EQ(std::tuple(first.bType, first.sex, first.isAlive, first.place),
            std::tuple(1, 0, 1, PigPlace::WAIT_ARRIVAL));

  // The draw is random, so there are two bounds: kinds that must turn up within forty draws, and
  // kind 34, which merely may.
  EXPECT_THAT(KindsBought(Rank::CENTER_C),
              testing::AllOf(testing::IsSupersetOf({30, 31, 33}), testing::IsSubsetOf({30, 31, 33, 34})));
  Store().SetUserDefaultInt("rank", 3);
  EXPECT_THAT(KindsBought(Rank::CENTER_C_AD),
              testing::AllOf(testing::IsSupersetOf({30, 32}), testing::IsSubsetOf({30, 32, 33, 34})));

  RunMasterSql("UPDATE pig_about SET arrival_place = ''");
  EXPECT_EQ(Create(PigArrivalType::PIG_CENTER, Rank::CENTER_A), -1);
  // The first pig and two rounds of forty make 81; the two failed purchases add nothing.
  EXPECT_EQ(pigs().GetArrivalPigCount(), 81);
}

TEST_F(Arrivals, ABredPigCompletesItsEntryOnceItAndItsParentsAreShipped) {
  RunMasterSql(
      "DELETE FROM bleeding_about; INSERT INTO bleeding_about (no, pair_pigKind1, pair_pigKind2, pigKind) VALUES (77, "
      "2, 3, 30)");
  const int mother = AddPig({.bType = 2, .nType = 2}).no;
  Store().RegPairs(50, mother, 0, 3, 2, 1, 1, 1001, "Wren");
  EXPECT_EQ(Create(PigArrivalType::LAND, Rank::LAND), -1);
  const int child =
      Create(PigArrivalType::LAND, Rank::LAND, PigData{.bType = 30, .nType = 30, .mother_pig_no = mother});
  EXPECT_EQ(net_.Take().front().Field("aType"), "2");
  // Shipping both parent kinds is not enough. The entry for kind 30 completes when the bred child
  // itself is shipped.
  AddShipped(2);
  AddShipped(3);
  EXPECT_FALSE(other().CheckBleedingComplete(30));
  net_.Next("/bye_ship.php", Verdict::Answer("1,5,6,7"));
  pigs().ShipmentPigData(child, nullptr);
  Settle();
  EXPECT_EQ(RunUserSql("SELECT pairnum, bleednum FROM bleeding_data"), "1|1");
  EXPECT_THAT(other().GetBleedingCompleteList(), ElementsAre(30));
}

TEST(ShipmentPrice, FollowsWeightRecordAndMeals) {
  const struct {
    // The defaults stand for kind 1, a record out of reach and no meals. Weight 21 fetches 1000;
    // beating a record of 20.9 makes it 1100, merely equalling 21 adds nothing, and ten meals
    // double it to 2000.
    int max_price;
    double weight;
    int price;
    int kind = 1;
    double record = 999;
    const char* meals = "";
  } cases[] = {{1000, 5, 600},          {1000, 21, 1000},
               {1000, 21.5, 1020},      {1000, 79, 1580},
               {1000, 79.5, 1590},      {1000, 90, 1700},
               {100, 35, 113},          {100000, 90, 0},
               {1000, 201, 1000, 50},   {1000, 21, 1100, 1, 20.9},
               {1000, 21, 1000, 1, 21}, {1000, 21, 2000, 1, 999, "1 1 1 1 1 1 1 1 1 1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(
        PigDataManager::ShipmentPrice({.bType = c.kind, .weight = c.weight, .food = c.meals}, c.max_price, c.record),
        c.price)
        << c.weight;
  }
}

TEST_F(PigRules, AShipmentLeavesEitherThePigOrItsPoints) {
  DefineKind(1);
  const int no =
      AddPig({.bType = 1, .nType = 1, .weight = 21, .place = PigPlace::LAND, .placeIn = "2030-03-04 08:00:00"}).no;
  const PigData before = pigs().GetPigData(no).value();
  // The server accepts each shipment, so what fails below fails in the local database.
  net_.Otherwise(Verdict::Answer("1,5,6,7"));
  // Breaks one write of the sale at a time. The smallest 64-bit integer has no positive
  // counterpart, so abs raises an error in SQLite and the trigger aborts the write. Pig and points
  // must then be as before, which means that writes already made in the same sale are undone too.
  for (const char* write :
       {"INSERT ON my_badge", "INSERT ON point_history", "UPDATE ON user_default WHEN new.keyname = 'point'"}) {
    RunUserSql(fmt::format("CREATE TRIGGER broken BEFORE {} BEGIN SELECT abs(-9223372036854775808); END", write));
    pigs().ShipmentPigData(no, nullptr);
    Settle();
    EXPECT_EQ(screens_.Take(), "error 100") << write;
    EXPECT_EQ(pigs().GetPigData(no), before) << write;
    EXPECT_EQ(gamestate::OwnerPoints(), 3000) << write;
    // The next round creates a trigger of the same name, so this one has to go first.
    RunUserSql("DROP TRIGGER broken");
  }
  // Two shipments started before either settles pay once: 3000 + 1100 = 4100, where a double
  // payment would give 5200.
  pigs().ShipmentPigData(no, nullptr);
  pigs().ShipmentPigData(no, nullptr);
  Settle();
  EXPECT_EQ(pigs().GetPigData(no)->isAlive, 0);
  EXPECT_EQ(gamestate::OwnerPoints(), 4100);
}

TEST_F(PigRules, HuntsFollowGroundMushroomRankHourAndMonth) {
  RunMasterSql("UPDATE pig_about SET arrival_place = ''");
  DefineKind(30, "arrival_place = '4'");
  DefineKind(31, "arrival_place = '4 6', no_young = '708-711'");
  DefineKind(32, "arrival_place = '4', isExer = 1");
  DefineKind(162, "arrival_place = '4', no_young = '716-719'");
  DefineKind(450, "arrival_place = '4'");
  DefineKind(600, "arrival_place = '83', isExer = 1");
  DefineKind(601, "arrival_place = '84', no_young = '704-707'");
  // A single hunt shows a random selection, so the kinds of twelve hunts are merged.
  const auto kinds = [](int scene, bool rare_ticket, int mushroom) {
    std::set<int> seen;
    for (int hunt = 0; hunt < 12; ++hunt) {
      for (const PigData& pig : pigs().GetHuntPigArray(scene, rare_ticket, mushroom)) seen.insert(pig.bType);
    }
    return seen;
  };
  EXPECT_THAT(kinds(2, false, 0), ElementsAre(30, 31));
  // On the same ground, mushroom 57 narrows the pigs to kind 31 and mushroom 58 leaves none.
  EXPECT_THAT(kinds(2, false, 57), ElementsAre(31));
  EXPECT_THAT(kinds(2, false, 58), IsEmpty());
  EXPECT_THAT(kinds(9, false, 0), ElementsAre(600));
  // Rank, badge and the later hour together bring in kinds 32 and 162. Kind 450 stays away before
  // and after.
  Store().SetUserDefaultInt("rank", 3);
  Store().SetBadgeGet(15, true);
  Pass(9 * kHour);
  EXPECT_THAT(kinds(2, false, 0), ElementsAre(30, 31, 32, 162));
  EXPECT_THAT(kinds(2, true, 0), ElementsAre(31, 904));
  using Mushrooms = std::map<int, bool>;
  // The flags agree with the hunts above: 57 is true where it drew kind 31, and 58 is false where
  // the hunt was empty.
  EXPECT_EQ(pigs().CheckMusroom(2, false), (Mushrooms{{55, true}, {56, false}, {57, true}, {58, false}, {59, false}}));
  EXPECT_EQ(pigs().CheckMusroom(9, false), (Mushrooms{{55, true}, {56, false}, {57, false}, {58, false}, {59, false}}));
}

TEST_F(PigRules, HintsFitThePig) {
  DefineKind(30, "bigRange = 12.3, isExer = 1");
  const auto hints = [](const PigData& pig) {
    // The two characters from position 4 hold the hint's number; a hundred draws collect the hints
    // this pig can get.
    std::set<int> keys;
    for (int i = 0; i < 100; ++i) keys.insert(ParseInt(pigs().GetPigHint(pig).substr(4, 2)));
    return keys;
  };
  const PigData adult = AddPig({.lastEat = gamestate::UtcNowText(), .bType = 30, .nType = 30, .isExer = true});
  other().RegistUnchiData(1, {});
  EXPECT_THAT(hints(adult), ElementsAre(26, 27, 28, 29, 30, 32, 35, 36));
  EXPECT_THAT(hints(AddPig({.bType = 30, .nType = 700, .status = 1})), ElementsAre(25, 41));
  EXPECT_THAT(hints({.bType = 901}), ElementsAre(33, 34));
  // The stored 12.25 is below the bigRange of 12.3, yet the pig has to count as large, so the raw
  // numbers alone do not decide it.
  RunUserSql("UPDATE pig_data SET weight = '12.25'");
  EXPECT_TRUE(pigs().IsLarge(adult.no));
  EXPECT_EQ(pigs().GetPigByeMessage(AddPig({.bType = 55}).no), Store().GetPigBye(21));
}

TEST_F(PigRules, EachCompletePagePaysOnceAndOneAfterTheOther) {
  for (int kind = 500; kind < 511; ++kind) AddShipped(kind);
  // Each list is a page of its own. Both are complete and both pay, but the second bonus waits
  // until the first screen is closed.
  pigs().CheckPageComp(1, 0, {500}, {501});
  EXPECT_EQ(screens_.Take(), "bonus 17x1");
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "bonus 17x1");
  pigs().CheckPageComp(1, 0, {500}, {501});
  // Kind 1 was not shipped, so the first list earns nothing and page 3 is missing from the table
  // below, while the second list pays as page 4.
  pigs().CheckPageComp(1, 1, {500, 1}, {502});
  pigs().CheckEventPageComp(0);
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "bonus 17x1; bonus 17x1");
  EXPECT_EQ(RunUserSql("SELECT typeno, pageno FROM list_bonus"), "1|1\n1|2\n1|4\n7|1");
}

}  // namespace
}  // namespace marl
