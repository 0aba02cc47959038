/*
 * Checks how the player advances through ranks, badges, quests, event scores and hunt practice.
 * The tests replace master tables with small known ones, ship pigs or raise counters, and run the
 * managers' checks. Master data and the player's records are stored apart, so a test can enlarge
 * the pig book and watch a finished collection become incomplete. The checks store what they
 * award, so repeating a call can give a different answer.
 */
#include "gamestate/event_data_manager.h"
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

class Progress : public GameTest {
 protected:
  // Makes kinds 1 to `count` the whole book, none of them bred.
  static void SetBookSize(int count) {
    // All kinds share a bigRange of 30 and a minRange of 5, the two weights that Collect ships.
    // Shipments already recorded are not touched.
    RunMasterSql(
        fmt::format("DELETE FROM pig_about; DELETE FROM list_map; DELETE FROM bleeding_about;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) INSERT INTO pig_about"
                    " (pNo, rare, maxPrice, minPrice, lifeSpan, bigRange, minRange) SELECT i, 1, 1, 1, 1, 30, 5 FROM n;"
                    "INSERT INTO list_map (typeno, listno, pigNo, isview) SELECT 1, pNo, pNo, 1 FROM pig_about",
                    count));
  }
  // Ships each kind once large and once small.
  static void Collect(int first, int last) {
    for (int kind = first; kind <= last; ++kind) {
      AddShipped(kind, 1, 30);
      AddShipped(kind, 1, 5);
      other().SetBleedingComplete(kind);
    }
  }
  static void AddPairings(int count) {
    for (int i = 0; i < count; ++i) Store().RegBleedingHistory(1, 1, 1, 1, 1, "", 1);
  }
  // CheckBadgeGet awards one badge per call and returns 0 when none is due, which ends the loop.
  static std::vector<int> AwardBadges() {
    std::vector<int> badges;
    while (const int badge_no = other().CheckBadgeGet()) badges.push_back(badge_no);
    return badges;
  }
  // The rank after one check: "+" if it rose, "~" if it is temporary.
  static std::string CheckRank() {
    const bool rose = other().CheckRankup();
    return fmt::format("{}{}{}", rose ? "+" : "", gamestate::OwnerRank(), other().IsTmpRank() ? "~" : "");
  }
};

TEST_F(Progress, RanksRiseOneAtATimeAndSurviveNewKindsOnlyForGreatCollections) {
  SetBookSize(130);
  AddShipped(1, 9);
  EXPECT_EQ(CheckRank(), "1");
  // Nine shipped pigs and one remaining put the first step at ten.
  EXPECT_EQ(other().GetRankQuestProgressInfo().at(0).remain, 1);
  Collect(1, 90);
  AddPairings(24);
  // Enough is collected for two ranks, yet each check grants one. The third check finds the
  // pairings short: 24 of 25, a rate of 0.96.
  for (const char* rank : {"+2", "+3", "3"}) EXPECT_EQ(CheckRank(), rank);
  const auto rows = other().GetRankQuestProgressInfo();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].isComplete && rows[1].isComplete);
  EXPECT_EQ(std::tuple(rows[2].title, rows[2].remain, rows[2].progress_rate), std::tuple("common102({0})", 1, 0.96f));
  AddPairings(76);
  Collect(91, 130);
  for (const char* rank : {"+4", "4"}) EXPECT_EQ(CheckRank(), rank);
  AddShipped(1, 300);
  for (const char* rank : {"+5", "+6", "6"}) EXPECT_EQ(CheckRank(), rank);

  // The book grows while the collection stays at 130, which costs the rank at once.
  SetBookSize(168);
  EXPECT_EQ(CheckRank(), "5");
  Collect(131, 168);
  EXPECT_EQ(CheckRank(), "+6");
  // With 168 kinds collected, one new kind makes rank 6 temporary instead of taking it away.
  // Completing the book again is reported as a rise, though the number stays 6.
  SetBookSize(169);
  for (const char* rank : {"6~", "6~"}) EXPECT_EQ(CheckRank(), rank);
  EXPECT_EQ(screens_.notice_badge, 1);
  EXPECT_EQ(other().GetRankQuestProgressInfo().at(0).remain, 1);
  Collect(169, 169);
  EXPECT_EQ(CheckRank(), "+6");
}

