// Small named values kept outside the user database, in a file of paths::PersistentData().
// Every change is on the disk, whole, when the call returns: there is no separate save step.
// A value asked for as another type than it was stored with gives the fallback.
#pragma once

#include <string>

namespace marl::preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

// A file that cannot be written is logged; the value then lasts until the game ends.
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

}  // namespace marl::preferences
