// The managers against the real server over loopback, with the game's own master tables.
#include "datastore/common.h"
#include "engine/platform/browser.h"
#include "engine/platform/preferences.h"
#include "gamestate/db_converter.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/news_data_manager.h"
#include "gamestate/sample_web_view.h"
#include "gamestate/using_user_db_controller.h"
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

using testing::HasSubstr;
using testing::Not;

// Plays whole stretches of the game's life through its managers while a server answers, then
// checks what was left behind: fields sent, rows in the save, popups and pages shown. The base
// fixture is set up first, then the server, then the life cycle. A test starts a request, lets
// Settle or Await carry it to its end, and only then reads the outcome. net_ and screens_ keep a
// record that Take hands over and empties, so a test calls Take before a step to leave earlier
// traffic out of the next comparison.
class RealServer : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartServer();
    StartLifeCycle();
  }

  // The callback writes to a local by reference, so Settle has to run before the return. The
  // result stays 0 if the callback does not come.
  int Buy() {
    int no = 0;
    pigs().CreatePig(PigArrivalType::PIG_CENTER, PigDataManager::Rank::CENTER_C, [&](int result) { no = result; });
    Settle();
    return no;
  }
  // False stands both for a refused shipment and for a callback that did not come.
  bool Ship(int pig_no) {
    bool shipped = false;
    pigs().ShipmentPigData(pig_no, [&](bool result) { shipped = result; });
    Settle();
    return shipped;
  }
};

TEST_F(RealServer, APigsLifeEarnsPointsRankBadgesQuestsAndEventScore) {
  DefineEvent(EventDataManager::STAMP_RALLY);
  // The event is entered before the first shipment, because the score of 10 expected near the end
  // matches this pig plus the nine shipped in the loop.
  Await(EventDataManager::SetEventEntry(9000, {}));
  const int no = Buy();
  EXPECT_EQ(FieldNames("/bye.php"), "pigNo arrival bType nType weight food price id checkId m key aType cash");
  pigs().RegWaitPiglet(no);
  ASSERT_THAT(pigs().CheckWaitPigletAndArrival(), ElementsAre(no));
  PigData pig = pigs().GetPigData(no).value();
  const PigAboutData kind = pigs().GetPigAbout(pig.bType).value();
  // The bound is inclusive, so the pig gets one meal more than kind.food: with a food of 3, meal
  // runs through 0, 1, 2 and 3, which makes four.
  for (int meal = 0; meal <= kind.food; ++meal) pigs().EatStart(pig, 1);
  pigs().SetPigName(no, "Mr Bo");
  // A tenth more than the life span, so the pig is past its full age and not right at the
  // boundary: a span of 10 hours passes 11.
  Pass(kind.lifeSpan * kHour * 1.1);
  // The local pig is a copy from before the meals and the wait. It is replaced here because the
  // price below is worked out from the grown pig.
  pig = pigs().GetPigOld(pig).value();
  ASSERT_EQ(pig.nType, 1);

  ASSERT_TRUE(Ship(no));
  EXPECT_EQ(FieldNames("/bye_ship.php"), "pigNo arrival bType nType weight food price id checkId m key be nm r cash");
  const int price = PigDataManager::ShipmentPrice(pig, kind.maxPrice, 0);
  // Guards the sums that follow: with a price of 0, a balance of 3000 + 0 would match even if the
  // shipment had credited nothing.
  EXPECT_GT(price, 100);
  EXPECT_EQ(gamestate::OwnerPoints(), 3000 + price);
  EXPECT_EQ(Store().GetUserDefaultInt("MyPointSum"), price);
  EXPECT_TRUE(pigs().IsNewShipmentPigAtBook(1));
  // RunUserSql puts a line break between rows, so this text means two rows, quests 1 and 2.
  EXPECT_EQ(RunUserSql("SELECT quest_no FROM bonus_quest_info WHERE status = 1 AND quest_no < 3"), "1\n2");

  // Adds to the current count instead of setting it, which keeps what the first shipment earned.
  // Nine more shipments are then enough for the "badge 1" popup expected below.
  Store().SetBadgeCount(1, Store().GetBadgeCount(1) + 90);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(Ship(AddPig({.bType = 2, .nType = 2, .weight = 9}).no));
  // Ten pigs of two kinds, nType 1 and 2, have been shipped by now, yet two rows with status 1 are
  // expected, not ten.
  EXPECT_EQ(RunUserSql("SELECT count(*) FROM pig_data WHERE status = 1"), "2");
  EXPECT_TRUE(gamestate::IsFlagSet("reward_shipreward1"));
  LoadScene("MapScene");
  // The popups form a chain, so they are all closed before Take; the record then shows the whole
  // chain in its order.
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "rank 2; rank bonus 2; badge 1; end of chain");

  EXPECT_EQ(EventDataManager::GetEventScore(9000), 10);
  Pass(3 * kDay);
  // Drops the requests made so far, so that the list of paths below holds those of the final score
  // alone, in the order they were sent.
  net_.Take();
  bool settled = false;
  Await(EventDataManager::CheckFinalScore(9000, [&] { settled = true; }));
  EXPECT_EQ(TakePaths(), "/event_check_score.php /event_check_stamp_rally_score.php /event_set_prize_get.php");
  EXPECT_TRUE(settled);
}

