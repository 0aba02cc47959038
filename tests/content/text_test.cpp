#include <gtest/gtest.h>

#include "content/text/csv_reader.h"
#include "content/text/localization_manager.h"
#include "engine/platform/paths.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

TEST(CsvLine, FieldsFollowTheQuotingRules) {
  using Fields = std::vector<std::string>;
  for (const auto& [line, fields] : {
           std::pair<std::string, Fields>{"", {}},
           {"a,,b\r", {"a", "", "b", ""}},
           {"a\r,b", {"a", "", "", "b"}},
           {"a,", {"a"}},
           {"\"x, \"\"y\"\"\",z", {"x, \"\"y\"\"", "z"}},
           {"\"a\"b,c", {"a", "b", "c"}},
           // Two quotes with nothing between them are text, not an empty field.
           {"\"\",x", {"\"\"", "x"}},
           {"\"\"ab,c", {"\"\"ab", "c"}},
           // A line that ends inside the quotes closes the field at its last doubled quote.
           {"\"ab\"\"", {"ab", "\""}},
           {"\"\"\"", {"\"\"\""}},
       }) {
    EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
  }
}

class TextLookup : public testing::Test {
  void SetUp() override {
    paths::SetShareDir(TestScratchDir());
    paths::SetDataDir(TestScratchDir() / "save");
    for (const char* name : {"common", "error", "farm", "map"}) {
      paths::WriteFile(paths::Packaged() / "csv" / (std::string(name) + ".csv"),
                       "key,jp,en,zh-TW,zh,kr\r\n"
                       "1,豚,Pig,,,돼지\r\n"
                       "2,,\"Oink, \"\"oink\"\"/<b>{0}</b>\\n\",,,\n"
                       "3,,,,,\n3,,Late,,,\n1,猪,Twice,,,\n");
    }
  }
  void TearDown() override {
    Application::Shutdown();
    paths::SetShareDir({});
    paths::SetDataDir({});
  }
};

TEST_F(TextLookup, FallsBackOnlyToTheRight) {
  EXPECT_EQ(Tr("farm", 1), "豚");
  EXPECT_EQ(Tr("farm", 2, 7), "Oink, \"oink\"\n<b>7</b>\n");
  EXPECT_EQ(Tr("farm", 3), "Late");

  ChangeLanguage::Instance->ChangeLanguageFn("kr");
  EXPECT_EQ(Tr("common", 1), "돼지");
  EXPECT_EQ(Tr("common", 2), "[ERROR KEY 2]");
  EXPECT_EQ(TakeLoggedErrors().size(), 1);

  // A missing file gives nothing, and turns the whole service to English.
  EXPECT_EQ(Tr("missing", 1), "");
  EXPECT_EQ(LocalizationManager::Instance().language, "en");
  EXPECT_EQ(TakeLoggedErrors().size(), 1);
  EXPECT_EQ(Tr("error", 1), "Pig");
  // A language that has no column reads the keys themselves.
  ChangeLanguage::Instance->ChangeLanguageFn("fr");
  EXPECT_EQ(Tr("map", 2), "2");
}

TEST_F(TextLookup, ASceneStartsWithTheCommonFilesOnly) {
  LocalizationManager& texts = LocalizationManager::Instance();
  texts.SetFileName("farm");
  Scenes::Register("Empty", [] {});
  Scenes::Load("Empty");
  RunFrame();
  EXPECT_EQ(texts.GetLocalizationText("farm", "1"), "");
  EXPECT_EQ(texts.GetLocalizationText("error", "1"), "豚");
  EXPECT_EQ(texts.GetLocalizationText("error", ""), "[EMPTY]");
}

}  // namespace
}  // namespace marl
