// What every test program shares: scratch folders, fixtures, and the rule that a logged error fails its test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace marl {

// The repository's tests/ folder.
std::filesystem::path TestSourceDir();

// An empty folder that belongs to the running test and is deleted after it.
std::filesystem::path TestScratchDir();

// Hands over the errors logged so far, so that they do not fail the test.
std::vector<std::string> TakeLoggedErrors();

}  // namespace marl