TEST_F(RealServer, ANewDayBringsBonusBackupUploadAndNewspaper) {
  // Takes the first legend number from 400 up without naming it, so the test doesn't hang on one
  // entry of the tables. The assertion also bounds the loop: 699 is the last number tried, and
  // reaching 700 fails the test.
  int legend = 400;
  while (!pigs().IsLegend(legend)) ASSERT_LT(++legend, 700);
  ASSERT_TRUE(Ship(AddPig({.bType = legend, .nType = legend, .weight = 20}).no));
  LoadScene("MapScene");
  // Both records are emptied after the first day's map, so what is read after the next load
  // belongs to the new day.
  screens_.Take();
  net_.Take();

  Pass(kDay);
  LoadScene("MapScene");
  EXPECT_EQ(screens_.Take(), "login 2 then 500 501 12");
  EXPECT_EQ(FieldNames("/backup_regist_file.php"), "uno checkid filename_db l");
  const std::string backup = paths::ReadFile(paths::PersistentData() / "app_backup.bin").value();
  // The backup on disk is encrypted, and once decrypted it is readable SQL text with the owner's
  // name in it.
  EXPECT_THAT(Util::Aes256Decode(backup, Common::CRYPT_KEY(), Common::CRYPT_IV()).value(),
              HasSubstr("'ownerName','Wren'"));
  // None of these working files may remain in persistent data after the upload.
  for (const char* file : {"app_tmp.db", "app_tmp.dmp", "user_dump.sql"})
    EXPECT_FALSE(paths::FileExists(paths::PersistentData() / file));

  NewsDataManager& news = NewsDataManager::GetInstance();
  // The date is that of the day just begun, so a newspaper fetched at the first map load would not
  // satisfy it.
  EXPECT_EQ(Store().GetUserDefault("paperGetDate"), "2030-03-05");
  EXPECT_EQ(news.GetNewsDataList(NewsDataManager::NewsType::SHIPMENT, 0).size(), 10);
  // Looks for the legend shipped the day before under this owner's name. Other owners may be in
  // the list too, hence Contains.
  EXPECT_THAT(news.GetNewsDataList(NewsDataManager::NewsType::LEGEND_BONUS, 0),
              testing::Contains(testing::Field(&NewsData::ownerName, "Wren")));
}

TEST_F(RealServer, ExhibitsAndOffersComeToAnEnd) {
  pigs().SendAuctionPigData(Buy());
  Settle();
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "ok common95({0}); AuctionScene");
  EXPECT_EQ(FieldNames("/auction.php"), "pigNo owner checkId rare isExer foodtype sex p cash");
  // The query has no WHERE and relies on the bought pig being the only row, so it has to run
  // before AddPig below.
  EXPECT_EQ(RunUserSql("SELECT place FROM pig_data"), "4");

  const int male = AddPig({.bType = 1, .nType = 1, .place = PigPlace::LAND, .isOffer = 1}).no;
  // Registers the offer with the server under the number that AddPig gave the local pig; the later
  // check has to find the same pig on both sides.
  Await(ServerRequest(Common::URL_OFFER)
            .OwnerNo()
            .Uuid()
            .Add("pigNo", male)
            .Add("nType", 1)
            .Add("weight", 9.5)
            .Add("m", 0)
            .Send());
  Pass(13 * kHour);
  EXPECT_EQ(Await(pigs().CheckOfferPigs()), std::to_string(male));
  EXPECT_EQ(Await(other().UpdateAuctionExBidAsync()), 0);
  // Type 5 goes with an exhibit that found a bidder and type 4 with one that did not. Either
  // ending will do for pig 1, but it must be announced exactly once.
  EXPECT_EQ(RunUserSql("SELECT count(*) FROM notice_info WHERE notice_type IN (4, 5) AND checkno = 1"), "1");

  // A bid on a pig that this test never put up for auction. The sync must still succeed and move
  // the row from status 0 to 1, or the bid would stay open.
  RunUserSql("INSERT INTO bid_auction_list (pigNo, owner, status) VALUES (99999, 101, 0)");
  EXPECT_EQ(Await(other().UpdateAuctionBidAsync()), 0);
  EXPECT_EQ(RunUserSql("SELECT status FROM bid_auction_list"), "1");
}

