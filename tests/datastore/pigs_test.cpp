/*
 * Covers the life of a pig in the store, from its creation and the changes of its state to its
 * shipment, and the statistics and lists that are drawn from shipped pigs. Pig rows live in the
 * user database, while the facts about a kind come from pig_about in the master database, which
 * SetUp fills before each test. Many reads combine the two, so the tests use kinds whose master
 * row is missing or cannot be read. Add and Ship produce the rows, numbered from 1 in the order of
 * the calls.
 */
#include "store_fixture.h"

namespace marl {
namespace {

class Pigs : public StoreTest {
 protected:
  // The base class goes first, as it prepares the folder that the master data is written to. Kind
  // 1 is well formed, kind 2 has cells that are forgiven, kind 3 has a rare that is not, and 400
  // is an event kind. The dates of 2 and 400 meet at 10:00, which is the fixture's local time.
  void SetUp() override {
    StoreTest::SetUp();
    RunMasterSql(
        "CREATE TABLE pig_about(pNo INTEGER, name TEXT, eatable TEXT, eatable_time INTEGER, food INTEGER,"
        " food_comp INTEGER, isExer INTEGER, arrival_comment TEXT, zukan_comment TEXT, rare INTEGER, maxPrice INTEGER,"
        " minPrice INTEGER, no_young TEXT, lifeSpan INTEGER, arrival_place TEXT, bigRange REAL, minRange REAL,"
        " startDate TEXT, endDate TEXT);"
        "INSERT INTO pig_about VALUES"
        " (1, 'Pink', '2 3', 4, 5, 6, 1, 'hi', 'a/b', 1, 70, 8, '700-702', 9, '1 3', 30.5, 2.5, '', ''),"
        " (2, 'Odd', '2 x 3', '', 0, 0, 0, '', '', 2, 0, 0, '', 0, '', 'x', 0, '2030-03-04 10:00:00', '2031-01-01'),"
        " (3, 'Void', '', 0, 0, 0, 0, '', '', 'x', 0, 0, '', 0, '', 0, 0, '', ''),"
        " (400, 'Over', '', 0, 0, 0, 0, '', '', 5, 0, 0, '', 0, '', 0, 0, '2030-01-01', '2030-03-04 10:00:00')");
  }

  static int Add(PigData pig) { return util().CreatePigData(pig); }