TEST_F(Progress, TheLegendLosesAndRegainsTheCollectionBadges) {
  SetBookSize(3);
  Store().SetUserDefaultInt("rank", 6);
  for (int badge_no = 1; badge_no <= 12; ++badge_no) Store().SetBadgeGet(badge_no, true);
  Collect(1, 3);
  const auto unawarded = other().GetBadgeProgressInfo();
  // Badge 14 has nothing remaining but is not complete while badge 13 is still unawarded. The loop
  // then collects 13 to 16 in order.
  EXPECT_TRUE(unawarded.at(13).isComplete && !unawarded.at(14).isComplete && unawarded.at(14).remain == 0);
  EXPECT_THAT(AwardBadges(), ElementsAre(13, 14, 15, 16));
  EXPECT_EQ(CheckRank(), "+7");
  EXPECT_THAT(other().GetRankQuestProgressInfo(), IsEmpty());

  SetBookSize(4);
  EXPECT_THAT(AwardBadges(), IsEmpty());
  EXPECT_EQ(CheckRank(), "7~");
  // Three of four kinds give a rate of 0.75. The four remaining for the rank are badges 13 to 16,
  // which have to be earned again.
  EXPECT_EQ(other().GetBadgeProgressInfo().at(16).rate, 0.75f);
  EXPECT_EQ(other().GetRankQuestProgressInfo().at(0).remain, 4);
  Collect(4, 4);
  EXPECT_THAT(AwardBadges(), ElementsAre(13, 14, 15, 16));
  EXPECT_EQ(CheckRank(), "+7");

  // Losing badge 2, which does not depend on the book, drops the rank outright instead of making
  // it temporary.
  Store().SetBadgeGet(2, false);
  EXPECT_EQ(CheckRank(), "6");
}

TEST_F(Progress, EmptyMasterDataIsNoCompleteCollection) {
  // With no kinds listed, nothing is missing either; zero out of zero must not pass for a full
  // collection.
  RunMasterSql("DELETE FROM list_map");
  Store().SetUserDefaultInt("rank", 5);
  EXPECT_EQ(CheckRank(), "5");
  EXPECT_THAT(AwardBadges(), IsEmpty());
}

TEST_F(Progress, CountersStopWhenEarnedExceptTheYears) {
  Store().SetBadgeCount(3, 199);
  Store().SetBadgeCount(5, 364);
  Store().SetBadgeCount(2, 1);
  EXPECT_THAT(AwardBadges(), IsEmpty());
  EXPECT_EQ(other().GetBadgeProgressInfo().at(2).rate, 0.01f);
  for (const int badge_no : {3, 5}) other().SetBadgeCountUp(badge_no);
  EXPECT_THAT(AwardBadges(), ElementsAre(3, 5));
  // Badge 3 stays at 200 once earned. Badge 5 was awarded at 365 and reads 2 after one more count,
  // so its counter started over.
  for (const int badge_no : {3, 5}) other().SetBadgeCountUp(badge_no);
  EXPECT_EQ(std::pair(Store().GetBadgeCount(3), Store().GetBadgeCount(5)), std::pair(200, 2));
}

TEST_F(Progress, QuestsOpenCountAndReport) {
  RunMasterSql(
      "DELETE FROM bonus_quest_about; DELETE FROM bonus_quest_count_about;"
      "INSERT INTO bonus_quest_about (no, is_view, condition_quest_no, low_owner_rank, start_date, end_date) VALUES"
      " (100,1,0,0,'',''), (101,1,100,0,'',''), (1000,1,0,0,'',''), (1001,1,0,0,'2031-01-01 00:00:00',''),"
      " (1002,1,0,2,'',''), (1003,1,0,0,'','2030-01-01 00:00:00');"
      "INSERT INTO bonus_quest_count_about (no, quest_no, type, kind, quest_count) VALUES"
      " (1,100,0,0,10), (2,101,0,0,20), (3,1000,1,405,2), (4,1000,4,0,1), (5,1001,1,0,1)");
  const auto open = [] {
    std::vector<int> numbers;
    for (const BonusQuestAbout& quest : quests().GetAllBonusQuestAbout()) numbers.push_back(quest.no);
    return numbers;
  };
  // Quest 101 waits for 100, 1002 needs a higher rank and 1003 has ended. Quest 1001 is listed
  // although it starts in 2031.
  EXPECT_THAT(open(), ElementsAre(1001, 1000, 100));
  // Kind 7 does not match the 405 that count 3 asks for. Three of kind 405 do fill it, but quest
  // 1000 stays open until its harvest count is met too.
  quests().CheckQuest(BonusQuestType::SHIPMENT, 7, 1);
  quests().CheckQuest(BonusQuestType::SHIPMENT, 405, 3);
  EXPECT_FALSE(quests().IsGetNewBonus());
  for (int harvest = 0; harvest < 2; ++harvest) quests().CheckQuest(BonusQuestType::HARV, 2, 1);
  EXPECT_EQ(quests().GetBonusQuestInfo(1000).status, BonusQuestStatus::COMPLETE);
  std::vector<std::string> reports;
  for (const http::Request& report : net_.Take())
    reports.push_back(report.Field("cno") + "=" + report.Field("qc") + "," + report.Field("c"));
  // While the quest is open, a report carries the count that changed, with c at 0. Completion
  // sends both counts again with c at 1, and the second harvest adds nothing.
  EXPECT_THAT(reports, ElementsAre("3=3,0", "4=1,0", "3=3,1", "4=1,1"));

  AddShipped(1, 15);
  quests().CheckBasicQuestCount();
  BonusQuestInfo first = quests().GetBonusQuestInfo(100);
  // Fifteen pigs are shipped, but the count stops at the ten the quest needs.
  EXPECT_EQ(std::pair(first.status, first.count_array.at(1)), std::pair(BonusQuestStatus::COMPLETE, 10));
  first.status = BonusQuestStatus::GET;
  quests().SetBonusQuestInfo(first);
  quests().CheckBasicQuestCount();
  // Collecting the bonus of 100 opens 101, which starts from all 15 shipments and not from zero.
  EXPECT_THAT(open(), ElementsAre(1001, 1000, 101));
  EXPECT_EQ(quests().GetCurrentBonusQuestCount(101, 2), 15);
  quests().SetBonusQuestInfoNew(101, false);
  EXPECT_EQ(quests().GetNewQuest().size(), 2);
}

