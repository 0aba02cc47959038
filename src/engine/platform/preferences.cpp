/*
 * Keeps the preferences as one JSON object in memory, mirrored by a file. Getters copy a value out
 * through Find, and setters and deletions go through Change, which rewrites the whole file. Both
 * hold the same mutex and reach the object through Values, which reloads it whenever the data
 * folder has moved.
 */
#include "engine/platform/preferences.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl::preferences {
namespace {

using Json = nlohmann::ordered_json;

// Guards the two variables below; Values relies on its caller holding it. The path starts empty,
// so the first access loads the file.
std::mutex values_mutex;
paths::Path loaded_file;
Json loaded_values;

// Follows the data folder, so that pointing the game at another one needs no reset here.
Json& Values() {
  const paths::Path file = paths::PersistentData() / "preferences.json";
  if (file == loaded_file) return loaded_values;
  loaded_file = file;
  // A missing file counts as "{}". With exceptions off, a syntax error yields a discarded value,
  // which fails the object test below just as a valid [1] does.
  loaded_values = Json::parse(paths::ReadFile(file).value_or("{}"), nullptr, false);
  if (!loaded_values.is_object()) {
    LogWarning("{} is damaged; starting with no preferences", file.string());
    std::error_code ignored;
    // Moved aside, so that the next save does not overwrite what might still be rescued by hand.
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
    loaded_values = Json::object();
  }
  return loaded_values;
}

Json Find(const std::string& key) {
  const std::lock_guard lock(values_mutex);
  // An absent key comes back as null, which is what HasKey tests for.
  return Values().value(key, Json());
}

template <class Edit>
void Change(Edit edit) {
  const std::lock_guard lock(values_mutex);
  Json& values = Values();
  // The copy shows whether the edit changed anything; if not, the disk is left alone.
  const Json before = values;
  edit(values);
  if (values == before) return;
  try {
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    paths::WriteFile(loaded_file, values.dump(1, ' ', false, Json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    LogWarning("preferences not saved: {}", error.what());
  }
}

void Set(const std::string& key, const Json& value) {
  Change([&](Json& values) { values[key] = value; });
}

}  // namespace

bool HasKey(const std::string& key) { return !Find(key).is_null(); }

int GetInt(const std::string& key, int fallback) {
  const Json value = Find(key);
  // No conversion between number types: a 3 stored by SetInt gives GetFloat its fallback, while
  // SetFloat writes 3.0, which is read back as a float.
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  const Json value = Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json value = Find(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void DeleteKey(const std::string& key) {
  Change([&](Json& values) { values.erase(key); });
}

void DeleteAll() {
  Change([](Json& values) { values.clear(); });
}

}  // namespace marl::preferences
