/*
 * Tests auctions, the lending of males and the neighbours that the server plays itself, again
 * through its web pages. Trade and Neighbours are two names for the same fixture class, so they
 * group the tests without differing in setup. The choice is made by Start: without an argument the
 * players are alone, and Start(true) adds neighbours who sell, bid, rent and lend. Auctions run
 * for twelve hours, so a test places its bids, calls Pass and then asks for the outcome.
 */
#include <sys/wait.h>

#include <csignal>
#include <latch>
#include <thread>

#include "tests/server/server_fixture.h"

namespace marl {
namespace {

using testing::StartsWith;
using Trade = ServerTest;
using Neighbours = ServerTest;

TEST_F(Trade, OwnersSellOutbidAndWin) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob"), cy = Register("Cy");
  EXPECT_EQ(Exhibit(ann, {5}), "1&100&2030-03-04 21:00:00");
  EXPECT_TRUE(Search(ann).empty());
  EXPECT_EQ(Bid(ann, ann.no, 5, 200), "-999");
  // A bid has to exceed the current price. 98 means too low and can be tried again, while -999 is
  // a refusal of the bid itself.
  EXPECT_EQ(Bid(bob, ann.no, 5, 100), "98");
  // One bid may raise the price by 5000 at most: 5101 is too much above 100, but Cy's 5150 further
  // down is just allowed above 150.
  EXPECT_EQ(Bid(bob, ann.no, 5, 5101), "-999");
  EXPECT_EQ(Bid(bob, ann.no, 5, 150), "1");
  EXPECT_EQ(Bid(bob, ann.no, 5, 150), "1") << "a retry";
  EXPECT_EQ(Bid(bob, ann.no, 5, 160), "98") << "the leader's stake must not move";
  // After the names of seller and leader come the leader's number, the count of bids and the kind.
  // Later tests read these fields by position.
  EXPECT_EQ(Search(cy), RecordsOf("1&5,150,12.3,2030-03-04 21:00:00,1001,1,0,0,700,0,Ann,Bob,1002,1,1"));
  // An auction cannot be withdrawn once someone has bid on it.
  EXPECT_EQ(Withdraw(ann, 5), "-999");
  EXPECT_EQ(Bid(cy, ann.no, 5, 5150), "1");
  // The last two figures are the number of bids and whether the auction is over, which turns from
  // 0 to 1 after twelve hours.
  EXPECT_EQ(Result(bob, ann.no, 5), "1&1001,5,5150,1003,Cy,2,0");

  Pass(12);
  EXPECT_EQ(Bid(bob, ann.no, 5, 6000), "99");
  EXPECT_TRUE(Search(bob).empty());
  EXPECT_EQ(Result(ann, ann.no, 5), "1&1001,5,5150,1003,Cy,2,1");
  EXPECT_EQ(Ranking(ann, 4), "1&1,1001,Ann,5150,0");

  // The sold pig's number goes to Ann's next pig before the winner has looked.
  EXPECT_EQ(Post("/bye.php", PigFields(ann, {5}, 4)), "1");
  Exhibit(ann, {5, 2, 704});
  EXPECT_EQ(Result(ann, ann.no, 5), "1&1001,5,220,0,,0,0");
  // Seller and pig number no longer name one auction. As a bidder, Cy must get the one he won and
  // not the new one at 220. The plus sign joins two questions, and an unknown lot is answered as
  // over, with no leader.
  EXPECT_EQ(Post("/getauction.php", cy.ByUuid({{"mode", "0"}, {"bid", "1001,5+77,1"}})),
            "1&1001,5,5150,1003,Cy,2,1&77,1,0,0,,0,1");
  EXPECT_EQ(Withdraw(ann, 5), "1");
  // Withdrawing again gives the same answer, so a client that missed the first reply can repeat
  // the request.
  EXPECT_EQ(Withdraw(ann, 5), "1");
  EXPECT_EQ(Bid(bob, ann.no, 5, 300), "99");
}

TEST_F(Trade, DeletingTheSellerGivesTheStakeBack) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  Exhibit(ann, {1});
  Bid(bob, ann.no, 1, 150);
  EXPECT_EQ(Post("/owner_del.php", ann.ByNumber({{"uno", ann.Id()}})), "0");
  // The price and the bid count remain, but the auction is over with leader 0, so Bob is not taken
  // for the winner.
  EXPECT_EQ(Result(bob, ann.no, 1), "1&1001,1,150,0,,1,1");
  EXPECT_EQ(Post("/owner_auth.php", ann.ByNumber({{"uno", ann.Id()}})), "-1");
}

