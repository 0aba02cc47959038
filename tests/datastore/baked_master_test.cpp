// The master data that the bake makes, installed and read as the game does it.
#include "tests/datastore/store_fixture.h"

namespace marl {
namespace {

using BakedMaster = StoreTest;

std::string Download(const std::string& file) {
  return paths::ReadFile(paths::Packaged() / "../server/master/en" / file).value();
}

TEST_F(BakedMaster, InstallsAndEveryKindItemAndEventIsReadable) {
  ASSERT_EQ(util().CreateDataDB(Download("data.db")), 0);
  ASSERT_EQ(util().InsertToDataDB(Download("quest.db")), 0);
  ASSERT_EQ(util().InsertToDataDB(Download("event.db")), 0);

  // These reads leave out a row that they cannot convert.
  EXPECT_EQ(std::to_string(util().GetAllPigAboutTerm().size()), RunMasterSql("SELECT count(*) FROM pig_about"));
  size_t items = 0;
  for (int type = 1; type <= 8; ++type) {
    items += util().GetItemList(type, true).size() + util().GetItemList(type, false).size();
  }
  EXPECT_EQ(std::to_string(items), RunMasterSql("SELECT count(*) FROM item_about"));
  EXPECT_EQ(util().GetCurrentEventAbout(kUtcNow).value().event_no, 203002);
}

}  // namespace
}  // namespace marl
