/*
 * Drives the start-up requests one at a time against the fixture's own game server, and compares
 * their results with what they leave in the store. Each test built on the fixture begins with a
 * registered owner and an installed master file, so the requests of that set-up are already on
 * record when its body runs. A reply queued with Next stands in for the server's answer on that
 * path, which is how broken and refused replies are played. Checks that need no server run without
 * the fixture at the end.
 */
#include "startup/startup_requests.h"

#include <gmock/gmock.h>

#include "datastore/common.h"
#include "datastore/singleton.h"
#include "datastore/store_tools.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame.h"
#include "gamestate/other_data_manager.h"
#include "server/game_server.h"
#include "startup/loading_migration_popup_controller.h"
#include "tests/startup/local_server_fixture.h"
#include "tests/support/test_support.h"

namespace marl::startup {
namespace {

using datastore::RunUserSql;
using gamestate::Store;
using http::Verdict;

class StartUp : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    ASSERT_EQ(Finish(RegisterOwner("Hazel")), 0);
    ASSERT_EQ(Finish(InstallMasterFile(MasterFile::kData)), 0);
  }

  // Alternates frames with waits for the workers, so that what a worker thread finishes is there
  // for the next frame. The bound of 100 frames keeps a task that does not end from looping for
  // good.
  static int Finish(Task<int> task) {
    for (int frame = 0; frame < 100 && !task.IsDone(); ++frame) {
      RunFrame();
      WaitForWorkers();
    }
    return task.Result();
  }
  // Take empties the record, so this reads the newest request since the last Take and needs at
  // least one to have been sent.
  std::string Sent(const std::string& field) { return requests_.Take().back().Field(field); }
};

TEST_F(StartUp, VersionsCompareAsDecimals) {
  // 1 and 0.99 pass while 1.05 calls for an update. 1.0.0 is no decimal and gives 100, as a
  // negative status does; a status without a version gives 104.
  const std::pair<const char*, int> cases[] = {{"0,1", 0},    {"0,0.99", 0}, {"0,1.05", kUpdateRequired},
                                               {"0", 104},    {"-1,1", 100}, {"0,1.0.0", 100},
                                               {"-9999", 102}};
  for (const auto& [reply, result] : cases) {
    requests_.Next("/update_version_info.php", Verdict::Answer(reply));
    EXPECT_EQ(Finish(CheckVersion()), result) << reply;
  }
}

TEST_F(StartUp, MasterDataIsAskedForByTheAgeOfTheInstalledFile) {
  // This is the request from SetUp, sent before any file was installed.
  EXPECT_EQ(Sent("d"), "0");
  Finish(InstallMasterFile(MasterFile::kData));
  EXPECT_THAT(Sent("d"), testing::MatchesRegex("20[0-9]{10}"));
  // This stored version makes the installed file count as absent, so the next request sends 0
  // again instead of a twelve-digit time.
  Store().SetUserDefaultInt(Common::DATA_DB_VERSION_KEY, 15);
  EXPECT_EQ(Finish(InstallMasterFile(MasterFile::kData)), 0);
  EXPECT_EQ(Sent("d"), "0");

  // The reply is no usable file: the call fails with 100, and the data installed before must stay
  // readable.
  requests_.Next("/dl.php", Verdict::Answer(std::string(32, 'x')));
  EXPECT_EQ(Finish(InstallMasterFile(MasterFile::kData)), 100);
  EXPECT_EQ(Store().GetPigAbout(1).value().lifeSpan, 1);
}

TEST_F(StartUp, NoticesAreReadInGroupsOfSix) {
  // After the leading status, fields 1, 3 and 5 of a group are its number, value and title. Item
  // 12 becomes type 1000 + 12 = 1012. Dropped are the item with two numbers, the notice numbered
  // 0, the unknown kind and the last group, which has too few fields.
  requests_.Next("/info.php", Verdict::Answer("1,7,item-12,3,Enjoy,Gift,,8,item-3-4,1,a,b,,0,info,0,a,b,,9,what,0,a,b,,"
                                              "10,point,500,Thanks,Bonus,,11,info,0,cut off"));
  EXPECT_EQ(Finish(GetInfoData()), 0);
  std::vector<std::string> notices;
  for (const StringMap& notice : Store().GetNoticeDataList()) {
    notices.push_back(notice.at("notice_type") + " " + notice.at("title") + " " + notice.at("value"));
  }
  EXPECT_THAT(notices, testing::UnorderedElementsAre("1012 Gift 3", "101 Bonus 500"));
}

