// Decides, and remembers, in which folder each data file lives.
#pragma once

#include <filesystem>
#include <string>

namespace marl::Rovo_FileSystem {

inline constexpr int kDirectory = 0;
inline constexpr int kFile = 1;

// The folder that holds `name`; and that folder joined with the name.
std::filesystem::path RovoDataPath(int type, const std::string& name);
std::filesystem::path PathOf(int type, const std::string& name);

// Where new items go. On a desktop that is the persistent data folder itself.
std::filesystem::path GetSystemPath();

}  // namespace marl::Rovo_FileSystem
