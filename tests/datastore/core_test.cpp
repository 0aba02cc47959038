/*
 * Drives the store through util() in a scratch folder and checks what it left behind by other
 * means: raw SQL from RunUserSql and RunMasterSql, the bytes of the file, or the calls made to the
 * game. The store opens at first use, so a test that needs an earlier state plants its files
 * before that. A failure shows as an exception or as a default value, depending on the method.
 * TakeCalls returns the popups and empties the list, so a later check sees just what came since.
 */
#include <thread>

#include "datastore/common.h"
#include "store_fixture.h"

namespace marl {
namespace {

using Core = StoreTest;

constexpr char kCountTables[] = "SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'";

TEST_F(Core, AFreshFolderGetsTheSchemaAndASecondStartChangesNothing) {
  EXPECT_EQ(RunUserSql(kCountTables), "46");
  // The indexes that SQLite makes itself for unique columns have no sql text, so this counts those
  // that a CREATE INDEX made.
  EXPECT_EQ(RunUserSql("SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "4");
  const auto before = paths::ReadFile(util().USER_DB_PATH);
  util().Initialize();
  EXPECT_EQ(paths::ReadFile(util().USER_DB_PATH), before);
}

TEST_F(Core, AnEarlierSaveGainsColumnsAndLosesRetiredTables) {
  RunSql(paths::PersistentData() / Common::DBNAME,
         "CREATE TABLE event_bingo(a); CREATE TABLE bonus_quest_info(no INTEGER PRIMARY KEY, quest_no, date, status);"
         "INSERT INTO bonus_quest_info VALUES(1, 5, NULL, 3)");
  // The retired event_bingo would make this 47. The old bonus_quest_info has to be widened in
  // place, for the status 3 in its row must still read as GET.
  EXPECT_EQ(RunUserSql(kCountTables), "46");
  EXPECT_EQ(util().GetBonusQuestInfo(5).status, BonusQuestStatus::GET);
}

TEST_F(Core, ACopiedSaveFolderUsesItsOwnFiles) {
  util().SetUserDefault("ownerName", "original");
  std::filesystem::copy(paths::PersistentData(), TestScratchDir() / "copy", std::filesystem::copy_options::recursive);
  util().SetUserDefault("ownerName", "played on");
  datastore::UseDataDir(TestScratchDir() / "copy");
  EXPECT_EQ(util().GetUserDefault("ownerName"), "original");
}

TEST_F(Core, MasterDataWaitingInTheCacheIsMovedIntoPlace) {
  RunSql(paths::Cache() / "data.db", "CREATE TABLE t(a); INSERT INTO t VALUES(3)");
  EXPECT_EQ(RunMasterSql("SELECT a FROM t"), "3");
  EXPECT_FALSE(paths::FileExists(paths::Cache() / "data.db"));
}

TEST_F(Core, ValuesBindAndComeBackByStorageClass) {
  const DataRow row =
      util().SelectFromUserDB("SELECT ? a, ? b, ? c, ? d, '?' e, ? unbound, 4294967301 wide, 2.5 real, x'6162' blob",
                              {"ぶた? it's", 0.0, 0.1f, true})[0];
  // Floating numbers are bound as text and bools as integers, and a question mark inside a text is
  // no placeholder. Four values for five placeholders leave the last one NULL. An integer keeps
  // its low 32 bits on the way back: 4294967301 is 2^32 + 5, so it reads as 5.
  EXPECT_THAT(row.Values(), ElementsAre("ぶた? it's", "0", "0.1", 1, "?", SqlValue(), 5, 2.5,
                                        SqlValue::Blob{std::byte('a'), std::byte('b')}));
  EXPECT_EQ(row.Int("b"), 0);
  EXPECT_THROW(row.Int("a"), CellError);
  EXPECT_THROW(row.Int("unknown"), CellError);
  EXPECT_TRUE(row["unknown"].IsNull());

  // Too few values are allowed, too many are not: one of these two marks is a quoted text.
  EXPECT_THROW(util().SelectFromUserDB("SELECT ?, '?'", {1, 2}), std::invalid_argument);
  // A NULL key would match no row, and the delete would look like a success.
  EXPECT_THROW(util().ExecSQL("DELETE FROM pig_data WHERE no = ?", {SqlValue()}), std::invalid_argument);
}

TEST_F(Core, AFailedReadGivesNothingAndItsPopupInALaterFrame) {
  EXPECT_THAT(util().SelectFromUserDB("SELECT * FROM nowhere"), IsEmpty());
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_THAT(TakeCalls(), ElementsAre("db error: query[SELECT * FROM nowhere] has error.  no such table: nowhere"));

  // Cells are looked up by column name, so two columns with one name make the read fail.
  EXPECT_THAT(util().SelectFromUserDB("SELECT 1 a, 2 a"), IsEmpty());
  EXPECT_FALSE(util().GetPigAbout(1));
  EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("db error"), "master error"));

  std::thread([] { util().GetPigAbout(1); }).join();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Core, ALostOrDamagedSaveIsReportedAndNotWrittenOver) {
  paths::RemoveFile(util().USER_DB_PATH);
  util().SetLastLogin();
  EXPECT_THROW(util().DeletePigData(1), SqliteException);
  // SQLite creates a missing file on opening by default; here that would put an empty save in
  // place of the lost one.
  EXPECT_FALSE(paths::FileExists(util().USER_DB_PATH));
  EXPECT_THAT(TakeCalls(), ElementsAre("db error: no app db"));

  const std::string junk(5000, 'x');
  paths::WriteFile(util().USER_DB_PATH, junk);
  util().Initialize();
  EXPECT_EQ(util().GetUserDefaultInt("rank"), 0);
  EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("not a database")));
  EXPECT_EQ(paths::ReadFile(util().USER_DB_PATH), junk);
}

