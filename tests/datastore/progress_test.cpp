// Badges, notices, tutorials, news, quests and events.
#include "store_fixture.h"

namespace marl {
namespace {

using Progress = StoreTest;

TEST_F(Progress, Badges) {
  RunMasterSql(
      "CREATE TABLE badge_about(no, title, comment, num, listno);"
      "INSERT INTO badge_about VALUES(1, 'B', 'x/y', 5, 2), (2, 'A', '', 9, 1)");
  // The argument is the listno and not the badge's own number: the row found here is badge 1. With
  // 0, all rows come back in the order of listno.
  EXPECT_THAT(Each(util().GetBadgeAbout(2), "comment"), ElementsAre("x\ny"));
  EXPECT_THAT(Each(util().GetBadgeAbout(0), "title"), ElementsAre("A", "B"));

  util().SetBadgeGet(7, true);
  util().SetBadgeCount(5, -5);
  util().SetBadgeCount(1000, 1);
  // A count does not go below 0, so -5 on a new badge is stored as 0. Badge 1000 belongs to the
  // other list.
  EXPECT_THAT(Each(util().GetBadgeList(0), "checknum"), ElementsAre("0", "0"));
  EXPECT_THAT(Each(util().GetBadgeList(1), "badgeno"), ElementsAre("1000"));
  util().SetBadgeGet(5, true);
  util().Set365BadgeDate();
  EXPECT_EQ(util().GetBadgeCount(5), 1);
  EXPECT_TRUE(util().IsBadgeGet(5));
  // Both badges are marked as got, but this call removes 5 and leaves 7 in place.
  for (const int badge : {5, 7}) util().DelBadgeData(badge);
  EXPECT_THAT(util().GetBadgeData(5), IsEmpty());
  EXPECT_EQ(util().GetBadgeData(7).at("date"), kUtcNow);
}

TEST_F(Progress, OnlyOldNoticesThatWereReadAreTrimmed) {
  util().Transaction([] {
    for (int i = 1; i <= 150; ++i) util().RegNoticeData(i <= 2 ? 100 : 1, i, "title", "a/b", i);
  });
  EXPECT_EQ(util().GetNoticeCheckNum(), 150);
  util().SetNoticeCheckAll(1, 1);
  util().SetNoticeCheck(100, 1, 2);
  util().RegNoticeData(2, 1, "first", "", 0);
  // Registering a notice trims the table to the 101 newest, except for older ones whose check is
  // not 1. The new notice and numbers 51 to 150 make 101, and 100/1 with check 2 and the unread
  // 100/2 stay too, which gives 103. Numbers 3 to 50 are gone.
  EXPECT_EQ(util().GetNoticeDataList().size(), 103);
  EXPECT_THAT(Each(util().GetNoticeNewInfo(0, 100), "checkno"), ElementsAre("2"));

  // Refused by the unique pair, which the log names rather than the bare failure.
  SetLogLevel(LogLevel::kInfo);
  testing::internal::CaptureStderr();
  util().RegNoticeData(2, 1, "repeat", "", 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("INSERT INTO notice_info of notice 2/1"));
  EXPECT_EQ(util().GetNoticeData(2, 1).at("title"), "first");
  // This read returns the comment as stored, while GetNoticeDataList turns the slash into a line
  // break.
  EXPECT_EQ(util().GetNoticeDataWithTitle(100, "title").at("comment"), "a/b");

  // Any other failure is passed over too, under the name of its statement. One more notice puts a read one past the
  // 101 newest, for the trimming to refuse.
  util().RegNoticeData(4, 1, "", "", 0);
  const std::pair<std::string, std::string> kRefused[] = {{"DELETE", "DELETE FROM"}, {"INSERT", "INSERT INTO"}};
  for (const auto& [statement, logged] : kRefused) {
    Refuse(statement, "notice_info");
    testing::internal::CaptureStderr();
    util().RegNoticeData(3, 1, "refused", "", 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("passed over: " + logged + " notice_info of notice 3/1: "));
    // The trigger has to go before the next round, or the DELETE would still be refused when the
    // INSERT is under test.
    RunUserSql(fmt::format("DROP TRIGGER refuse_{}_notice_info", statement));
  }
  SetLogLevel(LogLevel::kWarning);
  // A refused trimming keeps the new notice out just as a refused insert does.
  EXPECT_THAT(util().GetNoticeData(3, 1), IsEmpty());
}

TEST_F(Progress, SlashesBreakANoticeOnlyOutsideLinks) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/b", "a\nb"},
      {"see https://a.example/x/y?z=1, yes/no", "see https://a.example/x/y?z=1, yes\nno"},
      {"@@/http://a.example/x", "@@\nhttp://a.example/x"},
      {"http://a.example/x, http://b.example/y/z", "http://a.example/x, http://b.example/y/z"},
      {"http://a.example/x or http://b.example/y/z!/end", "http://a.example/x or http://b.example/y/z!\nend"},
      {"See http://a.example/x/y and http://b.example/z/w for more",
       "See http://a.example/x/y and http://b.example/z/w for more"},
      {"http://a.example/a b/c d/e", "http://a.example/a b/c d/e"},
      {"http://a.example/big barn/plan and http://b.example/z/w",
       "http://a.example/big barn/plan and http://b.example/z/w"},
      {"http://a.example/a b/c\nhttp://b.example/d/e", "http://a.example/a b/c\nhttp://b.example/d/e"},
      {"http://a.example/x 次はhttp://b.example/y/z", "http://a.example/x 次はhttp://b.example/y/z"},
      {"http://a.example/x/http://b.example/y/z, or/not", "http://a.example/x/http://b.example/y/z, or\nnot"},
      {"日本 http://a.example/x、次/b", "日本 http://a.example/x、次\nb"},
      {"http://a.example./next", "http://a.example.\nnext"},
      {"http://", "http:\n\n"},
  };
  // The screen finds its links in the text shown: they must be the links of the text stored.
  const auto links = [](std::string_view text) {
    std::vector<std::string_view> found;
    // A match is a view into the text that was searched, so the distance from the start of the
    // text to the end of the match is where the next search begins.
    for (auto link = Util::FindLink(text).match; !link.empty();
         link = Util::FindLink(text, link.data() + link.size() - text.data()).match)
      found.push_back(link);
    return found;
  };
  int no = 0;
  for (const auto& [stored, shown] : cases) {
    // The number has to rise, since a repeated pair would be passed over without an error and the
    // read below would return the previous case.
    util().RegNoticeData(1, ++no, "", stored, 0);
    const std::string comment = util().GetNoticeDataList().at(0).at("comment");
    EXPECT_EQ(comment, shown);
    EXPECT_EQ(links(comment), links(stored)) << stored;
  }
}

