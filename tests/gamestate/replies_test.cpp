// How requests end for replies that the real server does not give on demand.
#include "gamestate/event_data_manager.h"
#include "gamestate/news_data_manager.h"
#include "gamestate/using_user_db_controller.h"
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

using NewsType = NewsDataManager::NewsType;

// Gives the managers scripted replies and checks how they end: the popup, the value handed to the
// callback, and whether the save changed. Otherwise sets the standing reply and Next queues one
// for a given path; both must be in place before the request starts. SetUp fills the save with
// pigs, bids, exhibits, news and hunt counts, so the requests have something to send and a
// wrongful write has something to damage. WholeSave is compared before and after to catch such a
// write.
class Replies : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DefineEvent(EventDataManager::SHIP_COUNT);
    // The order of these two calls matters: the requests below speak of pig 1, which is on offer,
    // and of pig 2, which is shipped.
    AddPig({.bType = 1, .nType = 1, .place = PigPlace::LAND, .placeIn = "2030-03-04 08:00:00", .isOffer = 1});
    AddPig({.bType = 1, .nType = 1});
    // Owner and pig numbers match the scripted auction replies: the bid on pig 345 of owner 12 is
    // answered by a record that begins "12,345".
    RunUserSql(
        "INSERT INTO bid_auction_list (date, pigNo, bType, nowPrice, weight, limitdate, owner, rare, isExer, foodtype, "
        "piglet, sex,"
        " bidcount, status, ownername, bidownername, bidowner, bidstock) VALUES "
        "('',345,1,500,'1','',12,1,0,0,700,0,1,0,'A','Wren',1001,500),"
        " ('',89,1,600,'1','',67,1,0,0,700,0,1,0,'B','Wren',1001,600);"
        "INSERT INTO exhibit_auction_list (pigNo, owner, nowPrice, bidowner, status) VALUES (7,1001,50,0,0), "
        "(8,1001,50,0,0);"
        "INSERT INTO news_data (mode, owner_no, isGetBonus) VALUES (0,1001,1), (5,1001,1);"
        "INSERT INTO user_default (keyname, keyvalue) VALUES ('maxhuntcount','2'), ('daily_maxhuntcount','2'), "
        "('lastHuntDate','2030-03-04 08:00:00')");
  }

  // Dumps the database as SQL text, so one string comparison covers the whole save. Repeated calls
  // write over the same cache file.
  static std::string WholeSave() {
    const paths::Path dump = paths::Cache() / "dump";
    Util::ExportSQLDumpFile(Store().USER_DB_PATH, dump, false);
    return paths::ReadFile(dump).value();
  }
};