TEST_F(StartUp, OffersAreAskedAboutOnlyWhenThereAreAny) {
  // Clears the set-up's requests, which would otherwise spoil the check for none.
  requests_.Take();
  EXPECT_EQ(Finish(CheckOfferPigs()), 0);
  EXPECT_THAT(requests_.Take(), testing::IsEmpty());

  PigData offered{.bType = 1, .nType = 1, .isAlive = 1, .place = PigPlace::LAND, .isOffer = 1};
  Store().CreatePigData(offered);
  // The record for pig 1 is carried out before the broken one ends the call with 100, so its
  // notice and truck status remain.
  requests_.Next("/getoffer.php", Verdict::Answer("1&1&oops"));
  EXPECT_EQ(Finish(CheckOfferPigs()), 100);
  EXPECT_FALSE(Store().GetNoticeData(6, 1).empty());
  EXPECT_EQ(Store().GetRentalPigStatusForTruckAnimation(1), 1);
}

TEST_F(StartUp, StrayExhibitsAndWaitingPigletsAreDroppedButNeverAPig) {
  for (PigData pig :
       {PigData{.isAlive = 1, .place = PigPlace::WAIT_ARRIVAL}, PigData{.isAlive = 1, .place = PigPlace::WAIT_ARRIVAL},
        PigData{.isAlive = 1, .place = PigPlace::FARM}}) {
    Store().RegWaitPiglet(Store().CreatePigData(pig), 2);
  }
  Store().RegWaitPiglet(8, 2);
  // The game ended after the server took this piglet's purchase and before the device marked it alive.
  PigData cut_short{.isAlive = 0, .place = PigPlace::WAIT_ARRIVAL};
  Store().CreatePigData(cut_short);
  // Pigs 1 and 2 differ only in this exhibit, which costs 2 its waiting entry. Pig 3 stands on the
  // farm and 8 does not exist, so their entries go too, as does exhibit 9.
  RunUserSql("insert into exhibit_auction_list (pigNo) values (2), (9)");
  CheckErrorData();
  EXPECT_EQ(RunUserSql("select pigNo from wait_piglet"), "1");
  EXPECT_EQ(RunUserSql("select pigNo from exhibit_auction_list"), "2");
  EXPECT_EQ(RunUserSql("select count(*) from pig_data"), "4");
}

TEST_F(StartUp, DeletingTheOwnerTakesTheOldSaveAndTheBackupToo) {
  for (const char* name : {"app.db", "app_backup.bin"}) paths::WriteFile(paths::PersistentData() / name, "old");
  EXPECT_EQ(Finish(DeleteOwner()), 0);
  for (const char* name : {"app.db", "app_backup.bin"}) EXPECT_FALSE(paths::FileExists(paths::PersistentData() / name));
  EXPECT_EQ(gamestate::OwnerNo(), 0);
  EXPECT_FALSE(preferences::HasKey(kOwnerNoPreference));
}

TEST(StartUpInput, NamesAndPasswords) {
  const std::pair<const char*, int> names[] = {{"ぶたぶたぶたぶた", 0}, {"         ", 81}, {"　", 82}, {"a、b", 83}};
  for (const auto& [name, error] : names) EXPECT_EQ(OtherDataManager::CheckOwnerName(name), error) << name;

  // Lengths 8 to 16 pass. A lone space gives 86 and not 39, so blankness is judged before length,
  // and no-break spaces count as blank.
  const std::pair<const char*, int> passwords[] = {{"1234567", 39},           {"abc_[]^`", 0},  {"1234567890123456", 0},
                                                   {"12345678901234567", 40}, {"abcd-efg", 41}, {" ", 86},
                                                   {"\u00A0\u00A0", 86}};
  for (const auto& [password, text] : passwords) {
    EXPECT_EQ(Loading_Migration_PopupController::InputProblem(password, true), text) << password;
  }
  for (const char* id : {" ", "\u3000", "\u00A0\u00A0"}) {
    EXPECT_EQ(Loading_Migration_PopupController::InputProblem(id, false), 87) << id;
  }
}

}  // namespace
}  // namespace marl::startup
