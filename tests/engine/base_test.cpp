/*
 * Checks the engine's basic helpers on edge values: settings files, number and text handling,
 * dates and rotations. The tests call plain functions and share no state; only the settings test
 * touches the disk. Most pair accepted input with near misses that must be refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

TEST(Settings, AMistakeIsRefusedAsTheFileIsRead) {
  const auto file = TestScratchDir() / "own.ini";
  for (const char* line : {"junk", "unknown = 1", "pig_key_factor = x", "user_db_key = 12ab", "data_host_url = a.b"}) {
    // The temporary stream closes at the end of this statement, so the line is on disk before
    // LoadSettings reads it.
    std::ofstream(file) << line;
    EXPECT_THROW(LoadSettings(file), SettingsError) << line;
  }
  EXPECT_NO_THROW(LoadSettings(ShareDir() / "settings.ini"));
}

TEST(Text, NumbersParseStrictly) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
  // 2147483648 is one more than an int32 can hold.
  for (const char* bad : {"", "1.0", "1 2", "2147483648", "+-1", "0x10", "12a"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(TryParseDouble(bad)) << bad;
}

TEST(Text, NumbersFormatAsTheyRead) {
  EXPECT_EQ(FormatGrouped(-123456), "-123,456");
  // As a double, 1.005 lies just below 1.005, yet it must round up as written. Below, -0.04 rounds
  // to zero and must lose its sign.
  EXPECT_EQ(FormatFixed(1.005, 2), "1.01");
  EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
  EXPECT_EQ(FormatShortest(1e-7), "0.0000001");
  // Only indexes 0 to 3 have arguments, so {9} stays as it is, like the braces that hold no index.
  EXPECT_EQ(FormatText("{1} {0:D3} {0:00} {2:0.0} {2} {3:#,0} {HH:MM} {9}", 7, "Pig", 2.25f, 12480),
            "Pig 007 07 2.3 2.25 12,480 {HH:MM} {9}");
}

TEST(Text, UnicodeAndAddresses) {
  // The pig emoji lies outside the basic plane and counts as two units: 1 + 1 + 2.
  EXPECT_EQ(Utf16Length("a豚🐷"), 4);
  EXPECT_EQ(FoldWidth("！？､Ａ①"), "!?、A①");
  for (const char* blank : {"", " \t\n", "\u00A0\u00A0", "\u3000", "\u2009\u202F\u205F"}) {
    EXPECT_TRUE(IsWhiteSpaceOnly(blank)) << blank;
  }
  for (const char* text : {"a", "\u00A0.", "\u200B", "\u3000豚"}) EXPECT_FALSE(IsWhiteSpaceOnly(text)) << text;
  EXPECT_EQ(UrlDecode(UrlEncode("a b&c+%豚")), "a b&c+%豚");
  EXPECT_TRUE(IsHttpUrl("https://example.org/a?b"));
  for (const char* bad : {"file:///etc", "http://", "http:///x", "http://a b", "-x"}) EXPECT_FALSE(IsHttpUrl(bad));
}

TEST(Clock, DatesRoundTripAndImpossibleOnesAreRefused) {
  // 61 seconds after 23:59:00 is 00:00:01 of the next day, which is February 29 in a leap year.
  EXPECT_EQ(DateTime::Parse("2028/2/28 23:59").AddSeconds(61).ToString(), "2028-02-29 00:00:01");
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  for (const char* bad : {"", "2027-02-29", "2027-01-01 24:00:00", "2027-01", "2027-01-01 10", "2027-01-01 1:1:1:1"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
}

TEST(Math, RotationsFollowTheGamesSpace) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  // Angles come back from 0 up to 360, so -20 reads as 340.
  EXPECT_LT(glm::distance(EulerAngles(Euler(-20, 200, 30)), Vec3(340, 200, 30)), 1e-3f);
  EXPECT_LT(glm::distance(EulerAngles(LookRotation({-1, 0, 0})), Vec3(0, 270, 0)), 1e-3f);
  EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

}  // namespace
}  // namespace marl