TEST_F(RealServer, TheOwnersOtherRequestsAreAccepted) {
  EXPECT_EQ(Await(other().TimeCheckAsync()), 0);
  other().ChangeOwnerName("Lark 🐖", nullptr);
  other().CheckHuntPracticeResult(2, nullptr);
  Settle();
  // The two practice hits were reported today, so the ranking of all time and that of today must
  // both count 2.
  for (const int mode : {OtherDataManager::kPracticeAllTime, OtherDataManager::kPracticeToday}) {
    IntMap mine;
    other().GetHuntPracticeMyRanking(mode, [&](IntMap result) { mine = result; });
    Settle();
    EXPECT_EQ(mine["hunt_count"], 2);
    EXPECT_GE(mine["rank_no"], 1);
  }
  EXPECT_THAT(
      Await(RankingDataManager::GetInstance().GetRankingDataSync(RankingDataManager::Type::HUNT_PRACTICE, 0, 0)),
      testing::Contains(testing::Field(&RankingDataManager::RankingData::owner_name, "Lark 🐖")));

  other().RegNoticeData(100, 1, "Welcome", "", 0);
  Await(other().SendNoticeCheckImple(100, 1));
  EXPECT_EQ(other().GetNoticeDataList().at(0).isCheck, 2);

  SetSetting("server_reward_event", "1,2,2030-03-01 00:00:00,2030-04-01 00:00:00");
  other().SendRewardKey("reward_shipreward1");
  Await(other().CheckPyraRewardEventAbout());
  EXPECT_TRUE(other().IsPyraReward());
  // This is the first Take of the test, so the empty record covers all the requests above,
  // including those started without a callback.
  EXPECT_EQ(screens_.Take(), "");

  // The name was changed at the start of the test; 29 days later a second change is still turned
  // down.
  Pass(29 * kDay);
  other().ChangeOwnerName("Wren", nullptr);
  Settle();
  EXPECT_EQ(screens_.Take(), "error 86");
}

TEST_F(RealServer, TheEventBannerShowsOnlyARealPicture) {
  DefineEvent(EventDataManager::SHIP_COUNT);
  const Ref<Image> banner = Object::Create("Banner").Add<Image>();
  int loaded = 0;
  // Scripts one reply for the picture's path. The first pass of the loop gets text that is no
  // image, and the second gets the server's own file.
  net_.Next("/image/event/" + Store().GetEventAbout(9000)->banner_image_filename, Verdict::Answer("no picture"));
  for (const bool expected : {false, true}) {
    Await(EventDataManager::SetEventBanner(9000, banner, [&] { ++loaded; }));
    EXPECT_EQ(banner->sprite != nullptr, expected);
  }
  // Two downloads but one call: the callback is kept for a picture that could be shown.
  EXPECT_EQ(loaded, 1);
}

