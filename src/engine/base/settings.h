// Addresses, keys and check factors: "key = value" lines, by default from share/marl/settings.ini.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace marl {

// Its message is one line that a person can act on.
struct SettingsError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The folder of baked content, share/marl/, found from the program's own place.
std::filesystem::path ShareDir();

// Lays a file's values over the default ones. A key that the defaults lack is refused as a misspelling.
void LoadSettings(const std::filesystem::path& file);
void SetSetting(const std::string& key, const std::string& value);

// Safe to use from any thread. A missing or malformed value throws SettingsError.
std::string Setting(const std::string& key);
int64_t SettingInt(const std::string& key);

}  // namespace marl