TEST_F(Replies, EveryRequestEndsItsOwnWayOnFailureAndWritesNothing) {
  std::string result;
  // One callback for many result types: whatever has a size, strings included, becomes "empty" or
  // "filled", and the rest is printed, so a code gives "100" and a bool "false".
  const auto note = [&](const auto& value) {
    if constexpr (requires { value.size(); }) {
      result = value.empty() ? "empty" : "filled";
    } else {
      result = fmt::format("{}", value);
    }
  };
  const Action called = [&] { result = "called"; };
  NewsDataManager& news = NewsDataManager::GetInstance();
  const Ref<Image> banner = Object::Create("Banner").Add<Image>();
  const Ref<UsingUserDBController> support = Object::Create("Support").Add<UsingUserDBController>();

  // Each outcome is "popup/result", for: a dropped connection, a time-out, a 500, a refusal, an empty reply, garbage.
  const std::string as_usual = "100/$ 100/$ 100/$ 102/$ 100/$ 100/$", detailed = "100/$ 100/$ 109/$ 102/$ 100/$ 100/$";
  // Nothing before the slash means no popup. In by_code the failure reaches the caller as its
  // number; in silent neither a popup nor a result appears.
  const std::string by_code = "/100 /100 /100 /102 /100 /100", silent = "/ / / / / /";
  // Lenient requests show a popup for the first four failures but take an empty or garbled reply
  // as an empty result.
  const std::string lenient = "100/empty 100/empty 100/empty 102/empty /empty /empty";
  // Fills in the value that the callback gets on failure: with "false", "109/$" becomes
  // "109/false".
  const auto with = [](const std::string& outcomes, const char* value) { return Replace(outcomes, "$", value); };
  // Transfers without a time-out wait as long as the server does, so they are not stalled: "-".
  const std::string silent_transfer = "/ - / / / /";
  const struct {
    const char* name;
    Action start;
    std::string outcomes;
  } requests[] = {
      {"arrival", [&] { pigs().CreatePig(PigArrivalType::HUNT, {}, note, PigData{.bType = 1}); }, with(detailed, "-1")},
      {"report", [&] { pigs().SendPigData(1, 4, 1, note); }, with(detailed, "false")},
      {"shipment", [&] { pigs().ShipmentPigData(2, note); }, Replace(with(as_usual, "false"), "102", "100")},
      {"exhibit", [&] { pigs().SendAuctionPigData(1, note); }, with(as_usual, "")},
      {"offers", [&] { pigs().CheckOfferPigsWrapper(called); }, with(as_usual, "called")},
      {"clock", [&] { WhenDone(other().TimeCheckAsync(), note); }, by_code},
      {"bids", [&] { other().UpdateAuctionBid(note); }, by_code},
      {"exhibits", [&] { other().UpdateAuctionExBid(note); }, by_code},
      {"rename", [&] { WhenDone(other().RequestRename("Lark"), note); },
       "100/false 100/false 100/false 102/false /true /true"},
      {"practice", [&] { other().CheckHuntPracticeResult(1, note); }, with(as_usual, "false")},
      {"own rank", [&] { other().GetHuntPracticeMyRanking(0, note); }, lenient},
      {"ranking", [&] { other().GetHuntRankingData(0, note); }, lenient},
      {"statistics", [&] { WhenDone(news.UpdateStatisticsDataAsync(), note); }, by_code},
      {"news list", [&] { WhenDone(news.UpdateNewsDataAsync(NewsType::SHIPMENT), note); }, by_code},
      {"extra news", [&] { WhenDone(news.UpdateExtraNewsDataAsync(), note); }, by_code},
      {"event entry", [&] { EventDataManager::SetEventEntry(9000, called); }, with(detailed, "")},
      {"event score", [&] { WhenDone(EventDataManager::CheckFinalScoreAsync(9000), note); }, with(detailed, "false")},
      {"event rally", [&] { WhenDone(EventDataManager::CheckFinalStampRallyScoreAsync(9000), note); },
       with(detailed, "false")},
      {"event prize", [&] { WhenDone(EventDataManager::SendEventPrizeGet(9000), note); }, with(detailed, "false")},
      {"read report", [&] { other().SendNoticeCheckImple(100, 1); }, silent},
      {"upload check", [&] { other().UpdateData(); }, silent},
      {"upload", [&] { other().UploadUserDB(); }, silent},
      {"reward key", [&] { other().SendRewardKey("reward_shipreward1"); }, silent},
      {"reward event", [&] { other().CheckPyraRewardEventAbout(); }, silent},
      {"quest report", [&] { quests().SendQuestInfo(1, 1, 1, false); }, silent},
      {"backup upload",
       [&] { LifeCycleManager::UploadBackupUserData(Store().USER_DB_PATH, 1001, gamestate::OwnerUuid(), false); },
       silent_transfer},
      {"event banner", [&] { EventDataManager::SetEventBanner(9000, banner, called); }, silent_transfer},
      {"support import", [&] { support->DoImport(Store().GetOwnerID()); },
       "Import Error: http error/ Import Error: http error/ Import Error: http error/ "
       "Import Error: Now maintenanse/ Import Error: No Data on Server/ Import Error: DownLoad Data failed/"},
  };
  // The order must match that of the outcome strings, which are compared by position. The fourth
  // reply has a byte-order mark before its number and must still count as a refusal.
  const Verdict failures[] = {Verdict::Drop(),           Verdict::Stall(),
                              Verdict::Answer("1", 500), Verdict::Answer("\xEF\xBB\xBF-9999"),
                              Verdict::Answer(""),       Verdict::Answer("<html>\xFF, not &a reply")};
  // Taken once before all requests, so a write by one of them also fails the comparison for those
  // that follow.
  const std::string save = WholeSave();
  for (const auto& request : requests) {
    std::vector<std::string> outcomes;
    for (const Verdict& failure : failures) {
      // The stall is skipped for rows whose outcomes equal silent_transfer; the "-" keeps the
      // later outcomes in their positions.
      if (failure.kind == Verdict::Kind::kStall && request.outcomes == silent_transfer) {
        outcomes.push_back("-");
        continue;
      }
      net_.Otherwise(failure);
      request.start();
      Settle();
      // Closing the popups before reading the result lets a callback that waits for its popup run
      // first.
      screens_.CloseAll();
      // "error 100" is shortened to "100" and joined to the result. The exchange also clears the
      // result, so a callback that does not come can't pass with the value of the round before.
      outcomes.push_back(Replace(screens_.Take(), "error ", "") + "/" + std::exchange(result, ""));
      // A loading display opened by the request must be closed again on failure too, or the count
      // would stay above 0.
      EXPECT_EQ(screens_.loading, 0) << request.name;
      EXPECT_FALSE(paths::FileExists(paths::PersistentData() / "user_dump.sql")) << request.name;
    }
    EXPECT_EQ(Join(outcomes, " "), request.outcomes) << request.name;
    // Compares inside EXPECT_TRUE, so a failure does not print two whole dumps.
    EXPECT_TRUE(WholeSave() == save) << request.name;
  }
}