TEST_F(Trade, SearchFiltersAndSorts) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  // Weights are 5, 9, 2 and 7, so heaviest first gives 2413. The hour between exhibits gives each
  // lot its own end time, and all four are still open when searched.
  const std::pair<TestPig, Fields> lots[] = {{{1, 1, 700, 5}, {}},
                                             {{2, 1, 724, 9}, {{"rare", "3"}, {"sex", "1"}}},
                                             {{3, 1, 761, 2}, {{"foodtype", "1"}, {"isExer", "1"}}},
                                             {{4, 1, 753, 7}, {{"foodtype", "2"}}}};
  for (const auto& [pig, traits] : lots) {
    Exhibit(ann, pig, traits);
    Pass(1);
  }
  // Whichever of w and d is 99 or -99 picks the order, w for weight and d for end time, and the
  // other gives the direction, 1 for descending. p names a group of forms: 700 finds both 700 and
  // 724. In f, 3 finds the lots with foodtype 0.
  const std::pair<Fields, std::string> cases[] = {{{}, "2413"},
                                                  {{{"d", "0"}}, "3142"},
                                                  {{{"w", "-99"}, {"d", "0"}}, "3142"},
                                                  {{{"w", "0"}, {"d", "99"}}, "1234"},
                                                  {{{"w", "1"}, {"d", "-99"}}, "4321"},
                                                  {{{"cnt", "2"}}, "24"},
                                                  {{{"p", "700"}}, "21"},
                                                  {{{"p", "704"}}, "3"},
                                                  {{{"p", "720"}}, "4"},
                                                  {{{"p", "700"}, {"r", "3"}}, "2"},
                                                  {{{"s", "0"}}, "413"},
                                                  {{{"e", "1,"}}, "3"},
                                                  {{{"e", "1,0,"}}, "2413"},
                                                  {{{"f", "3,"}}, "21"},
                                                  {{{"f", "1,2,"}}, "43"}};
  for (const auto& [filter, expected] : cases) {
    std::string pigs;
    for (const auto& record : Search(bob, filter)) pigs += record[0];
    EXPECT_EQ(pigs, expected) << testing::PrintToString(filter);
  }
}