TEST_F(RealServer, WebPagesLoadAndOnlyLinksToOtherHostsLeave) {
  std::vector<std::string> opened;
  SetBrowser([&](const std::string& url) { opened.push_back(url); });
  SampleWebView& view = SampleWebView::Instance();
  preferences::SetInt("ownerNo", 1);
  std::set<std::string> titles;
  for (const auto open :
       {&SampleWebView::RegulationsBut, &SampleWebView::PrivacyPolicySupportBut, &SampleWebView::AdOfferWallBut,
        &SampleWebView::ShowPyraOwnerIdInput, &SampleWebView::SupportBut}) {
    (view.*open)();
    Settle();
    EXPECT_THAT(screens_.page.blocks, Not(IsEmpty())) << view.Url;
    titles.insert(screens_.page.title);
  }
  // A set drops duplicates, so five titles prove that the five buttons led to five different
  // pages.
  EXPECT_EQ(titles.size(), 5);
  EXPECT_EQ(view.Url, server_->Url() + "/support.php?v=" + Util::GetBuildVersion() + "&uid=3b9ac9ff&os=Android");

  const std::string support_title = screens_.page.title;
  // Four kinds of link: another host goes to the browser, a file address goes nowhere, the contact
  // path goes to the browser with the server's address put in front, and the relative page loads
  // in the view itself.
  for (const char* link : {"https://example.org/a", "file:///etc/passwd", "/ad/p/ow/bear/contact", "almanac.html"})
    view.FollowLink(link);
  Settle();
  EXPECT_THAT(opened, ElementsAre("https://example.org/a", server_->Url() + "/ad/p/ow/bear/contact"));
  EXPECT_THAT(screens_.page.title, HasSubstr("Almanac"));
  view.FollowLink("/missing.html");
  Settle();
  EXPECT_EQ(screens_.page.state, WebPage::State::kFailed);
  // The failed page has its own place in the history, so the first step back leads to the almanac
  // and the second to the support page.
  view.GoBack();
  view.GoBack();
  Settle();
  EXPECT_EQ(screens_.page.title, support_title);
  // The handler holds a reference to the local vector, so it must be removed before the test
  // returns.
  SetBrowser(nullptr);
}

TEST(WebPage, KeepsTextEmphasisAndLinksOfAnyMarkup) {
  using Span = WebPage::Span;
  // Packs the awkward cases into one text: tags in capitals, a ">" inside a style and a comment,
  // decimal and hexadecimal character codes, an unquoted attribute, a bare "&" and a tag cut off
  // by the end.
  const WebPage page = WebPage::Parse(
      "<!DOCTYPE html><TITLE>A &amp; B</title><style>p>a{}</style><!-- a > b --><h2>Caf&#233;\n  &#x1F416;</h2>"
      "<p>See <A class=x HREF='/a?b=1&amp;c'>this</a> and <b>that</b>.<br> R&D<li>cut off <a href=");
  EXPECT_EQ(page.title, "A & B");
  ASSERT_EQ(page.blocks.size(), 3);
  // The line break and the two spaces in the heading shrink to a single space.
  EXPECT_EQ(page.blocks[0].Text(), "Café 🐖");
  // A <br> becomes a line break inside the span and swallows the space after it, so ".<br> R&D"
  // reads ".\nR&D".
  EXPECT_THAT(page.blocks[1].spans, ElementsAre(Span{"See "}, Span{"this", false, "/a?b=1&c"}, Span{" and "},
                                                Span{"that", true}, Span{".\nR&D"}));
  EXPECT_EQ(page.blocks[2].style, WebPage::Style::kListItem);
}

TEST_F(RealServer, SupportReadsASaveThatWasSentInAndRefusesPaths) {
  SetSetting("server_support_ids", Store().GetOwnerID());
  Await(other().UpdateData());
  const Ref<DBConverter> panel = Object::Create("Panel").Add<DBConverter>();
  // check_filename turns the two inputs into the file name, so it has to run before the download.
  const auto download = [&](std::string id, std::string date) {
    panel->user_id_input = std::move(id);
    panel->date_input = std::move(date);
    panel->check_filename();
    Await(panel->ExecDBDownload());
    return panel->log_text;
  };
  EXPECT_THAT(download(Store().GetOwnerID(), "20300304"), testing::EndsWith(".db\n1001\nWren"));
  EXPECT_THAT(download("abc", "1"), testing::EndsWith("<color=#FF0000>not found</color>"));
  net_.Take();
  download("../appv2", "");
  // Joins the message and the paths requested in one comparison: a request sent for this id would
  // add its path and fail the test.
  EXPECT_EQ(panel->filename_text + TakePaths(), "user id error");

  panel->DoDump();
  panel->DoImport();
  EXPECT_TRUE(Util::CheckImportFileOwnerNo(paths::PersistentData() / "export.db", 1001));
}