TEST_F(Progress, Tutorials) {
  RunMasterSql(
      "CREATE TABLE tutorial(no, tutorial_no, message); INSERT INTO tutorial VALUES(2,6,'b/c'), (1,6,'a'), (3,7,'')");
  // The messages follow the column no and not the order of insertion.
  EXPECT_THAT(util().GetTutorialData(6), ElementsAre("a", "b\nc"));
  for (const int no : {9, 6, 1}) util().SetTutorial(no, true);
  util().SetTutorial(6, false);
  util().DeleteTutorial(1);
  EXPECT_TRUE(util().CheckTutorial(9));
  EXPECT_FALSE(util().CheckTutorial(6));
  // Setting 6 to false keeps its row, so it is still listed although CheckTutorial denies it;
  // deleting 1 removes the row.
  EXPECT_THAT(util().GetTutorialDataList(), ElementsAre(9, 6));
}

TEST_F(Progress, NewsListsArePagedAndReplacedWhole) {
  std::vector<NewsData> lines;
  // The ranks go in backwards, so the order of a page cannot come from the order of insertion. The
  // bonus flag is set here, yet a stored line starts without it, as the check on owner 111 shows.
  for (int rank = 12; rank > 0; --rank) lines.push_back({.rankNo = rank, .ownerNo = 100 + rank, .isGetBonus = true});
  for (const int mode : {1, 2, 1}) util().SetNewsDataList(mode, lines);
  // Pages count from 1 and hold ten lines, so the second has ranks 11 and 12. Page 0, used further
  // down, gives the whole list.
  const auto page = util().GetNewsDataList(1, 2);
  EXPECT_THAT(Each(page, &NewsData::rankNo), ElementsAre(11, 12));

  // The record belongs to owner 111, and with another owner's number nothing is marked.
  util().SetGetNewsBonus(112, page[0].recordNo, true);
  EXPECT_FALSE(util().IsGetNewsBonus(111));
  util().SetGetNewsBonus(111, page[0].recordNo, true);
  EXPECT_TRUE(util().IsGetNewsBonus(111));
  util().SetAllNewsBonus(101);
  EXPECT_TRUE(util().GetNewsDataList(2, 1).at(0).isGetBonus);

  Refuse("INSERT", "news_data");
  EXPECT_THROW(util().SetNewsDataList(1, lines), SqliteException);
  // The old list is removed and the new one written in one transaction. The refused insert brings
  // back the 12 lines together with their bonus marks.
  EXPECT_EQ(util().GetNewsDataList(1, 0).size(), 12);
  EXPECT_TRUE(util().IsGetNewsBonus(111));
}