TEST_F(Trade, SimultaneousBidsLeaveOneLeaderAtTheHighestAcceptedPrice) {
  constexpr int kBidders = 32;
  Start();
  const TestPlayer seller = Register("Seller");
  Exhibit(seller, {1});
  std::vector<TestPlayer> bidders;
  for (int i = 0; i < kBidders; ++i) bidders.push_back(Register(fmt::format("B{}", i)));
  // The prices run from 200 to 350 in steps of 10. All of them lie above the opening price and
  // within the largest raise, so 98 is the only refusal to expect.
  const auto price = [](int i) { return 200 + i / 2 * 10; };  // Two bidders at every price.
  std::vector<std::string> replies(kBidders);
  // Holds each thread until all 32 have arrived, so that the bids really overlap. Each thread
  // writes only its own element of replies, which needs no lock.
  std::latch ready(kBidders);
  std::vector<std::thread> threads;
  for (int i = 0; i < kBidders; ++i) {
    threads.emplace_back([&, i] {
      ready.arrive_and_wait();
      replies[i] = Bid(bidders[i], seller.no, 1, price(i));
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::map<int, int> accepted;
  for (int i = 0; i < kBidders; ++i) {
    if (replies[i] == "98") continue;
    EXPECT_EQ(replies[i], "1");
    // Of two bids at one price, the second to be handled is no longer higher than the current
    // price, so one success per price is the limit.
    EXPECT_TRUE(accepted.emplace(price(i), i).second) << "two bids accepted at one price";
  }
  // Nothing can outbid 350, so one of the last two bidders must have succeeded whatever the order.
  // This also ensures that accepted is not empty when rbegin is read.
  ASSERT_TRUE(accepted.contains(price(kBidders - 1)));
  const TestPlayer& leader = bidders[accepted.rbegin()->second];
  // The number of bids must equal the number of successes, so a bid that was acknowledged and then
  // overwritten by another thread would show here.
  EXPECT_EQ(Result(seller, seller.no, 1),
            fmt::format("1&1001,1,{},{},{},{},0", price(kBidders - 1), leader.no, leader.name, accepted.size()));
}

TEST_F(Trade, OwnersLendAndRent) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob"), cy = Register("Cy");
  const auto search = [&](const TestPlayer& who) {
    return Post("/offerSearch.php", who.ByUuid({{"k", "2"}, {"w", "1"}, {"d", "99"}}));
  };
  const auto rent = [&](const TestPlayer& who) {
    return Post("/setoffer.php", who.ByUuid({{"pigNo", "8"}, {"owner", ann.No()}}));
  };
  EXPECT_EQ(Offer(ann, 8, 1), "0") << "sent for every father, listed or not";
  // Mode 0 lists the male, mode 2 collects him after he was rented, and mode 3 takes him off the
  // list. His owner does not find him in her own search.
  EXPECT_EQ(Offer(ann, 8, 0), "0");
  EXPECT_EQ(search(ann), "0");
  EXPECT_EQ(search(bob), "1&8,2030-03-04 09:00:00,1001,Ann,2,21.5");
  Pass(5);
  EXPECT_EQ(Post("/getoffer.php", ann.ByUuid()), "0");
  EXPECT_EQ(rent(bob), "1");
  EXPECT_EQ(rent(cy), "2");
  EXPECT_EQ(search(cy), "0");
  EXPECT_EQ(Post("/getoffer.php", ann.ByUuid()), "1&8");
  // Collecting returns the renter's number and name and clears the entry, so /getoffer.php has
  // nothing to report afterwards.
  EXPECT_EQ(Offer(ann, 8, 2), "2&8&1002&Bob");
  EXPECT_EQ(Post("/getoffer.php", ann.ByUuid()), "0");
  Offer(ann, 8, 0);
  Offer(ann, 8, 3);
  EXPECT_EQ(rent(cy), "-2");
}

TEST_F(Trade, KeepsWhatItAcknowledgedWhenKilled) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The server runs in a child process so that it can be killed outright. The fork comes before
  // Start, while the parent has no server threads, and the requests below reach the child because
  // the parent sets only port_.
  const pid_t child = fork();
  if (child == 0) {
    Start();
    if (write(ends[1], &port_, sizeof port_) > 0) sleep(600);
    // The child must not return into the test framework, or it would go on to run the remaining
    // tests as well.
    _exit(1);
  }
  // With the parent's writing end closed, read returns 0 if the child dies early. Otherwise it
  // would wait forever.
  close(ends[1]);
  ASSERT_EQ(read(ends[0], &port_, sizeof port_), sizeof port_);
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  Ship(ann, {1}, 700);
  Exhibit(ann, {2});
  EXPECT_EQ(Bid(bob, ann.no, 2, 300), "1");
  // SIGKILL runs no destructors, so whatever was not yet stored is lost. waitpid makes sure the
  // process is gone before a new server opens the same data.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ends[0]);

  Start();
  EXPECT_EQ(Result(bob, ann.no, 2), "1&1001,2,300,1002,Bob,1,0");
  EXPECT_EQ(Ranking(bob, 1), "1&1,1001,Ann,700,0");
  EXPECT_EQ(Register("Cy").no, 1003);
}

TEST_F(Neighbours, FillTheValleyFromTheFirstDayAndAfterAnAbsence) {
  Start(true);
  const TestPlayer ann = Register("Ann");
  // Covers the first day, the same afternoon, an absence of 40 days and a clock set back by a
  // year. After the last one only the auctions are checked.
  for (const double hours : {0.0, 7.0, 24.0 * 40, -24.0 * 365}) {
    SCOPED_TRACE(hours);
    Pass(hours);
    const Records lots = Search(ann, {{"cnt", "60"}, {"w", "0"}, {"d", "99"}});
    ASSERT_EQ(lots.size(), 60);
    for (const auto& lot : lots) {
      ASSERT_EQ(lot.size(), 15);
      // Dates are compared as text, which works because their year-first format sorts in order of
      // time.
      EXPECT_GT(lot[3], Clock::UtcNow().ToString());
      EXPECT_LE(lot[3], Clock::UtcNow().AddHours(12).ToString());
      EXPECT_THAT(lot[14], testing::AnyOf("1", "2", "3")) << "only ordinary kinds that are always in season";
      EXPECT_NE(lot[4], lot[12]) << "a seller leads their own auction";
    }
    if (hours < 0) continue;
    for (int type = 1; type <= 6; ++type) EXPECT_GE(RecordsOf(Ranking(ann, type, 0, 1)).size(), 10) << type;
    for (const int mode : {0, 2, 3}) EXPECT_EQ(RecordsOf(News(ann, mode)).size(), 10) << mode;
    for (const int mode : {1, 4}) EXPECT_NE(News(ann, mode), "1&") << mode;
    const auto statistics = RecordsOf(Post("/getstatistics.php", ann.ByUuid())).at(0);
    EXPECT_EQ(statistics[0], "41");
    for (const int field : {1, 3, 4}) EXPECT_GT(ParseInt(statistics[field]), 0) << field;
  }
}

TEST_F(Neighbours, TodaysPaperStaysTheSameAllDay) {
  Start(true);
  const TestPlayer ann = Register("Ann");
  const auto paper = [&] {
    std::string text = Post("/getstatistics.php", ann.ByUuid()) + Post("/getextrabonus.php", ann.ByUuid());
    for (int mode = 0; mode <= 4; ++mode) text += News(ann, mode);
    return text;
  };
  const std::string morning = paper();
  Ship(ann, {1}, 90000);
  // 09:00 plus 14.5 hours is 23:30 on the same day, so neither the new shipment nor the restart
  // may change the paper. Eight more hours lead to 07:30 the next day, when Ann's sale appears.
  Pass(14.5);
  Start(true);
  EXPECT_EQ(paper(), morning);
  Pass(8);
  EXPECT_THAT(News(ann, 0), StartsWith("1&1,1001,Ann,90000&"));
}

TEST_F(Neighbours, BuyMostExhibitsAndCanBeOutbid) {
  Start(true);
  const TestPlayer ann = Register("Ann");
  constexpr int kLots = 30;
  for (int no = 1; no <= kLots; ++no) Exhibit(ann, {no, 2, 704});
  const Records lots = Search(ann, {{"w", "1"}, {"d", "99"}});
  const auto bid = [&](const auto& lot, int raise) {
    return Bid(ann, ParseInt(lot[4]), ParseInt(lot[0]), ParseInt(lot[1]) + raise);
  };
  const auto outcome = [&](const auto& lot) {
    return RecordsOf(Result(ann, ParseInt(lot[4]), ParseInt(lot[0]))).at(0);
  };
  // The first lot is raised by the full 5000, which neighbours are not expected to top. The others
  // are raised by only 1, so that some are lost and some are won.
  for (size_t i = 0; i < lots.size(); ++i) EXPECT_EQ(bid(lots[i], i == 0 ? 5000 : 1), "1");
  Pass(12);

  int sold = 0, lost = 0;
  for (int no = 1; no <= kLots; ++no) {
    const auto result = RecordsOf(Result(ann, ann.no, no)).at(0);
    EXPECT_EQ(result[6], "1");
    EXPECT_LT(ParseInt(result[2]), 900) << "a piglet dearer than the grown pig";
    sold += result[3] != "0";
  }
  // At least 22 of the 30 must sell, as 30 * 3 / 4 is cut down to 22. A leader of 0 means that
  // nobody bought the pig.
  EXPECT_GE(sold, kLots * 3 / 4);
  EXPECT_EQ(outcome(lots[0])[3], ann.No());
  for (size_t i = 1; i < lots.size(); ++i) {
    const auto result = outcome(lots[i]);
    // Where Ann won, she pays exactly her own bid, so the price must not have moved after it.
    if (result[3] == ann.No()) EXPECT_EQ(ParseInt(result[2]), ParseInt(lots[i][1]) + 1);
    lost += result[3] != ann.No();
  }
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, lots.size() - 1);
}

