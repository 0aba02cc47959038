// The shop's terms, and the requests of the auction and the truck.
#include "content/text/localization_manager.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/obstacle_data_manager.h"
#include "tests/gamestate/game_fixture.h"
#include "trade/auction/auction_dealings.h"
#include "trade/exrecipe/ex_recipe_game_director.h"
#include "trade/pigcenter/shop_rules.h"
#include "trade/shipping/offer_request.h"

namespace marl {
namespace {

class Trade : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LocalizationManager::Instance().language = "en";
    Store().SetUserDefaultInt("point", 10000);
    Store().SetUserDefaultInt("bidmax", 1);
  }

  // One record of a search reply, with its leading separator, so that records can be strung
  // together after the status. The 7 in the fifth field has to match the 7 that FindLot looks up.
  static std::string Record(int pig_no, int price = 1000) {
    return fmt::format("&{},{},5.5,2030-03-05 09:00:00,7,2,0,1,700,1,Winnie,,0,0,1", pig_no, price);
  }
  // Takes the lot through a real search, from the reply into the temporary table and out again, so
  // it holds what the game would have parsed.
  AuctionLot FindLot(int pig_no) {
    net_.Next("/auctionSearch.php", Verdict::Answer("1" + Record(pig_no)));
    Await(auction::get_auction_search({}));
    return AuctionLot::Read(Store().GetTmpAuctionData(pig_no, 7));
  }
  // Skips the building time by marking each building in the store as complete, not just the one
  // for this item.
  static void Build(int item_no) {
    Give(item_no);
    BuildingDataManager::GetInstance().StartConstructionFor(item_no);
    for (BuildingData building : Store().GetAllBuildingData()) {
      building.isComplete = true;
      Store().SetBuildingData(building);
    }
  }
  // What the shop says of an item, checked against its lock.
  static std::string Terms(int item_no) {
    // The offer's button and the lock must be opposites, so each call also proves that the two
    // agree.
    const shop::Offer offer = shop::DescribeItem(Store().GetItemAbout(item_no).value());
    EXPECT_EQ(shop::IsLocked(item_no), !offer.button) << item_no;
    return offer.condition;
  }
};

TEST_F(Trade, ExpansionsWaitForRankLandAndBuilders) {
  Store().SetUserDefaultInt("rank", 1);
  // With rank 1 and nothing built by the test, some terms are just the name of another item: 400
  // shows the name of 8, and 402 that of 102.
  const std::pair<int, std::string> kAtFirst[] = {{8, Tr("center", 63)},
                                                  {101, Tr("center", 11, 4)},
                                                  {102, Tr("center", 61)},
                                                  {103, Tr("center", 62)},
                                                  {104, Tr("center", 55)},
                                                  {6, Tr("center", 53)},
                                                  {9, Tr("center", 61)},
                                                  {23, Tr("center", 52)},
                                                  {400, Store().GetItemAbout(8)->name},
                                                  {403, Tr("center", 62)},
                                                  {600, Tr("center", 69, 100)},
                                                  {601, Tr("center", 62)},
                                                  {402, Store().GetItemAbout(102)->name}};
  for (const auto& [item_no, terms] : kAtFirst) EXPECT_EQ(Terms(item_no), terms) << item_no;
  EXPECT_EQ(shop::CheckPurchase(*Store().GetItemAbout(102))->title, Tr("error", 93));
  EXPECT_EQ(shop::CheckPurchase(*Store().GetItemAbout(200))->title, Tr("error", 92));

  Build(201);
  // Between the two halves only the rank changes: at 4 item 202 is refused, at 5 it can be bought.
  // CheckPurchase gives the reason for a refusal, so an empty result lets the purchase through.
  Store().SetUserDefaultInt("rank", 4);
  EXPECT_EQ(Terms(202), Tr("center", 55));
  EXPECT_TRUE(shop::CheckPurchase(*Store().GetItemAbout(202)));
  Store().SetUserDefaultInt("rank", 5);
  EXPECT_EQ(Terms(202), Tr("center", 11, 6));
  EXPECT_FALSE(shop::CheckPurchase(*Store().GetItemAbout(202)));
  EXPECT_EQ(Terms(301), Tr("center", 12, 2, 2));
}

TEST_F(Trade, AnItemIsLockedByTheFirstRuleThatNamesIt) {
  // One below the rank at which 202 unlocks, so that the last check can flip it by rank alone.
  Store().SetUserDefaultInt("rank", 4);
  for (const int farm_step : {8, 101, 102, 103, 104}) Build(farm_step);
  // The pasture's steps follow the farm's alone, whatever their land, building or rank; its last and the pickaxe never.
  const std::pair<int, bool> kRows[] = {{400, false}, {402, false}, {404, false}, {405, true}, {406, true},
                                        {410, false}, {500, false}, {202, true},  {200, true}, {9, true}};
  for (const auto& [item_no, locked] : kRows) EXPECT_EQ(shop::IsLocked(item_no), locked) << item_no;
  Store().SetUserDefaultInt("rank", 5);
  EXPECT_FALSE(shop::IsLocked(202));  // the square is not built for it, but its rank comes first
}

