#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/pigs/map_pig_generate.h"

namespace marl {
namespace {

TEST(CropScreen, TimesNeitherWrapNorGoNegative) {
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(3725), "01:02:05");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(-5), "00:00:00");
  EXPECT_EQ(Map_UImanager::ReturnHHMMSS(100 * 3600), "100:00:00");
}

TEST(MapDates, AnUnreadableOneEndsABuildingAndBeginsAPairing) {
  Clock::Set(DateTime(2030, 3, 4, 10));
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("2030-03-04 11:00:00"), 3600);
  EXPECT_EQ(Map_UImanager::PastGmtOverTimeCheck("soon"), -1);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:01"), 9);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("2030-03-04 09:50:00"), 10);
  EXPECT_EQ(MapPigGenerate::CheckPastMinute("lately"), 0);
}

}  // namespace
}  // namespace marl
