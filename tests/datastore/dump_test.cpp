/*
 * Exercises the two ways in which whole databases enter and leave the store. A save travels as a
 * text dump with one statement to a line, written and read back by ExportSQLDumpFile and
 * ImportSQLDumpFile, whose last argument tells whether the database file is keyed. Master data
 * arrives as the bytes of a database, which CreateDataDB puts in place of the current one and
 * InsertToDataDB merges into it. The conversion of an old keyed save builds on the dump, so it
 * inherits the limits of that format. Most failure tests compare the target with its earlier
 * state.
 */
#include "datastore/common.h"
#include "store_fixture.h"

namespace marl {
namespace {

using paths::Path;

class Dump : public StoreTest {
 protected:
  static Path File(const std::string& name) { return TestScratchDir() / name; }

  // The bytes of a database, as a download brings them.
  static std::string Download(const std::string& statements) {
    // RunSql adds to a file that exists, so the tables of the last download would get into this
    // one.
    paths::RemoveFile(File("download.db"));
    RunSql(File("download.db"), statements);
    return paths::ReadFile(File("download.db")).value();
  }

  static std::vector<std::string> FilesIn(const Path& dir) {
    std::vector<std::string> names;
    // The order of a directory listing is unspecified, so callers compare a single name or test
    // the names one by one.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
  }