TEST_F(Trade, AnOwnedLastStepOfTheFarmSquareOrAuctionShowsNoCount) {
  // 410 and 610 end in 10 like the first three rows and still show their count, so the number's
  // ending alone does not decide.
  const std::pair<int, bool> kRows[] = {{110, true},  {210, true},  {310, true},  {410, false},
                                        {610, false}, {106, false}, {303, false}, {500, false}};
  for (const auto& [item_no, only_owned] : kRows)
    EXPECT_EQ(shop::ShowsOnlyOwned(Store().GetItemAbout(item_no).value()), only_owned) << item_no;
}

TEST_F(Trade, TimesLeftAreRoundedAsEachScreenSays) {
  // 3599 seconds are 59 minutes and 59 seconds; this screen rounds down to 59.
  EXPECT_EQ(shop::GetRemainDateString(3599), Tr("center", 43, 59));
  EXPECT_EQ(shop::GetRemainDateString(86400), Tr("center", 41, 1));

  shop::NoteAdPigletGranted();
  // After 1 h 55 min there are 1 h 5 min left, so the whole wait is three hours.
  Pass(kHour + 55 * 60);
  EXPECT_EQ(shop::AdPigletWait(), "01h 05m");
  // This brings the total to 2 h 59 min 30 s. The last 30 seconds no longer count as a wait.
  Pass(kHour + 4 * 60 + 30);
  EXPECT_FALSE(shop::AdPigletWait());

  // Lots round up instead: 30 seconds read as 1 min, and 3660 as 2 h. The display stops at 24 h,
  // even for three days.
  for (const auto& [seconds, text] : {std::pair{0, "Ended"}, {30, "1 min"}, {3660, "2 h"}, {3 * kDay, "24 h"}}) {
    EXPECT_EQ(AuctionLot{.limitdate = Util::BeforeGmDateStr(seconds)}.RemainText(), text);
  }
  // The flag outweighs the date, which still lies a day ahead.
  EXPECT_EQ((AuctionLot{.has_ended = true, .limitdate = Util::BeforeGmDateStr(kDay)}.RemainText()), "Ended");
}

TEST_F(Trade, ASearchSkipsBrokenRecordsAndAFailedOneKeepsTheOldResult) {
  // The middle record has two fields only. It is passed over without ending the search, so 1 and 3
  // both arrive.
  net_.Next("/auctionSearch.php", Verdict::Answer("1" + Record(1) + "&2,broken" + Record(3)));
  EXPECT_TRUE(Await(auction::get_auction_search({})).is_last_page);
  for (const auto& [reply, error] : {std::pair{"-999", 102}, {"0", 100}, {"", 100}}) {
    net_.Next("/auctionSearch.php", Verdict::Answer(reply));
    EXPECT_EQ(Await(auction::get_auction_search({})).error, error);
  }
  // These are still the rows of the first search: the three failed replies must leave the table
  // alone.
  EXPECT_EQ(RunUserSql("SELECT group_concat(pigNo) FROM tmp_auction_list"), "1,3");
}

TEST_F(Trade, TypedBidsAreChecked) {
  const AuctionLot lot = FindLot(1);
  // The price is 1000, so bids from 1001 to 6000 pass, with blanks around them ignored.
  // 99999999999 does not fit an int and counts as no number. 000001001 is worth a valid 1001 and
  // still gives 2, so the typed text is checked as well as its value.
  const std::pair<const char*, int> kCases[] = {{"", 90},      {"12a", 90}, {"99999999999", 90}, {"1000", 23},
                                                {" 1001 ", 0}, {"6000", 0}, {"6001", 29},        {"000001001", 2}};
  for (const auto& [typed, error] : kCases) EXPECT_EQ(auction::CheckBid(lot, typed), error) << typed;
  // With 1500 points, 1501 is within the lot's range but more than the owner has.
  Store().SetUserDefaultInt("point", 1500);
  EXPECT_EQ(auction::CheckBid(lot, "1501"), 22);
  // SetUp allows one bid at a time through bidmax, so this one rules out a bid on a second lot.
  Await(auction::Set_Auction_Bid(lot, 1001));
  EXPECT_EQ(auction::CheckBid(FindLot(2), "1001"), 25);
}