TEST_F(Replies, AReplyThatBreaksOffHalfWayChangesNothing) {
  const std::string save = WholeSave();
  const auto answer = [&](const char* body) { net_.Otherwise(Verdict::Answer(body)); };
  // The first record is complete and the second breaks off at "x". The sync must fail as a whole,
  // so the good record may not be stored before the rest has been read.
  answer("1&12,345,700,5,Moss,2,0&67,89,x");
  EXPECT_EQ(Await(other().UpdateAuctionBidAsync()), 100);
  answer("1&1001,7,90,5,Moss,1,1&1001,8");
  EXPECT_EQ(Await(other().UpdateAuctionExBidAsync()), 100);
  answer("1&1,2,3,x,5");
  EXPECT_EQ(Await(NewsDataManager::GetInstance().UpdateStatisticsDataAsync()), 100);
  answer("1,5,6,x");
  EXPECT_EQ(Await(pigs().SendShipmentPigDataASync(1)), 100);
  answer("1&500");
  EXPECT_FALSE(Await(pigs().SendAuctionPigDataASync(1)));
  // The second record has four fields where the first has five. The caller gets an empty list and
  // not the one good entry.
  answer("1&1,2,A,3.5,0&2,3,B,3");
  EXPECT_THAT(Await(RankingDataManager::GetInstance().GetRankingDataSync(RankingDataManager::Type::OWNER, 0, 0)),
              IsEmpty());
  answer("0");
  EXPECT_FALSE(Await(pigs().SendPigDataASync(1, 1, 1)));
  EXPECT_EQ(screens_.Take(), "error 100; error 100; error 110");
  EXPECT_TRUE(WholeSave() == save);
}

TEST_F(Replies, AnUnusableReplyIsLoggedInOneLineThatNamesThePath) {
  // Fields are counted from 1 within a record: "1&1,2" has two, so the third is reported missing,
  // while "1&" holds one record whose first field is empty.
  const std::pair<const char*, const char*> replies[] = {
      {"1&", "\"\" is not a whole number"},
      {"1&1,2", "no field 3: it has only 2"},
      {"1&1,2,x,4,5,6,7,8", "\"x\" is not a whole number"},
  };
  for (const auto& [body, problem] : replies) {
    net_.Otherwise(Verdict::Answer(body));
    // googletest allows one capture of stderr at a time, so each round must end its own with
    // GetCapturedStderr before the next begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Await(NewsDataManager::GetInstance().UpdateStatisticsDataAsync()), 100);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("warning: unusable reply to /getstatistics.php: {}\n", problem));
  }
}