  // Builds the old save as a plain file, dumps it, and imports the dump with a key under the old
  // name, which replaces an earlier old save. A failed assertion in here ends this helper but not
  // the test that called it.
  static void MakeOldSave(
      const std::string& statements,
      const std::string& settings = "user_default (no INTEGER PRIMARY KEY,keyname TEXT, keyvalue TEXT)") {
    paths::RemoveFile(File("old.db"));
    RunSql(File("old.db"), "CREATE TABLE " + settings + ";" + statements);
    ASSERT_TRUE(Util::ExportSQLDumpFile(File("old.db"), File("old.sql"), false));
    ASSERT_TRUE(Util::ImportSQLDumpFile(paths::PersistentData() / Common::OLD_DBNAME, File("old.sql"), true));
  }
};

TEST_F(Dump, HasTheAgreedFormat) {
  RunSql(File("a.db"),
         "CREATE TABLE t (no INTEGER PRIMARY KEY AUTOINCREMENT, s TEXT unique, r REAL); CREATE TABLE empty (a);"
         "CREATE INDEX i ON t(r); INSERT INTO t VALUES(1, 'it''s\r\na\rb\nc', 0.1), (5000000000, NULL, NULL)");
  ASSERT_TRUE(Util::ExportSQLDumpFile(File("a.db"), File("a.sql"), false));
  // The tables are created first and then emptied and filled one after another, and the index is
  // left out. Values are quoted texts, so 5000000000 keeps its digits, while NULL stays bare. Line
  // breaks become slashes to keep a row on one line: \r\n counts as one break, so
  // "it's\r\na\rb\nc" turns into it''s/a/b/c.
  EXPECT_EQ(paths::ReadFile(File("a.sql")),
            "\xEF\xBB\xBF"
            "PRAGMA foreign_keys=OFF;\n"
            "CREATE TABLE t (no INTEGER PRIMARY KEY AUTOINCREMENT, s TEXT unique, r REAL);\n"
            "CREATE TABLE empty (a);\n"
            "DELETE FROM t;\n"
            "INSERT INTO t VALUES('1','it''s/a/b/c','0.1');\n"
            "INSERT INTO t VALUES('5000000000',NULL,NULL);\n"
            "DELETE FROM empty;\n");
}

TEST_F(Dump, ASaveRoundTripsThroughAesAndAKeyedFile) {
  util().SetUserDefaultInt("ownerNo", 77);
  util().SetUserDefault("ownerName", "O'Truffle; --ぶた");
  util().RegBleedingHistory(1, 2, 3.5, 4, 77, "me", 9);
  const auto history = util().GetBleedingHistory(1);
  ASSERT_TRUE(Util::ExportSQLDumpFile(util().USER_DB_PATH, File("save.sql"), false));
  const std::string dump = paths::ReadFile(File("save.sql")).value();

  const auto sealed = Util::Aes256Encode(dump, Common::CRYPT_KEY(), Common::CRYPT_IV());
  const auto padded = Util::Aes256Decode(sealed.value(), Common::CRYPT_KEY(), Common::CRYPT_IV());
  // Decoding leaves the cipher's padding at the end of the text, and the import below has to put
  // up with it.
  ASSERT_GT(padded.value().size(), dump.size());
  paths::WriteFile(File("restored.sql"), *padded);
  ASSERT_TRUE(Util::ImportSQLDumpFile(File("keyed.db"), File("restored.sql"), true));
  EXPECT_THAT(paths::ReadFile(File("keyed.db")).value(), testing::Not(HasSubstr("Truffle")));
  EXPECT_FALSE(Util::ExportSQLDumpFile(File("keyed.db"), File("again.sql"), false));
  ASSERT_TRUE(Util::ExportSQLDumpFile(File("keyed.db"), File("again.sql"), true));
  EXPECT_EQ(paths::ReadFile(File("again.sql")), dump);

  ASSERT_TRUE(Util::ImportSQLDumpFile(File("plain.db"), File("again.sql"), false));
  EXPECT_EQ(Util::GetChangedTableList(File("plain.db"), false).size(), 46);
  EXPECT_TRUE(Util::CheckImportFileOwnerNo(File("plain.db"), 77));
  EXPECT_FALSE(Util::CheckImportFileOwnerNo(File("plain.db"), 78));
  Util::ReplaceDatabase(File("plain.db"), util().USER_DB_PATH);
  EXPECT_EQ(util().GetBleedingHistory(1), history);  // father_kind is text by now
}

TEST_F(Dump, ImportRunsOnlyWhatADumpContains) {
  // The line under test stands between statements that are accepted, so it alone decides the
  // result.
  const auto import = [](const std::string& line) {
    paths::WriteFile(File("in.sql"),
                     "PRAGMA foreign_keys=OFF;\nCREATE TABLE t (a TEXT);\n" + line + "\nDELETE FROM t;\n");
    return Util::ImportSQLDumpFile(File("out.db"), File("in.sql"), false);
  };
  // Words and semicolons inside a quoted text are data. This also leaves a table t in out.db,
  // which the refused imports below must not let stand.
  ASSERT_TRUE(import("INSERT INTO t VALUES('ATTACH; DROP');"));
  const std::string lines[] = {
      "ATTACH '" + File("planted.db").string() + "' AS x;",
      "COMMIT;",
      "VACUUM;",
      "PRAGMA writable_schema=ON;",
      "DROP TABLE t;",
      "CREATE TRIGGER g AFTER INSERT ON t BEGIN DELETE FROM t; END;",
      "CREATE VIRTUAL TABLE v USING fts3(a);",
      "CREATE TABLE temp.u (a);",
      "CREATE TABLE \"u; --\" (a);",
      "CREATE TABLE u AS SELECT 1;",
      "INSERT INTO t VALUES(zeroblob(100));",
      "INSERT INTO t WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n FROM r LIMIT 9) SELECT n FROM r;",
      "INSERT INTO sqlite_master VALUES('table','v','v','0','CREATE TABLE v(a)');",
      "INSERT INTO t VALUES('1'); DROP TABLE t;",
      "INSERT INTO t VALUES('cut sho",
  };
  for (const std::string& line : lines) {
    EXPECT_FALSE(import(line)) << line;
    // A refused dump leaves no table at all, neither those made before the bad line nor those of
    // the previous import.
    EXPECT_EQ(RunSql(File("out.db"), "SELECT name FROM sqlite_master"), "") << line;
  }
  EXPECT_FALSE(paths::FileExists(File("planted.db")));
}

TEST_F(Dump, ASaveIsReadableWhenItsTablesHaveTheGameColumns) {
  EXPECT_TRUE(Util::HasGameColumns(util().USER_DB_PATH));
  EXPECT_FALSE(Util::HasGameColumns(File("missing.db")));
  // Tables that are absent and tables or columns that the game does not know are no obstacle. A
  // known table that lacks a column is, even beside a good one: the third case fails because
  // wait_piglet has no inplace.
  const struct {
    const char* statements;
    bool readable;
  } cases[] = {
      {"CREATE TABLE user_default (no INTEGER PRIMARY KEY, keyname TEXT, keyvalue TEXT, extra)", true},
      {"CREATE TABLE user_default (keyname TEXT, keyvalue TEXT)", false},
      {"CREATE TABLE user_default (no, keyname, keyvalue); CREATE TABLE wait_piglet (no, date, pigNo)", false},
      {"CREATE TABLE bleeding_history (no, date, mother_kind, father_kind, mother_weight, father_weight, "
       "father_owner_no, father_owner_name)",
       true},
      {"CREATE TABLE someone_elses (a)", true},
  };
  for (const auto& c : cases) {
    paths::RemoveFile(File("candidate.db"));
    RunSql(File("candidate.db"), c.statements);
    EXPECT_EQ(Util::HasGameColumns(File("candidate.db")), c.readable) << c.statements;
  }
  // The last save comes from an earlier game: it gets what came later.
  Util::ApplySchema(File("candidate.db"));
  // The join fails if either table is missing, so the 0 shows that pig_data was added and
  // someone_elses was kept.
  EXPECT_EQ(RunSql(File("candidate.db"), "SELECT count(*) FROM pig_data, someone_elses"), "0");
  EXPECT_TRUE(Util::HasGameColumns(File("candidate.db")));
}

TEST_F(Dump, NothingIsNotADump) {
  // A missing dump has to be noticed before the target is touched.
  paths::WriteFile(File("out.db"), "kept");
  EXPECT_FALSE(Util::ImportSQLDumpFile(File("out.db"), File("missing.sql"), false));
  EXPECT_EQ(paths::ReadFile(File("out.db")), "kept");
  for (const char* text : {"", "PRAGMA foreign_keys=OFF;\n", "<html>Not found</html>"}) {
    paths::WriteFile(File("in.sql"), text);
    EXPECT_FALSE(Util::ImportSQLDumpFile(File("out.db"), File("in.sql"), false)) << text;
  }
  EXPECT_FALSE(Util::ExportSQLDumpFile(File("missing.db"), File("out.sql"), false));
}

TEST_F(Dump, MasterDataIsReplacedWholeAndMergedByTable) {
  RunMasterSql("CREATE TABLE stale(n INTEGER)");
  EXPECT_EQ(util().CreateDataDB(Download("CREATE TABLE a(n INTEGER); INSERT INTO a VALUES(1);"
                                         "CREATE TABLE c(n INTEGER); INSERT INTO c VALUES(3)")),
            0);
  EXPECT_EQ(util().InsertToDataDB(Download("CREATE TABLE a(n INTEGER, m TEXT); INSERT INTO a VALUES(10, 'new');"
                                           "CREATE TABLE b(n INTEGER); INSERT INTO b VALUES(20)")),
            0);
  // A join of one-row tables gives one line, and a leftover row would add another. Table a was
  // replaced together with its columns, b was added, and c, which the second download lacks, was
  // kept.
  EXPECT_EQ(RunMasterSql("SELECT * FROM a, b, c"), "10|new|20|3");
  EXPECT_THAT(Util::GetChangedTableList(util().DATA_DB_PATH, false), testing::UnorderedElementsAre("a", "b", "c"));
  EXPECT_THAT(FilesIn(util().APP_DATA_PATH), ElementsAre("data.db"));
}

TEST_F(Dump, ABadDownloadLeavesTheMasterDataAsItWas) {
  RunMasterSql("CREATE TABLE a(n INTEGER); INSERT INTO a VALUES(1)");
  const auto before = paths::ReadFile(util().DATA_DB_PATH);
  const std::string good = Download("CREATE TABLE a(n INTEGER); CREATE TABLE b(n INTEGER); INSERT INTO b VALUES(1)");
  // In turn: nothing, noise, a file cut in half, a sound database without tables, a table name
  // with a semicolon in it, and a definition that spans two lines, which a dump of one statement
  // to a line cannot carry.
  const std::string downloads[] = {
      "",
      std::string(4096, 'x'),
      good.substr(0, good.size() / 2),
      Download("CREATE TABLE gone(n); DROP TABLE gone"),
      Download("CREATE TABLE \"a; DROP TABLE a\"(n INTEGER)"),
      Download("CREATE TABLE a(n INTEGER,\n m INTEGER)"),
      // Fails only at its last row, when the two texts have become the same.
      Download("CREATE TABLE a(s TEXT unique); INSERT INTO a VALUES('x/y'), ('x\ny')"),
  };
  for (const std::string& download : downloads) {
    SCOPED_TRACE(&download - downloads);
    EXPECT_EQ(util().CreateDataDB(download), -1);
    EXPECT_EQ(util().InsertToDataDB(download), -1);
    EXPECT_EQ(paths::ReadFile(util().DATA_DB_PATH), before);
    EXPECT_THAT(FilesIn(util().APP_DATA_PATH), ElementsAre("data.db"));
  }
}

TEST_F(Dump, AnOldEncryptedSaveIsUploadedAndConvertedAtFirstUse) {
  MakeOldSave("INSERT INTO user_default VALUES(1, 'ownerNo', '42'), (2, 'uuid', 'abc'), (3, 'point', '900')");
  paths::WriteFile(paths::PersistentData() / "AppData/data.db", "old master data");
  EXPECT_EQ(util().GetUserDefaultInt("point"), 900);
  // The old save had no pig table. A failed read would give 0 as well, but its popup would then
  // show up in the calls below.
  EXPECT_EQ(util().GetArrivalPigCount(), 0);
  EXPECT_THAT(TakeCalls(), ElementsAre("upload app.db 42 abc true"));
  EXPECT_FALSE(paths::FileExists(util().DATA_DB_PATH));
  EXPECT_TRUE(paths::FileExists(util().USER_OLD_DB_PATH));
  EXPECT_THAT(FilesIn(paths::PersistentData()), testing::Each(testing::Not(HasSubstr("tmp_"))));
}

TEST_F(Dump, AnOldSaveWithoutAnOwnerStopsInitialisation) {
  MakeOldSave("");
  // The call to util() opens the store, which must not start a fresh save while the old one is
  // unconverted.
  EXPECT_FALSE(paths::FileExists(util().USER_DB_PATH));
}

TEST_F(Dump, AFailedConversionKeepsTheExistingSave) {
  util().SetUserDefault("ownerName", "kept");
  MakeOldSave("INSERT INTO user_default VALUES(1, 'ownerNo', '42')");
  {
    // The block closes this connection before the conversion opens the file. The line break in the
    // definition makes the dump fail.
    SqliteDatabase old_save(util().USER_OLD_DB_PATH);
    old_save.Key(Util::CRYPT_PASSWORD());
    old_save.ExecuteNonQuery("CREATE TABLE undumpable(a,\nb)");
  }
  // The current save has no ownerNo, so this value proves that the old file opens with its key and
  // that what fails next is the conversion.
  ASSERT_EQ(util().GetUserDefaultKey("ownerNo"), "42");
  EXPECT_FALSE(util().ConvertUserDBFromCryptToRaw());
  EXPECT_EQ(util().GetUserDefault("ownerName"), "kept");

  // Old saves that convert, but that the game could not read.
  for (const auto& [settings, rest] : std::vector<std::pair<std::string, std::string>>{
           {"user_default (keyname TEXT, keyvalue TEXT)", "INSERT INTO user_default VALUES('ownerNo', '42')"},
           {"user_default (no, keyname, keyvalue)",
            "INSERT INTO user_default VALUES(1, 'ownerNo', '42'); CREATE TABLE wait_piglet (no, date, pigNo)"}}) {
    MakeOldSave(rest, settings);
    ASSERT_EQ(util().GetUserDefaultKey("ownerNo"), "42") << settings;
    EXPECT_FALSE(util().ConvertUserDBFromCryptToRaw()) << settings;
    EXPECT_EQ(util().GetUserDefault("ownerName"), "kept") << settings;
  }

  // One from an earlier game gets what came later, as the title converts it with the store already open.
  MakeOldSave("INSERT INTO user_default VALUES(1, 'ownerNo', '42')");
  EXPECT_TRUE(util().ConvertUserDBFromCryptToRaw());
  EXPECT_EQ(util().GetUserDefaultInt("ownerNo"), 42);
  EXPECT_EQ(RunSql(util().USER_DB_PATH, "SELECT count(*) FROM pig_data, wait_piglet"), "0");
  EXPECT_TRUE(Util::HasGameColumns(util().USER_DB_PATH));
}

}  // namespace
}  // namespace marl
