/*
 * Checks what the life cycle manager does on scene loads, on resuming and for backups. The tests
 * set counters, pigs and the clock, visit a scene, and compare the popups as one string, so their
 * order is tested along with their content. A second visit usually follows to show that nothing is
 * given twice. Calling StartLifeCycle again stands for quitting and restarting, as the databases
 * stay while the manager is made anew.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "datastore/common.h"
#include "engine/scene/scenes.h"
#include "tests/gamestate/game_fixture.h"

namespace marl {
namespace {

class LifeCycle : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartLifeCycle();
  }
  // Everything that a visit shows when each popup is closed.
  std::string Visit(const std::string& scene) {
    // LoadScene settles first, so the chain's first popup is open before CloseAll starts. Take
    // then empties the list for the next visit.
    LoadScene(scene);
    screens_.CloseAll();
    return screens_.Take();
  }
  std::string Resume() {
    Application::SetPaused(true);
    Application::SetPaused(false);
    Settle();
    // Whatever path the resume took, a loading screen that it opened must be closed again.
    EXPECT_EQ(screens_.loading, 0);
    return screens_.Take();
  }
};

TEST_F(LifeCycle, ThePopupsOfASceneLoadFollowOneAnother) {
  EXPECT_EQ(Visit("LoadingScene"), "");
  // A count with no login day behind it starts again at 1.
  Store().SetUserDefaultInt("login_count", 12);
  EXPECT_EQ(Visit("MapScene"), "end of chain");
  // The first day is login day 1, but it counts towards no login badge yet.
  EXPECT_EQ(Store().GetUserDefaultInt("login_count"), 1);
  EXPECT_EQ(Store().GetBadgeCount(4), 0);
  EXPECT_EQ(Store().GetBadgeCount(5), 0);
  // Setting the clock back a day must not count as another login day.
  Pass(-kDay);
  EXPECT_EQ(Visit("MapScene"), "end of chain");

  // Puts several rewards within reach of one load: the login count and badge 4 stand one short of
  // 30, and ten shipped pigs are enough for rank 2.
  Store().SetUserDefaultInt("login_count", 29);
  Store().SetBadgeCount(4, 29);
  Store().SetBadgeCount(11, 3);
  AddShipped(1, 10);
  // Ten past midnight on the date after the fixture's start.
  Clock::Set(DateTime(2030, 3, 5, 0, 10));
  LoadScene("FarmScene");
  // Only the first popup is out so far, because each later one waits for the one before it to be
  // closed.
  EXPECT_EQ(screens_.Take(), "login 17 then 16 2 500");
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "rank 2; rank bonus 2; badge 4; badge 11; end of chain");

  Store().SetUserDefaultInt("rank", 3);
  // The rank 3 tutorial and its bonus wait for MapScene; another scene ends the chain without them
  // and does not use them up.
  EXPECT_EQ(Visit("ExRecipeScene"), "end of chain");
  EXPECT_EQ(Visit("MapScene"), "tutorial 25; bonus 26x1; end of chain");
  EXPECT_EQ(Visit("MapScene"), "end of chain");
}

TEST_F(LifeCycle, TheRankGiftSurvivesQuittingAndIsPaidOnce) {
  AddShipped(1, 10);
  LoadScene("MapScene");
  EXPECT_EQ(screens_.Take(), "rank 2");
  // Drops the popup without running its callback, so the chain stops before the gift is shown. The
  // restart must offer both again.
  screens_.Abandon();
  StartLifeCycle();
  EXPECT_EQ(Visit("MapScene"), "rank 2; rank bonus 2; end of chain");
  EXPECT_EQ(Visit("MapScene"), "end of chain");
}

TEST_F(LifeCycle, TheLoginBonusSurvivesQuittingAndIsPaidOnce) {
  Visit("MapScene");
  Pass(kDay);
  // Loads by hand with a single frame, as LoadScene would settle and bring the popup out. The
  // restart thus comes before the bonus has been shown, as the empty list below confirms.
  Scenes::Load("MapScene");
  RunFrame();
  WaitForWorkers();
  StartLifeCycle();
  EXPECT_EQ(screens_.Take(), "");

  Scenes::Register("BoardScene", [] {});
  // Interrupts the chain a second way, by going on to another scene instead of restarting. The
  // bonus must still be waiting in MapScene.
  Scenes::Load("BoardScene");
  RunFrame();
  WaitForWorkers();
  EXPECT_EQ(Visit("MapScene"), "login 2 then 500 501 12; end of chain");
  StartLifeCycle();
  EXPECT_EQ(Visit("MapScene"), "end of chain");
}

TEST_F(LifeCycle, ResumeReloadsAfterLongAbsenceOrWithABadClock) {
  Visit("MapScene");
  net_.Take();
  EXPECT_EQ(Resume() + TakePaths(), "");
  LifeCycleManager::IsStarted = true;
  // The cases sit on both sides of each limit. An absence of 1799 seconds is fine and 1800
  // reloads; a server clock 299 seconds off is fine and 300 reloads, in either direction. In the
  // last case the device's clock has gone back behind the last login.
  const struct {
    int seconds_away;
    int server_ahead;
    const char* shown;
  } cases[] = {{1799, 299, ""},
               {1800, 0, "LoadingScene"},
               {0, 300, "LoadingScene"},
               {0, -300, "LoadingScene"},
               {-5, 0, "LoadingScene"}};
  for (const auto& c : cases) {
    // Starts the absence from now. The server's time is worked out after Pass, so server_ahead is
    // relative to the device's clock at the moment of resuming.
    Store().SetLastLogin();
    Pass(c.seconds_away);
    net_.Otherwise(Verdict::Answer(Util::BeforeGmDateStr(c.server_ahead)));
    EXPECT_EQ(Resume(), c.shown) << c.seconds_away << " " << c.server_ahead;
  }
  // Broken content shows its own error in place of the loading scene.
  screens_.content = ContentState::kBroken;
  EXPECT_EQ(Resume(), "content error");
}

TEST_F(LifeCycle, ARentedPigLeavesAndReturnsByTruck) {
  const int no = AddPig({.bType = 1, .nType = 1, .place = PigPlace::LAND, .isOffer = 1}).no;
  net_.Otherwise(Verdict::Answer("1&1&77"));
  EXPECT_EQ(Visit("MapScene"), "end of chain; truck takes 1");
  EXPECT_EQ(Visit("MapScene"), "end of chain");
  pigs().ChangePlace(no, PigPlace::RENT);
  // Tests the limit to the second: nothing is due after 3659 seconds, the pig is due at 3660, and
  // asking again does not report it twice.
  Pass(3659);
  EXPECT_THAT(pigs().CheckRental(), IsEmpty());
  Pass(1);
  EXPECT_THAT(pigs().CheckRental(), ElementsAre(1));
  EXPECT_THAT(pigs().CheckRental(), IsEmpty());
  EXPECT_EQ(Visit("MapScene"), "end of chain; truck brings 1");
  // The count stays up until the visit to SquareScene clears it.
  EXPECT_EQ(screens_.notice_badge, 2);
  Visit("SquareScene");
  EXPECT_EQ(screens_.notice_badge, 0);
}

TEST_F(LifeCycle, APigWhoseRecordIsGoneStillHasItsTripOnce) {
  using enum PigDataManager::RentalStatus;
  const struct {
    PigDataManager::RentalStatus ready, under_way;
    const char* trip;
  } cases[] = {{READY_DEPARTURE, DEPARTURED, "takes"}, {READY_COMEBACK, CAMEBACK, "brings"}};
  for (const auto& c : cases) {
    const int no = AddPig({.bType = 1, .nType = 1, .place = PigPlace::RENT}).no;
    pigs().SetRentalPigStatusForTruckAnimation(no, c.ready);
    // The trip's status is kept apart from the pig's record, so the truck must still run once the
    // record is deleted. The status then moves on, which keeps the next visit from repeating the
    // trip.
    Store().DeletePigData(no);
    EXPECT_EQ(Visit("MapScene"), fmt::format("end of chain; truck {} {}", c.trip, no));
    EXPECT_EQ(pigs().GetRentalPigStatusForTruckAnimation(no), c.under_way);
    EXPECT_EQ(Visit("MapScene"), "end of chain");
  }
}

TEST_F(LifeCycle, OneTripALoadAndDeparturesFirst) {
  using enum PigDataManager::RentalStatus;
  const int leaving = AddPig({.bType = 1, .nType = 1, .place = PigPlace::RENT}).no;
  const int coming = AddPig({.bType = 1, .nType = 1, .place = PigPlace::RENT}).no;
  pigs().SetRentalPigStatusForTruckAnimation(leaving, READY_DEPARTURE);
  pigs().SetRentalPigStatusForTruckAnimation(coming, READY_COMEBACK);
  // The fake truck throws for departures only. The failed trip must neither break the visit nor be
  // used up, and the return must not slip in ahead of it. The next two loads then make one trip
  // each.
  screens_.truck_stalls = true;
  EXPECT_EQ(Visit("MapScene"), "end of chain");
  EXPECT_EQ(pigs().GetRentalPigStatusForTruckAnimation(coming), READY_COMEBACK);
  screens_.truck_stalls = false;
  EXPECT_EQ(Visit("MapScene"), fmt::format("end of chain; truck takes {}", leaving));
  EXPECT_EQ(Visit("MapScene"), fmt::format("end of chain; truck brings {}", coming));
}

TEST_F(LifeCycle, TheBackupIsSwappedInWholeAndNeverMissing) {
  const paths::Path folder = paths::PersistentData();
  // Makes a backup before the watch begins, so that the second one has a file to replace.
  Await(LifeCycleManager::BackupUserData());
  // Non-blocking, so that read fails once the events are used up and the loop below ends instead
  // of waiting.
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVE), 0);
  Await(LifeCycleManager::BackupUserData());

  std::vector<uint32_t> changes;
  alignas(inotify_event) char events[4096];
  for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::string_view(event->name) == Common::BACKUP_DBNAME) changes.push_back(event->mask);
      // Records vary in length: a fixed head and then len bytes of name, padded with zeros. The
      // name is therefore read as a C string, and len alone says where the next record starts.
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  // A single move onto the name means the backup was written elsewhere and renamed into place.
  // Writing or deleting it directly would add other events.
  EXPECT_THAT(changes, ElementsAre(IN_MOVED_TO));
}

TEST_F(LifeCycle, AFailedBackupKeepsTheOldOneAndNoPlainDumpStays) {
  const paths::Path folder = paths::PersistentData(), backup = folder / "app_backup.bin";
  Await(LifeCycleManager::BackupUserData());
  const std::string old_backup = paths::ReadFile(backup).value();
  const std::string key = Common::CRYPT_KEY();
  // Makes the backup fail at its key. The real key goes back before the upload calls below need
  // it.
  SetSetting("data_key", "unusable");
  Await(LifeCycleManager::BackupUserData());
  SetSetting("data_key", key);
  // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
  EXPECT_TRUE(paths::ReadFile(backup) == old_backup);

  LifeCycleManager::UploadBackupUserData(Store().USER_DB_PATH, 0, "uuid", false);
  EXPECT_FALSE(paths::FileExists(folder / "user_dump.sql"));
  net_.Otherwise(Verdict::Answer("-1"));
  LifeCycleManager::UploadBackupUserData(Store().USER_DB_PATH, 5, "uuid", false);
  Settle();
  // The log was not taken earlier in this test, so a single path also shows that the call with 0
  // sent nothing.
  EXPECT_EQ(TakePaths(), "/marl/backup_upload.php");
}

}  // namespace
}  // namespace marl