TEST_F(Neighbours, RentAndLendMales) {
  Start(true);
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  const auto first_offer = [&] { return RecordsOf(Post("/offerSearch.php", bob.ByUuid({{"k", "2"}}))).at(0); };
  for (int round = 0; round < 2; ++round) {
    // A rented male leaves the list, so the second round asks again for the first offer.
    const auto offer = first_offer();
    EXPECT_EQ(Post("/setoffer.php", bob.ByUuid({{"pigNo", offer[0]}, {"owner", offer[2]}})), "1");
  }
  Offer(ann, 8, 0);
  EXPECT_EQ(first_offer()[3], "Ann") << "players come first";
  EXPECT_EQ(Post("/getoffer.php", ann.ByUuid()), "0");
  // 45 minutes are enough for a neighbour to rent the male.
  Pass(0.75);
  EXPECT_EQ(Post("/getoffer.php", ann.ByUuid()), "1&8");
  // Neighbours have numbers from 100 to 149, well below the 1001 at which players start.
  EXPECT_THAT(Offer(ann, 8, 2), testing::MatchesRegex("2&8&1[0-4][0-9]&[^&,]+"));
}

TEST_F(Neighbours, AreTheSameForASeedAndAbsentWhenTurnedOff) {
  const auto fresh_valley = [&] {
    // The server has to stop before its data directory is removed, or it would still hold the
    // files. The content directory stays, as SetUp fills it only once per test.
    server_.reset();
    std::filesystem::remove_all(Options().data_dir);
    Start(true);
    return Search(Register("Ann"));
  };
  EXPECT_EQ(fresh_valley(), fresh_valley());
  // The setting wins over the option, because fresh_valley still calls Start(true). SetUp does not
  // reset settings, so the test puts this one back itself.
  SetSetting("server_neighbours", "0");
  EXPECT_TRUE(fresh_valley().empty());
  SetSetting("server_neighbours", "1");
}

}  // namespace
}  // namespace marl