  // The clock moves on a second for each pig, so no two shipments share a date and lists ordered
  // by it have one possible order.
  static int Ship(PigData pig, int price = 10) {
    const int no = Add(pig);
    Clock::Advance(TimeSpan::FromSeconds(1));
    util().RegShipmentData(no, price);
    return no;
  }
};

TEST_F(Pigs, EveryStoredFieldRoundTrips) {
  PigData pig{0,
              "2030-01-01 00:00:00",
              "",
              "2030-01-02 00:00:00",
              2,
              701,
              3,
              12.34,
              "4 5",
              true,
              6,
              7,
              1,
              PigPlace::WAIT_ARRIVAL,
              "2030-01-03 00:00:00",
              8,
              9,
              10,
              11,
              12,
              13,
              0,
              0,
              14,
              "2030-01-04 00:00:00",
              15,
              16,
              0,
              "007",
              17,
              18,
              19,
              PigArrivalType::HUNT};
  EXPECT_EQ(util().CreatePigData(pig), 1);
  // The weight is stored with one decimal. The rare of 0 given above is not what comes back: it is
  // read from the master row of kind 2.
  pig.weight = 12.3;
  pig.rare = 2;
  EXPECT_EQ(util().GetPigData(1), pig);
  EXPECT_EQ(RunUserSql("SELECT date, shipment IS NULL FROM pig_data"), "2030-03-04 01:00:00|1");
  EXPECT_FALSE(util().GetPigData(2));

  util().SetPigName(1, "Bo");
  util().ChangePigAlive(1, 0);
  util().ChangePigStatus(1, 2);
  util().SetArrivalDate(1, "then");
  util().SetPigISPair(1, 3);
  util().SetPigIsOffer(1, 4);
  util().SetPigIsRental(1, 5);
  util().SetPigIsRentalDate(1);
  EXPECT_EQ(RunUserSql("SELECT name, isAlive, status, arrival, isPair, isOffer, isRental, rentaldate FROM pig_data"),
            "Bo|0|2|then|3|4|5|2030-03-04 01:00:00");
}

TEST_F(Pigs, AFailedCreationLeavesNoRow) {
  // Creation takes an insert and then an update, so refusing the update shows that the inserted
  // row is taken back.
  Refuse("UPDATE", "pig_data");
  EXPECT_EQ(Add({.bType = 1}), 0);
  EXPECT_EQ(util().GetArrivalPigCount(), 0);
}

TEST_F(Pigs, SelectByStateAndPlace) {
  RunUserSql(
      "INSERT INTO pig_data(no, isAlive, place, sex) VALUES (1,1,0,0), (2,1,1,0), (3,1,2,NULL), (4,1,2,1), (5,1,5,0),"
      " (6,1,3,0), (7,0,0,0)");
  const auto select = [](PigState state, PigPlace place) { return Keys(util().GetAllPigData(state, place)); };
  EXPECT_THAT(select(PigState::ALL, PigPlace::FARM), ElementsAre(1));
  EXPECT_THAT(select(PigState::SHIP, PigPlace::FARM), ElementsAre(7));
  EXPECT_THAT(select(PigState::ALIVE, PigPlace::FARM_ALL), ElementsAre(1, 2));
  EXPECT_THAT(select(PigState::ALIVE, PigPlace::LAND_ALL), ElementsAre(3, 4, 5));
  // Pig 3 has no sex stored and counts as 0 here, which leaves out pig 4 alone.
  EXPECT_THAT(select(PigState::ALIVE, PigPlace::LAND_MAN), ElementsAre(3, 5));
  EXPECT_THAT(select(PigState::ALIVE, PigPlace::ALL_ALIVE), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(select(PigState(0), PigPlace::ALL_ALIVE), IsEmpty());
}

TEST_F(Pigs, AKindWithoutAMasterRowDoesNotEndAList) {
  for (const int kind : {1, 99, 3, 2}) Ship({.bType = kind});
  Ship({.bType = 1, .place = PigPlace::AUCTION});
  EXPECT_THAT(Keys(util().GetAllPigData(PigState::SHIP, PigPlace::FARM)), ElementsAre(1, 2, 3, 4));
  // Newest first, so this is pig 4 to pig 1. Kinds 3 and 99 have no readable master row and get 0.
  EXPECT_THAT(Each(util().GetShipmentPigDataList(0, 9), &PigData::rare), ElementsAre(2, 0, 0, 1));
  // The first argument is a page counted from 0: with three to a page, pigs 4, 3 and 2 fill page
  // 0.
  EXPECT_THAT(Each(util().GetShipmentPigDataList(1, 3), &PigData::no), ElementsAre(1));

  RunUserSql("UPDATE pig_data SET weight = 'heavy' WHERE no = 3");
  EXPECT_THAT(Keys(util().GetAllPigData(PigState::SHIP, PigPlace::FARM)), ElementsAre(1, 2))
      << "an unreadable row does";
}

TEST_F(Pigs, StatisticsCountOnlyShippedPigs) {
  Ship({.bType = 1, .nType = 1, .weight = 9, .status = 1}, 50);
  Ship({.bType = 1, .nType = 900, .weight = 10.5, .status = 1}, 20);
  Ship({.bType = 400, .nType = 400, .weight = -2});
  Add({.bType = 1, .nType = 1, .weight = 99, .status = 1, .price = 99, .isAlive = 1});
  Add({.bType = 2, .nType = 2});
  // The pig of weight 99 has not been shipped and stays out. The -2 of kind 400 would be lost if
  // the maximum started from 0.
  EXPECT_EQ(util().GetMaxWeightArray(), (std::map<int, double>{{1, 10.5}, {400, -2}}));
  EXPECT_EQ(util().GetMinWeightArray().at(1), 9);
  EXPECT_EQ(util().GetMaxWeight(1), 10.5);  // as numbers, not as texts
  EXPECT_EQ(util().GetMinWeight(1), 9);
  EXPECT_EQ(util().GetMaxWeight(2), 0);
  EXPECT_EQ(util().GetShipmentPigKindNum(), 2);
  EXPECT_EQ(util().GetPigShipmentSum(0), 3);
  EXPECT_EQ(util().GetPigShipmentSum(1), 2);
  EXPECT_THAT(util().GetShipmentPigList(0), ElementsAre(1, 900, 400));
  EXPECT_THAT(util().GetShipmentPigList(1), ElementsAre(1, 900));
  EXPECT_EQ(util().GetShipmentMaxPrice(1), 50);
  EXPECT_EQ(util().GetNewShipmentPig(1), 2);
  // One entry for each pig, so a kind can repeat.
  EXPECT_THAT(util().GetNewShipmentPigList(), ElementsAre(1, 1));
}

TEST_F(Pigs, EventKindsAreObtainedByShippingOrRegistering) {
  Add({.bType = 699, .nType = 699});  // weighs "0.0": a pig not yet confirmed
  for (int kind = 408; kind > 400; --kind) util().RegPigData("", kind, kind, 0, 0, 0, 0);
  Ship({.bType = 400, .nType = 400, .weight = 5});
  Ship({.bType = 408, .nType = 408, .weight = 5});
  // Registering gives kinds 401 to 408 and shipping adds 400, which makes 9, as 408 counts once.
  // Kind 699 is left out until it is weighed. With 1 instead of 0, the two shipped kinds alone are
  // counted.
  EXPECT_EQ(util().GetShipmentEventPigKindNum(0), 9);
  EXPECT_EQ(util().GetShipmentEventPigKindNum(1), 2);
  EXPECT_THAT(util().GetShipmentEventPigList(1), ElementsAre(407, 406, 405, 404, 403, 402));
  // Kind 400 is the one event kind with a master row here. Its term has ended, but that does not
  // hide it.
  EXPECT_THAT(util().GetAllEventPigsListMapAbout(0), ElementsAre(PigStarInfo{400, 5}));
}

TEST_F(Pigs, KindsForgiveSomeCellsAndNotOthers) {
  const PigAboutData pink = util().GetPigAbout(1).value();
  EXPECT_THAT(pink.eatable, ElementsAre(2, 3));
  EXPECT_EQ(std::tuple(pink.eatable_time, pink.food, pink.isExer, pink.zukan_comment, pink.maxPrice, pink.minPrice,
                       pink.lifeSpan, pink.bigRange, pink.minRange),
            std::tuple(4, 5, true, "a\nb", 70, 8, 9, 30.5, 2.5));
  // One part that is no number empties the whole list; the 2 and the 3 are not kept.
  EXPECT_THAT(util().GetPigAbout(2).value().eatable, IsEmpty());
  EXPECT_FALSE(util().GetPigAbout(3));
  EXPECT_THAT(Each(util().GetAllPigAbout(false), &PigAboutData::pig_no), ElementsAre(1, 2, 400));
  // With true, kinds that have a start and an end date are left out.
  EXPECT_THAT(Each(util().GetAllPigAbout(true), &PigAboutData::pig_no), ElementsAre(1));
  // The start of a term is included and its end is not: at 10:00 local time kind 2 has just begun
  // and kind 400 is over. Empty dates set no limit.
  EXPECT_THAT(Each(util().GetAllPigAboutTerm(), &PigAboutData::pig_no), ElementsAre(1, 2));
  EXPECT_EQ(util().CheckBadgeWeight(1, 0), 30.5);
  EXPECT_EQ(util().CheckBadgeWeight(1, 1), 2.5);
}

TEST_F(Pigs, TheBookAndItsTexts) {
  RunMasterSql(
      "CREATE TABLE list_map(no, typeno, listno, pigNo, isview);"
      "INSERT INTO list_map VALUES (1,6,2,1,1), (2,6,1,2,2), (3,6,3,99,1), (4,7,1,400,1);"
      "CREATE TABLE eventlist_map(pigNo, typeno); INSERT INTO eventlist_map VALUES(400, 2);"
      "CREATE TABLE pig_hint(pigNo, hint); INSERT INTO pig_hint VALUES(1, 'a'), (2, 'b');"
      "CREATE TABLE pig_bye_about(no, comment); INSERT INTO pig_bye_about VALUES(1, 'so/long')");
  EXPECT_THAT(util().GetListMapAbout(6, 0), ElementsAre(PigStarInfo{1, 1}));
  // The order follows listno, so kind 2 comes before kind 1. Kind 99 has no row in pig_about and
  // is dropped.
  EXPECT_THAT(util().GetListMapAbout(6, 3), ElementsAre(PigStarInfo{2, 2}, PigStarInfo{1, 1}));
  EXPECT_THAT(util().GetListMapAbout(6, 1), IsEmpty());
  EXPECT_EQ(util().GetNormalPigCount(), 2);
  EXPECT_EQ(util().GetEventListMapType(400), 2);
  EXPECT_EQ(util().GetPigFoodHint(2), "b");
  EXPECT_EQ(util().GetPigFoodHint(3), "");
  EXPECT_EQ(util().GetPigBye(1), "so\nlong");
  util().RegListBonus(6, 1);
  EXPECT_TRUE(util().CheckListBonus(6, 1));
  EXPECT_FALSE(util().CheckListBonus(1, 6));
}

TEST_F(Pigs, WaitingPigletsAndTheTruck) {
  // The braces are evaluated from left to right, so this registers 1, 2 and 1 again; the repeat
  // adds no second entry.
  for (const int no : {Add({}), Add({}), 1}) util().RegWaitPiglet(no, 4);
  EXPECT_THAT(Each(util().GetWaitPiglet(), "pigNo"), ElementsAre("2", "1"));
  util().DelWaitPiglet(1, false);
  util().DelWaitPiglet(2, true);
  EXPECT_THAT(util().GetWaitPiglet(), IsEmpty());
  // With false just the waiting entry went, with true the pig as well.
  EXPECT_EQ(RunUserSql("SELECT no FROM pig_data"), "1");

  for (const int status : {1, 2}) util().SetRentalPigStatusForTruckAnimation(7, status);
  EXPECT_EQ(util().GetRentalPigStatusForTruckAnimation(7), 2);
  EXPECT_THAT(util().GetRentalPigStatusArrayForTruckAnimation(1), IsEmpty());
  EXPECT_THAT(util().GetRentalPigStatusArrayForTruckAnimation(2), ElementsAre(7));
}

}  // namespace
}  // namespace marl