TEST_F(Core, NothingIsInsertedAfterAFailedExistenceCheck) {
  // Without the key column the check fails, while the insert would succeed.
  RunUserSql(
      "DROP TABLE deco3d_data; CREATE TABLE deco3d_data(date, item_no, pos_x, pos_y, pos_z);"
      "DROP TABLE user_default; CREATE TABLE user_default(keyname, keyvalue);"
      "DROP TABLE wait_piglet; CREATE TABLE wait_piglet(pigNo, inplace)");
  EXPECT_THROW(util().SetDecoData(1000, {}), SqliteException);
  EXPECT_THROW(util().RegWaitPiglet(1, 1), SqliteException);
  // Unlike the two calls above, this one reports the failure without throwing.
  util().SetUserDefault("rank", "2");
  EXPECT_EQ(RunUserSql("SELECT 1 FROM deco3d_data UNION SELECT 1 FROM user_default UNION SELECT 1 FROM wait_piglet"),
            "");
  EXPECT_EQ(TakeCalls().size(), 3);
}

TEST_F(Core, ATransactionStoresEverythingOrNothing) {
  util().SetBleedingComplete(1);
  util().Transaction([] {
    util().SetUserDefaultInt("point", 100);
    EXPECT_EQ(util().GetUserDefaultInt("point"), 100);
    util().SetBleedingComplete(1);  // a repeat, which is no failure
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("points 100"));

  Refuse("INSERT", "item_data");
  // A thrown error, a refused write, and an inner transaction whose error is swallowed. The last
  // still dooms the outer one, which must throw and take the points back from 40 to 100.
  const Action failures[] = {
      [] { throw std::runtime_error("stop"); },
      [] { util().SetUserItemNum(3, 1); },
      [] { IgnoreErrors([] { util().Transaction([] { throw std::runtime_error("stop"); }); }); },
  };
  for (const Action& fail : failures) {
    EXPECT_ANY_THROW(util().Transaction([&] {
      util().SetUserDefaultInt("point", 40);
      fail();
    }));
    EXPECT_EQ(util().GetUserDefaultInt("point"), 100);
  }
}

TEST_F(Core, SettingsReadStrictlyAndKeepRepeatedKeysInStep) {
  // Spaces around a number are forgiven. 2147483648 is one above INT_MAX and reads as 0 rather
  // than wrapping round.
  for (const auto& [text, number] : {std::pair{" -12 ", -12}, {"pig", 0}, {"1.5", 0}, {"2147483648", 0}}) {
    util().SetUserDefault("key", text);
    EXPECT_EQ(util().GetUserDefaultInt("key"), number) << text;
  }
  // A read takes the later of two rows with the same key, and a write changes both, so that they
  // cannot disagree.
  RunUserSql("INSERT INTO user_default(keyname, keyvalue) VALUES('key', '2')");
  EXPECT_EQ(util().GetUserDefault("key"), "2");
  util().SetUserDefaultInt("key", 3);
  EXPECT_EQ(RunUserSql("SELECT keyvalue FROM user_default"), "3\n3");
  util().DeleteUserDefault();
  EXPECT_EQ(util().GetUserDefault("key"), "");
}

TEST_F(Core, OwnerIdentity) {
  EXPECT_EQ(util().GetOwnerID(), "3b9aca00");
  // The id is 1000000000 minus the number, in hex: 1000000000 - 123456 = 999876544, which is
  // 3b98e7c0.
  EXPECT_EQ(Util::GetOwnerID(123456), "3b98e7c0");
  for (const int no : {1, -5, 1'000'000'001, INT_MAX, INT_MIN}) EXPECT_EQ(Util::GetOwnerNo(Util::GetOwnerID(no)), no);
  for (const char* id : {"", "3b98e7cg", "-1", "13b98e7c0"}) EXPECT_EQ(Util::GetOwnerNo(id), 0) << id;

  const std::string uuid = Util::GetUUID();
  EXPECT_EQ(Util::GetUUID(), uuid);
  datastore::UseDataDir(TestScratchDir() / "other device");
  EXPECT_NE(Util::GetUUID(), uuid);
}

TEST_F(Core, TimeHelpersAndNameCheck) {
  EXPECT_EQ(Util::PastGmtTimeCheck(Util::BeforeGmDateStr(-3600)), 3600);
  EXPECT_EQ(Util::PastGmtTimeCheck(""), -1);
  EXPECT_EQ(Util::PastTimeCheck2Days(kUtcNow, kLocalNow), 9 * 3600);
  EXPECT_ANY_THROW(Util::PastTimeCheck2Days("", kUtcNow));
  for (const char* name : {"a%", "Ｂ！", "ぶ､た", "it’s"}) EXPECT_TRUE(Common::ContainsSpecialCharacter(name)) << name;
  EXPECT_FALSE(Common::ContainsSpecialCharacter("Mr. ぶた-2"));
}

}  // namespace
}  // namespace marl