TEST_F(Trade, OnlyAnAcceptedBidCostsPointsAndASecondOneKeepsTheFirstStake) {
  const AuctionLot lot = FindLot(1);
  // An error of 0 does not mean that the bid was taken: 98, 99, 5 and 0 are all valid replies, yet
  // the points stay at 10000 after every row.
  const struct {
    const char* reply;
    int error;
    std::string message;
  } kCases[] = {{"98", 0, Tr("auction", 48)},
                {"99", 0, Tr("auction", 49)},
                {"5", 0, ""},
                {"0", 0, ""},
                {"-1", 100, ""},
                {"oink", 100, ""},
                {"", 100, ""}};
  for (const auto& c : kCases) {
    net_.Next("/bidauction.php", Verdict::Answer(c.reply));
    const auction::BidOutcome outcome = Await(auction::Set_Auction_Bid(lot, 2000));
    EXPECT_EQ(outcome.error, c.error) << c.reply;
    EXPECT_EQ(outcome.message, c.message) << c.reply;
  }
  EXPECT_EQ(gamestate::OwnerPoints(), 10000);

  AuctionLot named = lot;
  // The opening bracket comes back as a look-alike character, so a player's name cannot act as
  // markup in the message.
  named.ownername = "<b>Winnie";
  EXPECT_EQ(Await(auction::Set_Auction_Bid(named, 2000)).message, Tr("auction", 47, "‹b>Winnie"));
  net_.Next("/getauction.php", Verdict::Answer("1&7,1,2500,8,Otto,2,0"));
  Await(auction::Set_Auction_Bid(lot, 3000));
  // The second bid costs its full amount: 10000 - 2000 - 3000 = 5000. The first 2000 is not paid
  // back here but waits in a notice of type 7, while the list holds the new stake of 3000.
  EXPECT_EQ(gamestate::OwnerPoints(), 5000);
  EXPECT_EQ(RunUserSql("SELECT nowPrice, bidstock, bidcount FROM bid_auction_list"), "3000|3000|3");
  EXPECT_EQ(RunUserSql("SELECT value FROM notice_info WHERE notice_type = 7"), "2000");
}

TEST_F(Trade, AWithdrawnPigIsReportedBackOnlyWhenItHasRoomOnTheFarm) {
  const auto exhibit = [] {
    const int no = AddPig({.bType = 1, .nType = 1, .place = PigPlace::AUCTION}).no;
    RunUserSql(fmt::format("INSERT INTO exhibit_auction_list (pigNo, bidcount, status) VALUES ({}, 0, 0)", no));
    return no;
  };
  const int waits = exhibit();
  while (!pigs().IsFarmFull()) AddPig({.bType = 1, .nType = 1});
  // Drops the paths recorded so far, so that the next check sees the withdrawal's alone.
  TakePaths();
  EXPECT_TRUE(Await(auction::Del_auction_exhibit(waits)).must_wait);
  EXPECT_EQ(TakePaths(), "/auction.php");
  EXPECT_EQ(Store().GetPigData(waits)->place, PigPlace::WAIT_ARRIVAL);
  EXPECT_EQ(pigs().GetWaitPiglet().size(), 1);

  // Item 8 gives the full farm room again, so the second pig can come straight home.
  Give(8);
  const int comes = exhibit();
  // Moves the clock on, so that the arrival time matches only if it is set on the return and not
  // kept from the pig's creation.
  Pass(kHour);
  const auction::WithdrawalOutcome home = Await(auction::Del_auction_exhibit(comes));
  EXPECT_FALSE(home.must_wait || home.error);
  EXPECT_EQ(TakePaths(), "/auction.php /bye.php");
  EXPECT_EQ(Store().GetPigData(comes)->place, PigPlace::FARM);
  EXPECT_EQ(Store().GetPigData(comes)->arrival, gamestate::UtcNowText());
  EXPECT_EQ(RunUserSql("SELECT COUNT(*) FROM exhibit_auction_list"), "0");
}

TEST_F(Trade, AnOfferThatTheServerDoesNotConfirmIsTakenBack) {
  const PigData pig = AddPig({.bType = 1, .nType = 1, .isOffer = 1});
  Store().SetPigIsOffer(pig.no, 1);
  // The first reply starts with a UTF-8 byte order mark, which must not hide the -9999 behind it.
  // The accepted reply comes last because it clears the flag that the failing rows expect to find
  // still set.
  for (const auto& [reply, error] : {std::pair{"\xEF\xBB\xBF-9999", 102}, {"-1", 100}, {"oink", 100}, {"0", 0}}) {
    net_.Next("/offer.php", Verdict::Answer(reply));
    EXPECT_EQ(Await(ChangeOffer(pig, false)), error);
    EXPECT_EQ(Store().GetPigData(pig.no)->isOffer, error ? 1 : 0) << reply;
  }
}

TEST_F(Trade, OwnedRecipesComeFirstInTheOrderOfPurchase) {
  using Exchange = ExRecipe_GameDirector;
  // 305 is bought before 302 and is listed first. 401 does not appear on this tab, and the recipes
  // not owned follow from the highest number down.
  pigs().SetMyRecipe(305, 555);
  pigs().SetMyRecipe(401, 601);
  pigs().SetMyRecipe(302, 552);
  std::vector<int> listed;
  for (const RecipeOffer& offer : Exchange::ListRecipes(Exchange::Tab::OTHER, Exchange::Order::GET_ORDER)) {
    listed.push_back(offer.bleedNo);
  }
  EXPECT_THAT(listed, ElementsAre(305, 302, 307, 306, 304, 303, 301));
}

}  // namespace
}  // namespace marl