TEST_F(RealServer, SupportImportsAnotherOwnersSaveUnderThisDevicesIdentity) {
  const std::string other_id = Store().GetOwnerID();
  AddShipped(1, 4);
  LifeCycleManager::UploadBackupUserData(Store().USER_DB_PATH, 1001, gamestate::OwnerUuid(), false);
  // Keeps the bytes of the uploaded save, from which the altered dumps below are made.
  const std::string foreign_dump = net_.Take().at(0).file->bytes;
  // The new uuid is stored before the owner is registered, so that the registration goes out under
  // it. From here on the device is owner 1002.
  Store().SetUserDefault("uuid", "uuid-of-the-support-desk");
  Store().SetUserDefault("ownerNo",
                         Await(ServerRequest(Common::URL_OWNERS).Add("ownerName", "Desk").Uuid().Send()).text);
  // Brings the shipment sum to 0, so the 4 seen at the end can come only from the imported save.
  RunUserSql("DELETE FROM pig_data");

  const Ref<UsingUserDBController> panel = Object::Create("Panel").Add<UsingUserDBController>();
  // The first Take discards the confirmation, CloseOne answers it and Settle lets the import run;
  // what is returned is the record of the outcome alone.
  const auto import = [&](const std::string& id) {
    panel->owner_id_input = id;
    panel->ConfirmImport();
    screens_.Take();
    screens_.CloseOne();
    Settle();
    screens_.CloseAll();
    return screens_.Take();
  };
  EXPECT_EQ(import("zz"), "Import Error: ID or Password not valid");
  net_.Next("/migration_fetch_on_release_db.php", Verdict::Answer("db=../x"));
  EXPECT_EQ(import(other_id), "Import Error: DownLoad Data failed");
  // The data host's refusals count only as they arrive; behind a byte-order mark they are taken for a dump.
  for (const auto& [reply, shown] : {std::pair{"-1", "DownLoad Data failed"},
                                     {"-9999", "DownLoad Data failed"},
                                     {"\xEF\xBB\xBF-1", "OrverWrite DB Error "},
                                     {"\xEF\xBB\xBF-9999", "OrverWrite DB Error "}}) {
    net_.Next("/marl/migration_download.php", Verdict::Answer(reply));
    EXPECT_EQ(import(other_id), std::string("Import Error: ") + shown) << reply;
  }
  // A dump that names owner 7 when 1001 was asked for is turned down, and the sum of 0 shows that
  // none of its pigs came in.
  net_.Next("/marl/migration_download.php", Verdict::Answer(Replace(foreign_dump, "'1001'", "'7'")));
  EXPECT_EQ(import(other_id), "Import Error: OrverWrite DB Error ");
  EXPECT_EQ(pigs().GetPigShipmentSum(0), 0);
  // Nor one whose tables lack the columns that the game reads.
  net_.Next("/marl/migration_download.php", Verdict::Answer("CREATE TABLE user_default (keyname, keyvalue);\n"
                                                            "INSERT INTO user_default VALUES('ownerNo','1001');"));
  EXPECT_EQ(import(other_id), "Import Error: OrverWrite DB Error ");
  EXPECT_EQ(std::pair(pigs().GetPigShipmentSum(0), gamestate::OwnerNo()), std::pair(0, 1002));
  // A save that will not take this device's identity must not get into place with its own.
  const std::string stubborn_dump =
      Replace(foreign_dump, "keyvalue TEXT", "keyvalue TEXT CHECK(keyvalue <> 'uuid-of-the-support-desk')");
  // The CHECK rule accepts the dump's own values and rejects this device's uuid, so the import
  // fails when the identity is written, after the tables have been built.
  net_.Next("/marl/migration_download.php", Verdict::Answer(stubborn_dump));
  EXPECT_EQ(import(other_id), "Import Error: OrverWrite DB Error ");
  // The working file still bears the other owner's number, while the save in use stays with owner
  // 1002.
  EXPECT_TRUE(Util::CheckImportFileOwnerNo(paths::PersistentData() / "migration_savedata.db", 1001));
  EXPECT_EQ(std::pair(pigs().GetPigShipmentSum(0), gamestate::OwnerNo()), std::pair(0, 1002));

  // No scripted reply is left, so this import takes the real path from the server to the title.
  EXPECT_EQ(import(other_id), "ok Import Success\nGo To Title; LoadingScene");
  // The shipments come from the other owner's save, the number and the uuid from this device.
  EXPECT_EQ(std::tuple(pigs().GetPigShipmentSum(0), gamestate::OwnerNo(), gamestate::OwnerUuid()),
            std::tuple(4, 1002, "uuid-of-the-support-desk"));
  EXPECT_THAT(panel->log_text, Not(HasSubstr("uuid-of")));
  EXPECT_EQ(net_.Take().back().Field("owner"), "Wren");
}

}  // namespace
}  // namespace marl
