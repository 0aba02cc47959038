// Items, auctions, breeding and rentals.
#include "store_fixture.h"

namespace marl {
namespace {

using Items = StoreTest;
using Auctions = StoreTest;
using Breeding = StoreTest;

TEST_F(Items, TheShopListsWhatIsOnSaleByTheLocalClock) {
  // Items 1 and 2 meet at the local time of 10:00: a start equal to now is on sale, an end equal
  // to now is over. By the UTC time of 01:00 it would be the other way round.
  RunMasterSql(
      "CREATE TABLE item_about(no, name, price, about, type, buytype, listno, startDate, endDate, isview, itemtype);"
      "INSERT INTO item_about VALUES (1, 'new', 5, 'a/b', 3, 1, 9, '2030-03-04 10:00:00', '2099', 1, 7),"
      " (2, 'ended', 5, '', 3, 1, 1, '', '2030-03-04 10:00:00', 1, 7), (3, 'owned', 5, '', 3, 1, 2, '', '2099', 2, 0),"
      " (4, 'hidden', 5, '', 3, 1, 3, '', '2099', 0, 0), (5, 'bad', 'x', '', 4, 1, 4, '', '2099', 1, 0)");
  // Item 3 comes before item 1 because listno 2 sorts before 9. The flag picks visible items, so
  // false leaves only item 4.
  EXPECT_THAT(Each(util().GetItemList(3, true), &ItemData::isview), ElementsAre(2, 1));
  EXPECT_THAT(Each(util().GetItemList(3, false), &ItemData::no), ElementsAre(4));
  // This list ignores the sale dates, so the ended item 2 appears too, and it keeps the slash that
  // GetItemAbout turns into a line break.
  EXPECT_THAT(Each(util().GetItemTypeList(7), &ItemData::about), ElementsAre("", "a/b"));
  const ItemData item = util().GetItemAbout(1).value();
  // The row holds type 3 and isview 1, but this lookup leaves both fields at 0.
  EXPECT_EQ(std::tuple(item.about, item.listno, item.type, item.isview), std::tuple("a\nb", 9, 0, 0));
  // A number without a row gives an item numbered 0, while a row that cannot be read, here with
  // the price 'x', gives no value. Callers have to tell the two apart.
  EXPECT_EQ(util().GetItemAbout(99).value().no, 0);
  EXPECT_FALSE(util().GetItemAbout(5));
}

TEST_F(Items, CountsAndPointsAreLogged) {
  util().SetUserItemNum(103, 3);
  // Moving the clock between the writes shows which one sets which date: the first sets date, and
  // useDate is an hour later.
  Clock::Advance(TimeSpan::FromHours(1));
  util().SetUserItemNum(103, 2);
  util().SetUserItemNum(200, 0);
  for (const int item : {103, 200}) util().SetUserItemData(item, true);
  const UserItemData owned = util().GetUserItemData(103).value();
  EXPECT_EQ(std::tuple(owned.date, owned.useDate, owned.isUse, owned.itemNum),
            std::tuple(kUtcNow, "2030-03-04 02:00:00", 1, 2));
  // Item 200 has a count of 0, so asking to use it does not mark it as used.
  EXPECT_EQ(util().GetUserItemData(200).value().isUse, 0);
  // Each change is logged as difference, old count and new count: 0 to 3 gives 3, then 3 to 2
  // gives -1.
  EXPECT_EQ(RunUserSql("SELECT item_use_num, before_item_num, now_item_num FROM item_history WHERE item_no = 103"),
            "3|0|3\n-1|3|2");
  // Item 200 has a row as well, but with a count of 0, and the answer is 103.
  EXPECT_EQ(util().GetHavingExtItemMaxNo(101, 200), 103);
  util().DeleteUserItemData(103);
  EXPECT_FALSE(util().GetUserItemData(103));

  // The stored balance has to be in place before the history is written; 1500 agrees with the 1000
  // before plus the 500 gained.
  util().SetUserDefault("point", "1500");
  util().SetPointHistory(2, 500, 1000);
  EXPECT_EQ(RunUserSql("SELECT type, point, beforepoint, nowpoint FROM point_history"), "2|500|1000|1500");
}

TEST_F(Auctions, ASearchRecordBecomesABid) {
  // Fourteen fields are one short of what the insert needs. The failure stores nothing, so the
  // next record still gets number 1.
  EXPECT_THROW(util().RegTmpAucitonData(Split("1,2,3,4,5,6,7,8,9,10,11,12,13,14", ',')), SqliteException);
  // The fifteen fields fill the columns by position after the row number. The weight stays text,
  // so 3.50 keeps its last zero.
  util().RegTmpAucitonData(Split("1,900,3.50,soon,5,6,7,8,9,10,Ann,Bob,13,14,15", ','));
  StringMap record = util().GetTmpAuctionData(1, 5);
  EXPECT_EQ(record, (StringMap{{"no", "1"},
                               {"pigNo", "1"},
                               {"nowPrice", "900"},
                               {"weight", "3.50"},
                               {"limitdate", "soon"},
                               {"owner", "5"},
                               {"rare", "6"},
                               {"isExer", "7"},
                               {"foodtype", "8"},
                               {"piglet", "9"},
                               {"sex", "10"},
                               {"ownername", "Ann"},
                               {"bidownername", "Bob"},
                               {"bidowner", "13"},
                               {"bidcount", "14"},
                               {"bType", "15"}}));
  EXPECT_THAT(util().GetTmpAutionList(), ElementsAre(record));

  // The record has no setprice yet, and a bid cannot be registered without one.
  EXPECT_THROW(util().RegistBidAuctionData(record), std::out_of_range);
  StringMap bid = {{"nowPrice", "1200"}, {"bidstock", "1200"}, {"status", "0"}, {"date", kUtcNow}};
  // insert skips keys that are already there, so the expected nowPrice stays 1200, taken from
  // setprice, and the 900 of the search record is dropped.
  bid.insert(record.begin(), record.end());
  record["setprice"] = "1200";
  util().RegistBidAuctionData(record);
  EXPECT_EQ(util().GetBidAuctionData(1, 5), bid);

  // The pig and owner numbers select the bid. Afterwards it is in list 1 and no longer in list 0,
  // and bidstock follows the new price.
  util().UpdateBidAuctionData(1, 5, 1500, 2, "Cy", 3, 1);
  EXPECT_THAT(util().GetBidAuctionList(0), IsEmpty());
  EXPECT_THAT(Each(util().GetBidAuctionList(1), "bidstock"), ElementsAre("1500"));
  // Registering does not replace an earlier bid for the same pig and owner. It adds a second row,
  // and a lookup that matches two rows returns nothing.
  util().RegistBidAuctionData(record);
  EXPECT_THAT(util().GetBidAuctionData(1, 5), IsEmpty()) << "two rows match";
  util().DelBidAuctionData(1, 5);
  util().DeleteTmpAuctionData();
  // The union reads both tables at once, so a row left in either would show; the delete must have
  // removed both bids.
  EXPECT_EQ(RunUserSql("SELECT no FROM bid_auction_list UNION SELECT no FROM tmp_auction_list"), "");
}

TEST_F(Auctions, AnExhibitRunsAndEnds) {
  const StringMap pig = {{"pigNo", "1"}, {"nowPrice", "2"}, {"weight", "3"},   {"limitdate", "4"}, {"owner", "5"},
                         {"rare", "6"},  {"isExer", "7"},   {"foodtype", "8"}, {"piglet", "9"},    {"sex", "10"}};
  util().RegExhibitAuction(pig);
  // The stored row has more columns than the caller supplied, hence the superset.
  EXPECT_THAT(util().GetExhibitAuctionData(1), testing::IsSupersetOf(pig));
  EXPECT_THAT(util().GetExhibitAuctionList(1), IsEmpty());
  util().UpdateExhibitAuctionData(1, 5, 800, 9, "Di", 2, 1);
  // Mode 1 was empty before the update and now holds the exhibit, while mode 0 lists it as well.
  for (const int mode : {0, 1})
    EXPECT_THAT(Each(util().GetExhibitAuctionList(mode), "bidownername"), ElementsAre("Di"));
  // A single NULL column makes the whole row unreadable, and the lookup then returns an empty map
  // instead of a partial one.
  RunUserSql("UPDATE exhibit_auction_list SET weight = NULL");
  EXPECT_THAT(util().GetExhibitAuctionData(1), IsEmpty());
  util().DelExhibitAuctionData(1);
  EXPECT_THAT(util().GetExhibitAuctionList(0), IsEmpty());
}

TEST_F(Breeding, RecipesMatchParentsInEitherOrder) {
  // Recipes 1 and 2 share their parents and differ in the child. Recipe 4 ends at the very local
  // time at which recipe 5 starts, and recipe 6 has a rate that is not a number.
  RunMasterSql(
      "CREATE TABLE bleeding_about(no, pair_pigKind1, pair_pigKind2, pigKind, rate, isView, startDate, endDate);"
      "INSERT INTO bleeding_about VALUES (1,5,9,20,50,1,'',''), (2,5,9,21,50,1,'',''), (3,0,9,20,1,3,'','2000'),"
      " (4,1,2,22,1,4,'2030','2030-03-04 10:00:00'), (5,1,2,22,1,5,'2030-03-04 10:00:00','2099'), "
      "(6,1,2,23,'x',0,'','')");
  // The table stores the parents as 5 and 9, so the swapped pair has to match too; the child 21
  // then picks recipe 2 over recipe 1.
  EXPECT_EQ(util().GetBleedingNo(9, 5, 21), 2);
  EXPECT_EQ(util().GetBleedingNo(0, 9, 20), 0);
  EXPECT_EQ(util().GetBleedingAbout(2).at("pigKind"), "21");
  // Mode 0 searches by child and still returns recipe 3, which ended in 2000.
  EXPECT_THAT(Each(*util().GetBleedingAboutList(20, 0, 0), "no"), ElementsAre("1", "3"));
  // Mode 1 searches by parent, here 9, and leaves out recipe 3 although 9 is one of its parents.
  EXPECT_THAT(Each(*util().GetBleedingAboutList(9, 1, 1), "no"), ElementsAre("1", "2"));
  // Recipe 5 is listed from its first second and recipe 4 is already over. By the UTC time, nine
  // hours earlier, 4 would still run and 5 would not have begun.
  EXPECT_THAT(Each(*util().GetBleedingAboutList(0, 2, 99), "no"), ElementsAre("5", "3"));
  EXPECT_FALSE(util().GetBleedingAboutList(23, 0, 0));
  // Two recipes with the parents 5 and 9 give one entry, and the pair with parent 0 is left out.
  EXPECT_THAT(util().GetBleedingPairAbout(9), ElementsAre(IntMap{{"pair_pigKind1", 5}, {"pair_pigKind2", 9}}));
}

TEST_F(Breeding, CountersRecipesFoundAndKindsCompleted) {
  EXPECT_EQ(util().GetPairNum(0, 0, 0), 0);
  util().SetPairData(9, 5, 20);
  util().SetPairData(5, 9, 20);
  util().SetBleedingData(5, 9, 20);
  util().SetBleedingData(1, 2, 3);
  // Both orders of the parents count towards the same pair: 9 with 5 and 5 with 9 make 2.
  EXPECT_EQ(util().GetPairNum(5, 9, 20), 2);
  EXPECT_EQ(util().GetPairNum(0, 9, 20), 3);
  EXPECT_EQ(util().GetBleedingNum(9, 5, 20), 1);
  // No SetPairData came before for these parents, and the first SetBleedingData leaves the count
  // at 0. The later call, with the parents swapped and a fourth argument of 1, brings it to 1.
  EXPECT_EQ(util().GetBleedingNum(1, 2, 3), 0);
  util().SetBleedingData(2, 1, 3, 1);
  EXPECT_EQ(util().GetBleedingNum(1, 2, 3), 1);
  EXPECT_EQ(util().GetBleedingData(5, 1).size(), 1);
  EXPECT_EQ(util().GetBleedingData(5, 0).size(), 0);

  // The first recipe recorded for kind 40 stays; recipe 12 does not replace it.
  for (const int recipe : {7, 12}) util().SetMyRecipe(recipe, 40);
  EXPECT_EQ(util().GetMyRecipeNo(40), 7);
  EXPECT_EQ(util().GetAllMyRecipe(), (std::vector<std::pair<int, int>>{{7, 40}}));
  // The list keeps the order of recording. The second 1 adds nothing, and 301 and 902 are not
  // stored.
  for (const int kind : {901, 1, 300, 301, 1, 900, 902}) util().SetBleedingComplete(kind);
  EXPECT_THAT(util().GetBleedingCompleteList(), ElementsAre(901, 1, 300, 900));
}

TEST_F(Breeding, PairsAndTheirHistory) {
  util().RegPairs(1, 2, 3, 4, 5, 6.5, 7, 8, "Ann");
  EXPECT_EQ(util().GetPairDataByFather(1), (StringMap{{"no", "1"},
                                                      {"pairDate", kUtcNow},
                                                      {"father_no", "1"},
                                                      {"mother_no", "2"},
                                                      {"place", "3"},
                                                      {"father_kind", "4"},
                                                      {"mother_kind", "5"},
                                                      {"father_weight", "6.5"},
                                                      {"mother_weight", "7"},
                                                      {"father_ownerno", "8"},
                                                      {"father_ownername", "Ann"}}));
  util().RegPairs(1, 9, 0, 0, 0, 0, 0, 0, "");
  util().SetPairsOwnerInfo(3, "Bob", 9);
  // Two pairs now have father 1, so a lookup by father is ambiguous and returns nothing; the
  // mother's number still tells them apart.
  EXPECT_THAT(util().GetPairDataByFather(1), IsEmpty());
  EXPECT_EQ(util().GetPairData(9).at("father_ownername"), "Bob");
  // The 2 is the mother's number, not the row's: the second row, with mother 9, is the one that
  // stays.
  util().DelPairs(2);
  EXPECT_THAT(Each(util().GetPairs(), "mother_no"), ElementsAre("9"));
  Refuse("INSERT", "bleeding_now");
  EXPECT_THROW(util().RegPairs(0, 0, 0, 0, 0, 0, 0, 0, ""), SqliteException);
  // Two badge calls for the two stored pairs; the refused insert adds none. They have to be taken
  // here, or TearDown would report them as unexpected.
  EXPECT_THAT(TakeCalls(), ElementsAre("badge 7", "badge 7"));

  for (const int kind : {1, 2, 3}) util().RegBleedingHistory(kind, 9, 1, 2, 3, "Ann", 4);
  util().DelPairsHistory(3);
  // Deleting one of three entries leaves two, and an argument of 1 returns just one of them.
  EXPECT_THAT(Each(util().GetBleedingHistory(1), "mother_kind"), ElementsAre("2"));
  EXPECT_EQ(util().GetBleedingHistoryNum(), 2);
}

TEST_F(Breeding, OffersAndRentals) {
  // Unlike in the auction list, the weight comes back as a number would print, so 6.50 turns into
  // 6.5.
  util().RegTmpOfferList({"1", "today", "3", "Ann", "5", "6.50"});
  EXPECT_THAT(util().GetTmpOfferList(), ElementsAre(StringMap{{"no", "1"},
                                                              {"pigNo", "1"},
                                                              {"date", "today"},
                                                              {"ownerno", "3"},
                                                              {"ownername", "Ann"},
                                                              {"nType", "5"},
                                                              {"weight", "6.5"}}));
  util().DelTmpOfferList();
  EXPECT_THAT(util().GetTmpOfferList(), IsEmpty());

  util().SetRentalHistory(7, "Ann");
  // Pig 7 is still out to Ann, so this does not take over her rental; the points of the return go
  // to her entry.
  util().SetRentalHistory(7, "Bob");
  util().SetRentalHistory(8, "Cy");
  util().SetRentalBack(7, 120);
  const auto history = util().GetRentalHistory();
  // Cy's rental has not come back and is not listed. The date is local time, whereas pairs are
  // dated in UTC.
  ASSERT_EQ(history.size(), 1);
  EXPECT_EQ(std::tuple(history[0].date, history[0].point, history[0].rental_owner), std::tuple(kLocalNow, 120, "Ann"));
}

}  // namespace
}  // namespace marl