TEST_F(Progress, AnEventIsAnnouncedScoredAndHidden) {
  using Events = EventDataManager;
  DefineEvent(Events::SHIP_10000KG);
  const PigData pig{.nType = 1, .weight = 35.27};
  // Steps back to five days before the test's start time, where the event is still unknown. Two
  // days later it is announced, but entering sends no request yet.
  Pass(-5 * kDay);
  EXPECT_FALSE(Events::GetCurrentEventAbout());
  Pass(2 * kDay);
  EXPECT_TRUE(Events::GetCurrentEventAbout());
  Await(Events::SetEventEntry(9000, {}));
  EXPECT_EQ(TakePaths(), "");

  Pass(3 * kDay);
  Events::CheckEventScore(pig);
  Await(Events::SetEventEntry(9000, {}));
  Events::CheckEventScore(pig);
  Pass(3 * kDay);
  Events::CheckEventScore(pig);
  // An adult shows 120 more than its stored weight, so 155.27 scores 1552 in whole tenths. One of
  // three shipments counted: the first came before the entry, the last three days later.
  EXPECT_EQ(Events::GetEventScore(9000), 1552);

  Events::SetEventEnd(9000);
  // The closed event stays visible for six days to the second.
  Pass(6 * kDay - 1);
  EXPECT_TRUE(Events::GetCurrentEventAbout());
  Pass(1);
  EXPECT_FALSE(Events::GetCurrentEventAbout());
}

TEST_F(Progress, PracticeKeepsTheDaysBestAndPaysEachRewardOnce) {
  const auto practise = [&](int catches) {
    other().CheckHuntPracticeResult(catches, nullptr);
    Settle();
    // Closing the screens brings out rewards still queued, so Take returns all of them.
    screens_.CloseAll();
    return fmt::format("{} {} {}", Store().GetUserDefault("maxhuntcount"), Store().GetUserDefault("daily_maxhuntcount"),
                       screens_.Take());
  };
  EXPECT_EQ(practise(4), "4 4 bonus 16x1");
  EXPECT_EQ(practise(10), "10 10 bonus 16x3; bonus 17x1");
  EXPECT_EQ(practise(2), "10 10 ");
  // Fifteen hours lead into the next day: the daily best starts again at 2, the overall best stays
  // 10.
  Pass(15 * kHour);
  EXPECT_EQ(practise(2), "10 2 ");
  // On entering the hunt every reward still due shows at once, and no count is taken.
  Store().SetUserDefaultInt("success5count", 0);
  Store().SetUserDefaultInt("maxhuntcount", 20);
  other().CheckHuntPracticeResult(0, nullptr, true);
  EXPECT_EQ(screens_.Take(), "bonus 16x3; bonus 17x3");
  screens_.CloseAll();
  EXPECT_EQ(fmt::format("{} {} {}", Store().GetUserDefault("maxhuntcount"),
                        Store().GetUserDefault("daily_maxhuntcount"), screens_.Take()),
            "20 2 ");
}

}  // namespace
}  // namespace marl
