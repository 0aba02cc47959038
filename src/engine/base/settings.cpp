/*
 * Holds the settings in one map, filled from the default file on first use and guarded by one
 * mutex. LoadSettings lays another file over it after checking each key and value against what is
 * already there, while SetSetting stores without checks. Readers get copies, so a result outlives
 * the lock.
 */
#include "engine/base/settings.h"

#include <fstream>
#include <map>
#include <mutex>

#include "engine/base/text.h"

namespace marl {
namespace {

using Values = std::map<std::string, std::string>;

// Not recursive: Current expects its caller to hold it, and SettingInt leaves the locking to
// Setting.
std::mutex settings_mutex;

Values ReadValues(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // A directory can be opened as a stream on Linux and would read as an empty file, hence the
  // second test.
  if (!stream || std::filesystem::is_directory(file)) {
    throw SettingsError(fmt::format("cannot read the settings file {}", file.string()));
  }
  Values values;
  std::string text;
  for (int number = 1; std::getline(stream, text); ++number) {
    const std::string_view line = Trim(text);
    if (line.empty() || line[0] == '#') continue;
    // Only the first equals sign splits the line, so "a = b=c" gives a the value "b=c".
    const size_t equals = line.find('=');
    if (equals == line.npos) throw SettingsError(fmt::format("{}:{}: expected key = value", file.string(), number));
    // A key that is repeated in the file keeps its last value.
    values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
  }
  return values;
}

bool IsHex(std::string_view text) { return text.find_first_not_of("0123456789abcdefABCDEF") == text.npos; }

// What a value fails to be, or nothing. A mistyped key or factor would otherwise show only in the middle of play.
std::string UnmetNeed(const std::string& key, const std::string& value, const std::string& default_value) {
  constexpr size_t kShortestCipherKey = 32;
  if (key.ends_with("_factor") || key.ends_with("_weight")) return TryParseInt64(value) ? "" : "a whole number";
  if (key.ends_with("_url")) return value.empty() || IsHttpUrl(value) ? "" : "an http:// or https:// address";
  // A cipher key is recognised by the form of its present value, not by its name: at least 32
  // characters, all hexadecimal. The new value must then match that length exactly, so one of 64
  // digits needs 64.
  const bool is_cipher_key = default_value.size() >= kShortestCipherKey && IsHex(default_value);
  if (is_cipher_key && (value.size() != default_value.size() || !IsHex(value))) {
    return fmt::format("{} hexadecimal digits", default_value.size());
  }
  return "";
}

Values& Current() {
  // If reading throws, the static stays uninitialised and the next call tries again.
  static auto* values = new Values(ReadValues(ShareDir() / "settings.ini"));
  return *values;
}

}  // namespace

std::filesystem::path ShareDir() {
  // Two steps up from the resolved executable: /opt/game/bin/marl leads to /opt/game/share/marl.
  static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/marl";
  return folder;
}

void LoadSettings(const std::filesystem::path& file) {
  std::lock_guard lock(settings_mutex);
  for (const auto& [key, value] : ReadValues(file)) {
    const auto known = Current().find(key);
    if (known == Current().end()) throw SettingsError(fmt::format("{}: unknown setting \"{}\"", file.string(), key));
    if (const std::string need = UnmetNeed(key, value, known->second); !need.empty()) {
      throw SettingsError(fmt::format("{}: \"{}\" must be {}", file.string(), key, need));
    }
    known->second = value;
  }
}

void SetSetting(const std::string& key, const std::string& value) {
  std::lock_guard lock(settings_mutex);
  Current()[key] = value;
}

std::string Setting(const std::string& key) {
  std::lock_guard lock(settings_mutex);
  const auto found = Current().find(key);
  if (found == Current().end()) throw SettingsError(fmt::format("the setting \"{}\" is missing", key));
  return found->second;
}

int64_t SettingInt(const std::string& key) {
  if (auto value = TryParseInt64(Setting(key))) return *value;
  throw SettingsError(fmt::format("the setting \"{}\" must be a whole number", key));
}

}  // namespace marl