TEST_F(Progress, QuestDefinitions) {
  RunMasterSql(
      "CREATE TABLE bonus_quest_about(no, title, sub_title, start_date, end_date, is_view, condition_quest_no,"
      " low_owner_rank, max_owner_rank); INSERT INTO bonus_quest_about VALUES (1,'a/<b>c</b>','','','',1,0,0,0),"
      " (100,'','','','',1,1,2,3), (101,'','','','',0,0,0,0), (1000,'','','','',1,0,0,0);"
      "CREATE TABLE bonus_quest_prize_about(no, quest_no, type, kind, num);"
      "INSERT INTO bonus_quest_prize_about VALUES(2,1,3,16,20), (1,1,4,0,10);"
      "CREATE TABLE bonus_quest_count_about(no, quest_no, type, kind, quest_count);"
      "INSERT INTO bonus_quest_count_about VALUES(1,1,3,0,7)");
  // The slash of a closing tag is not a line break.
  EXPECT_EQ(util().GetBonusQuestAbout(1).title, "a\n<b>c</b>");
  // Quest 101 is not on view, so the answer is an empty definition with number 0 rather than an
  // error.
  EXPECT_EQ(util().GetBonusQuestAbout(101).no, 0);
  EXPECT_THAT(Each(util().GetAllBonusQuestAbout(0, 0), &BonusQuestAbout::no), ElementsAre(1000, 100, 1));
  EXPECT_THAT(Each(util().GetAllBonusQuestAbout(100, 199), &BonusQuestAbout::max_owner_rank), ElementsAre(3));
  EXPECT_THAT(Each(util().GetBonusQuestPrizeAbout(1), &BonusQuestPrizeAbout::num), ElementsAre(10, 20));
  EXPECT_THAT(Each(util().GetBonusQuestCountAbout(1), &BonusQuestCountAbout::count), ElementsAre(7));
}

TEST_F(Progress, QuestProgressAndMessageCounts) {
  EXPECT_TRUE(util().GetBonusQuestInfo(1).is_new);
  util().SetBonusQuestInfoNew(1, false);
  EXPECT_FALSE(util().GetBonusQuestInfo(1).is_new);
  EXPECT_FALSE(util().IsGetNewBonus());
  for (const int quest : {1, 2}) util().SetBonusQuestInfo({.quest_no = quest, .status = BonusQuestStatus(quest + 1)});
  EXPECT_TRUE(util().IsGetNewBonus());
  // SetBonusQuestInfo writes the is_new of the data it gets too, which undoes the false set above.
  EXPECT_TRUE(util().GetBonusQuestInfo(1).is_new);
  EXPECT_THAT(Keys(util().GetAllBonusQuestInfo(BonusQuestStatus::All)), ElementsAre(1, 2));
  EXPECT_THAT(Keys(util().GetAllBonusQuestInfo(BonusQuestStatus::GET)), ElementsAre(2));

  // The second round replaces the count, so it reads 5 and not 9.
  for (const int count : {4, 5}) {
    util().SetCurrentBonusCount(1, 2, count);
    util().SetPopupMessageCount(3, count);
    EXPECT_EQ(util().GetCurrentBonusQuestCount(1, 2), count);
    EXPECT_EQ(util().GetPopupMessageCount(3), count);
  }
}