TEST_F(Replies, AuctionSyncsMakeEachNoticeOnce) {
  for (int sync = 0; sync < 2; ++sync) {
    // Both syncs use the same path, so the replies are queued in the order of the calls below:
    // bids first, then exhibits.
    net_.Next("/getauction.php", Verdict::Answer("1&12,345,700,5,Moss,2,0&67,89,600,1001,Wren,1,1"));
    net_.Next("/getauction.php", Verdict::Answer("1&1001,7,90,5,Moss,1,1&1001,8,50,,,,1"));
    other().UpdateAuctionBid(nullptr);
    EXPECT_EQ(Await(other().UpdateAuctionExBidAsync()), 0);
  }
  EXPECT_EQ(net_.Take().front().Field("bid"), "12,345+67,89");
  // Four notices after two rounds. Pig 345 now has Moss as its bidder, giving type 7 with the 500
  // of the seeded row; pig 89 went to owner 1001, giving type 3. Exhibit 7 found a bidder, type 5,
  // and exhibit 8 did not, type 4.
  EXPECT_EQ(RunUserSql("SELECT notice_type, checkno, title, comment, value FROM notice_info"),
            "7|1|common151({0})|common150(500)|500\n3|1|67-89||0\n5|7|||0\n4|8|||0");
  EXPECT_EQ(screens_.notice_badge, 4);
}

TEST_F(Replies, TheNewspaperComesOnceADayFromSeven) {
  NewsDataManager& news = NewsDataManager::GetInstance();
  // The leading "1" is the status; each record after an "&" begins with its rank.
  std::string fifteen_lines = "1";
  for (int rank = 1; rank <= 15; ++rank) fifteen_lines += fmt::format("&{},5,6,7,8", rank);
  net_.Otherwise(Verdict::Answer(fifteen_lines));
  // One minute before seven. No request may go out yet, and after Pass(60) it is exactly 07:00,
  // which already counts.
  Clock::Set(DateTime(2030, 3, 4, 6, 59));
  Await(news.CheckNewsData(true));
  EXPECT_EQ(TakePaths(), "");
  Pass(60);
  Await(news.CheckNewsData(false));
  EXPECT_EQ(net_.Take().size(), 7);
  // Fifteen lines were offered each time, but four of the six modes keep ten.
  EXPECT_EQ(RunUserSql("SELECT count(*) FROM news_data GROUP BY mode"), "10\n15\n10\n10\n10\n15");
  Await(news.CheckNewsData(false));
  EXPECT_EQ(TakePaths(), "");
}

TEST_F(Replies, NamesAreCheckedBeforeTheyAreSent) {
  // Length is counted in UTF-16 units: four pigs and an "a" make 4 * 2 + 1 = 9, as long as the
  // nine digits. Blank names include those of wide and no-break spaces, and the owner's present
  // name is declined without a popup.
  const std::pair<const char*, const char*> names[] = {
      {"Wren", ""},         {"", "error 80"},    {"123456789", "error 81"},   {"🐖🐖🐖🐖a", "error 81"},
      {"a＆b", "error 83"}, {" 　", "error 82"}, {"\u00A0\u00A0", "error 82"}};
  for (const auto& [name, popup] : names) {
    // An optional tells a callback that answered false from one that did not come, which would
    // leave it empty and fail the comparison.
    std::optional<bool> renamed;
    other().ChangeOwnerName(name, [&](bool result) { renamed = result; });
    Settle();
    EXPECT_EQ(renamed, false) << name;
    // Popup and paths are joined, so a name that was sent to the server after all would fail here
    // as well.
    EXPECT_EQ(screens_.Take() + TakePaths(), popup) << name;
  }
}

}  // namespace
}  // namespace marl
