/*
 * Keeps the player's settings as key and value texts in user_default, and derives the identifiers
 * of device and owner. Numbers are stored as text through the same path, and the key "point" also
 * updates the points on display. The device ID lives in a file outside the database.
 */
#include <charconv>

#include "datastore/row_readers.h"
#include "datastore/upcalls.h"
#include "datastore/util.h"
#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

using namespace datastore;

// Unsigned, so that the subtraction wraps and every owner number has an ID.
constexpr uint32_t kOwnerIdBase = 1'000'000'000;

}  // namespace

std::string Util::GetUserDefault(std::string_view key) {
  return LastText(SelectFromUserDB("SELECT keyvalue FROM user_default WHERE keyname = ?", {key}), "keyvalue");
}

int Util::GetUserDefaultInt(std::string_view key) { return ConvertInt(GetUserDefault(key)); }

void Util::SetUserDefault(std::string_view key, std::string_view value) {
  IgnoreErrors([&] {
    Upsert({"SELECT no FROM user_default WHERE keyname = ?", {key}},
           {"UPDATE user_default SET keyvalue=? WHERE keyname=?", {value, key}},
           {"INSERT INTO user_default(keyname, keyvalue) VALUES(?,?)", {key, value}});
  });
}

void Util::SetUserDefaultInt(std::string_view key, int value) {
  SetUserDefault(key, std::to_string(value));
  if (key != "point") return;
  // During a transaction the display is not touched; the value waits in points_to_show, where a
  // later one replaces it.
  if (transaction_) {
    transaction_->points_to_show = value;
  } else {
    IgnoreErrors([&] { upcalls().SetPointUI(value); });
  }
}

void Util::DeleteUserDefault() { ResetTable("user_default"); }

void Util::SetLastLogin() { SetUserDefault("lastLogin", UtcNowText()); }

std::string Util::GetLastLogin() { return GetUserDefault("lastLogin"); }

std::string Util::GetUUID() {
  // A file of its own: the device stays the same when the save and the preferences are deleted.
  const Path file = paths::PersistentData() / "device_id";
  std::string uuid(Trim(paths::ReadFile(file).value_or("")));
  if (uuid.empty()) {
    uuid = crypto::RandomUuid();
    paths::WriteFile(file, uuid);
  }
  return uuid;
}

std::string Util::CreateSha256(std::string_view key) { return crypto::Sha256Hex(key); }

std::string Util::GetOwnerID() { return GetOwnerID(GetUserDefaultInt("ownerNo")); }

// Owner 1 gives 999999999, which is "3b9ac9ff" in hexadecimal; GetOwnerNo subtracts again and
// returns 1.
std::string Util::GetOwnerID(int owner_no) { return fmt::format("{:x}", kOwnerIdBase - owner_no); }

int Util::GetOwnerNo(std::string_view owner_id) {
  uint32_t value = 0;
  const char* end = owner_id.data() + owner_id.size();
  const auto parsed = std::from_chars(owner_id.data(), end, value, 16);
  // The whole text must be hexadecimal and fit 32 bits. Empty text, a prefix such as "0x" or
  // trailing characters give 0.
  return parsed.ec == std::errc() && parsed.ptr == end ? static_cast<int>(kOwnerIdBase - value) : 0;
}

}  // namespace marl
