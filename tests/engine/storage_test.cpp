/*
 * Checks the hex, hash and cipher helpers against known results, and file and preference storage
 * in a temporary folder. Storage points the data directory into that folder before a test and
 * resets it afterwards; Restart switches directories to make preferences load from disk again.
 */
#include <gtest/gtest.h>

#include "engine/base/crypto.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"

namespace marl {
namespace {

// The CBC-AES256 example of NIST SP 800-38A.
constexpr char kKey[] = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr char kIv[] = "000102030405060708090A0B0C0D0E0F";

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Exactly one block of 16 bytes, so no padding enters the result.
  const std::string block = *crypto::FromHex("6bc1bee22e409f96e93d7e117393172a");
  EXPECT_EQ(crypto::ToHex(*crypto::Aes256Encrypt(block, kKey, kIv)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

TEST(Crypto, PadsWithZerosAndRefusesMalformedInput) {
  const std::string text(20, 'p');
  const std::string sealed = *crypto::Aes256Encrypt(text, kKey, kIv);
  // 20 bytes are padded to 32, and decryption leaves the 12 zeros in place, so callers must know
  // the real length.
  EXPECT_EQ(crypto::Aes256Decrypt(sealed, kKey, kIv), text + std::string(12, '\0'));
  EXPECT_FALSE(crypto::Aes256Decrypt(sealed.substr(1), kKey, kIv));
  // Skipping two hex digits leaves a key of 31 bytes instead of 32.
  EXPECT_FALSE(crypto::Aes256Decrypt(sealed, kKey + 2, kIv));
  for (const char* hex : {"abc", "0g", "-1", " 1"}) EXPECT_FALSE(crypto::FromHex(hex)) << hex;
}

class Storage : public testing::Test {
 protected:
  void SetUp() override { paths::SetDataDir(dir_.path() / "save"); }
  void TearDown() override { paths::SetDataDir({}); }

  void Restart() {
    paths::SetDataDir(dir_.path() / "other");
    // Shows that values held in memory do not follow into another directory.
    EXPECT_FALSE(preferences::HasKey("owner"));
    SetUp();
  }

  paths::TemporaryDir dir_;
};

TEST_F(Storage, TheSaveFolderIsPrivate) {
  EXPECT_EQ(std::filesystem::status(paths::PersistentData()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
  const paths::Path taken = paths::PersistentData() / "taken";
  // Creates "taken" as a folder, so writing a file of that name must fail.
  paths::WriteFile(taken / "inner", std::string("a\0b", 3));
  EXPECT_THROW(paths::WriteFile(taken, "x"), std::system_error);
  EXPECT_THROW(paths::CopyFile(taken / "missing", taken / "inner"), std::system_error);
  EXPECT_EQ(paths::ReadFile(taken / "inner"), std::string("a\0b", 3));
  // A single entry proves that no partial file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(paths::PersistentData()), {}), 1);
}

TEST_F(Storage, PreferencesSurviveARestartAndADamagedFile) {
  preferences::SetInt("owner", 7);
  preferences::SetFloat("zoom", 2);
  preferences::SetString("name", "ぶた\n");
  Restart();
  EXPECT_EQ(preferences::GetInt("owner"), 7);
  EXPECT_EQ(preferences::GetFloat("zoom"), 2);
  EXPECT_EQ(preferences::GetString("name"), "ぶた\n");
  // A key that holds a string counts as absent for GetInt, which returns the fallback.
  EXPECT_EQ(preferences::GetInt("name", -1), -1);

  // JSON cut off before its closing brace loads as empty preferences, without an exception.
  paths::WriteFile(paths::PersistentData() / "preferences.json", "{\"owner\": 7");
  Restart();
  EXPECT_FALSE(preferences::HasKey("owner"));
}

}  // namespace
}  // namespace marl
