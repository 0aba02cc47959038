/*
 * Checks how settings are read from JSON, written back and applied when fetched. The first test
 * works on text alone. The others queue an answer on the test network, run one of the fetches to
 * its end and look at the shared settings records, which carry over from one fetch to the next
 * within a test.
 */
#include "content/loaders/item_manager.h"
#include "content/settings/settings_files.h"
#include "tests/content/content_fixture.h"

namespace marl {
namespace {

TEST(SettingsJson, MapsKeepTheirOrderAndTheLastOfARepeatedKey) {
  // The key "b" comes twice, with 1 and then 3: it keeps its first place but takes the last value,
  // giving b=3, a=2. Three keys with two values make the whole map empty. The unknown field is
  // dropped, and absent maps are written out empty.
  const auto record = ReadSettingsJson<ClassSpecialPigData>(R"({"Unknown": 1, "Version": "7",
      "SpecialPigGrowingData": {"m_values": ["1", "2", "3"], "m_keys": ["b", "a", "b"]},
      "SpecialPigiconData": {"m_keys": ["a", "b", "c"], "m_values": ["1", "2"]}})");
  const std::string canonical = R"({"Version":"7","SpecialPigiconData":{"m_keys":[],"m_values":[]},)"
                                R"("SpecialPigGrowingData":{"m_keys":["b","a"],"m_values":["3","2"]},)"
                                R"("SpecialPigGrowingControlData":{"m_keys":[],"m_values":[]},)"
                                R"("PigSleepParticlePosControlData":{"m_keys":[],"m_values":[]}})";
  EXPECT_EQ(WriteSettingsJson(record), canonical);
  EXPECT_EQ(WriteSettingsJson(ReadSettingsJson<ClassSpecialPigData>(canonical)), canonical);
  // Empty text, an array in place of the record, and a number where the version text belongs must
  // each throw.
  for (const char* malformed : {"", "[]", R"({"Version": 7})"}) {
    EXPECT_ANY_THROW(ReadSettingsJson<ClassSpecialPigData>(malformed)) << malformed;
  }
}

class SettingsFilesTest : public ContentTest {
 protected:
  bool Serve(const std::string& file, const std::string& body, Task<bool> (SettingsFiles::*fetch)()) {
    // The answer has to be queued before the fetch starts. The result is the fetch's own success
    // value.
    net_.Next("/ab/v17/" + file, Verdict::Answer(body));
    return Await((SettingsFiles::Instance().*fetch)());
  }
};

TEST_F(SettingsFilesTest, OnlyAnotherVersionReplacesAVersionedFile) {
  const auto serve = [&](const std::string& version) {
    Serve(settings_file::kSpecialPigs,
          R"({"SpecialPigiconData": {"m_keys": ["x"], "m_values": ["y"]}, "Version": ")" + version + "\"}",
          &SettingsFiles::CheckSpecialPigData);
    // The served file is the source of the key "x", so its presence shows that the record was
    // replaced.
    return ModelSettings().CallClassSpecialPigData.SpecialPigiconData.contains("x");
  };
  // The unchanged version has to come first: once "next" is applied, "x" is in the record and
  // would hide a wrong replacement.
  EXPECT_FALSE(serve(ModelSettings().CallClassSpecialPigData.Version));
  EXPECT_TRUE(serve("next"));
}

TEST_F(SettingsFilesTest, MalformedFilesAreAppliedNoFurtherAndShowNothing) {
  EXPECT_FALSE(Serve(settings_file::kCleaners, "{oops", &SettingsFiles::CheckFunbaData));
  // The entry for 7 was there before the broken file came and must survive it.
  EXPECT_TRUE(ModelSettings().CallClearPigControl.contains(7));
  // The player's adornments are listed again all the same.
  Give(1001, true);
  Rovo_ItemManager::Instance().ReSetting();
  Serve(settings_file::kAdornments, "{oops", &SettingsFiles::CheckAdornmantData);
  EXPECT_THAT(Rovo_ItemManager::Instance().SwitchedOn(adornment_type::kFence), ElementsAre(1001));

  const auto& choice = DataAssets::Instance().LandscapeData;
  // Fields are applied from left to right until one is absent or unreadable. "1, 3" sets both; "5"
  // changes the first and leaves 3; "x,2" stops at once, so its 2 is not used and 5 and 3 remain.
  for (const auto& [text, states, id] : {std::tuple{"1, 3\n", 1, 3}, {"5", 5, 3}, {"x,2", 5, 3}}) {
    Serve(settings_file::kLandscape, text, &SettingsFiles::CheckLandscapeData);
    EXPECT_EQ(std::pair(choice.StatesID, choice.LandscapeID), std::pair(states, id)) << text;
  }
  EXPECT_EQ(screens_.Take(), "");
}

TEST_F(SettingsFilesTest, OneFailedFileShowsOneErrorAndAdornmentsAreListedOnceHoweverOftenFetched) {
  StartServer();
  Give(1001, true);
  // Unlike 1001, this item is given without being switched on, so the truck list must stay empty.
  Give(1101);
  Await(WhenAll(SettingsFiles::Instance().FetchAll()));
  // The first round succeeds throughout; in the second, one file answers 404. That must give one
  // error screen however many files are fetched together.
  net_.Next("/ab/v17/FunbaData.json", Verdict::Answer("", 404));
  Await(WhenAll(SettingsFiles::Instance().FetchAll()));
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "error 100; LoadingScene");

  Rovo_ItemManager& items = Rovo_ItemManager::Instance();
  EXPECT_THAT(items.SwitchedOn(adornment_type::kFence), ElementsAre(1001));
  EXPECT_THAT(items.SwitchedOn(adornment_type::kTruck), IsEmpty());
  // Two fetches must not list 1001 twice. If they did, switching it off once could leave a copy
  // behind and the saved list would not be empty.
  items.UpdateAdornmentItem(adornment_type::kFence, 1001, false);
  EXPECT_TRUE(AdornmentSettings().SaveItemNo.empty());
}

}  // namespace
}  // namespace marl