TEST_F(Progress, AnEventTakesScoresOnlyBetweenEntryAndEnd) {
  RunMasterSql(
      "CREATE TABLE event_about(no, type, detail, start_date_utc, end_date_utc, image_filename, target_text, is_view);"
      "INSERT INTO event_about VALUES (1,1,'a/b','2030-03-04 02:00:00','2030-03-05 00:00:00','','',1),"
      " (2,3,'','2030-04-01 00:00:00','2030-04-02 00:00:00','','',1), (3,1,'','2000-01-01 00:00:00','never','','',0);"
      "CREATE TABLE event_prize_about(event_no, item_no, item_num, need_count);"
      "INSERT INTO event_prize_about VALUES(1,16,1,5), (1,17,1,50);"
      "CREATE TABLE event_sp_prize_about AS SELECT * FROM event_prize_about WHERE item_no = 16");
  EXPECT_EQ(util().GetEventAbout(1).value().info, "a\nb");
  // Dates are compared as text. By 2031 events 1 and 2 are over, and the latest of them is
  // returned. Event 3 would still be running, as "never" sorts after any digit, but it is not on
  // view.
  EXPECT_EQ(util().GetCurrentEventAbout("2031").value().event_no, 2);
  // The prize with the highest need_count comes first.
  EXPECT_THAT(Each(util().GetEventPrizeAbout(1), &EventPrizeAbout::item_no), ElementsAre(17, 16));
  EXPECT_THAT(Each(util().GetEventSpPrizeAbout(1), &EventPrizeAbout::item_no), ElementsAre(16));

  util().SetEventEntry(1);
  // The clock stands at 01:00 and event 1 starts at 02:00. Two hours later it is running and the
  // same call succeeds.
  EXPECT_FALSE(util().IsEventEntry(1)) << "no event has started";
  Clock::Advance(TimeSpan::FromHours(2));
  util().SetEventEntry(1);
  util().SetEventScore(1, 30);
  util().SetEventEnd(1);
  // Once the event has been ended, a new entry does not reopen it, so the 99 is passed over and
  // the score stays at 30.
  util().SetEventEntry(1);
  util().SetEventScore(1, 99);
  EXPECT_TRUE(util().IsEventEnd(1));
  EXPECT_EQ(util().GetEventScore(1), 30);
}

TEST_F(Progress, StampsLogsAndTheRewardPeriod) {
  RunMasterSql(
      "CREATE TABLE event_stamp_rally_pig_about(no, event_no, pigNo);"
      "INSERT INTO event_stamp_rally_pig_about VALUES(2,1,4), (1,1,8)");
  EXPECT_THAT(util().GetEventStampRallyPigNo(1), ElementsAre(8, 4));
  for (const int kind : {8, 4, 8}) util().SetEventStampRallyShipmentPigNo(1, kind);
  // A stamp needs a shipment on record: kind 5 has none and gets no stamp, and kind 4 was shipped
  // but not stamped.
  for (const int kind : {8, 5}) util().SetStampedStampRallyPig(1, kind);
  EXPECT_THAT(util().GetEventStampRallyShipmentPigNo(1), ElementsAre(8, 4));
  for (const int kind : {8, 4, 5}) EXPECT_EQ(util().IsStampedStampRallyPig(1, kind), kind == 8);

  EXPECT_FALSE(util().IsEndEvent("first"));
  util().SetEventLog("first");
  EXPECT_TRUE(util().IsEndEvent("first"));

  const StringMap reward = {{"aid", "1"}, {"eno", "2"}, {"start_date", "2030-01-01 00:00:00"}, {"end_date", kUtcNow}};
  util().RegPyraRewardEventAbout(reward);
  // The end date is the current second and still counts, unlike the end of a kind's term. One
  // second later the answer is an empty map.
  EXPECT_EQ(util().GetPyRaRewardEventAbout(), reward);
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_THAT(util().GetPyRaRewardEventAbout(), IsEmpty());
}

}  // namespace
}  // namespace marl
