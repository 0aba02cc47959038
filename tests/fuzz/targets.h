// The places where bytes from outside enter the game or its server, each with sound inputs to start from.
// fuzz_test.cpp gives them a short seeded round; long_round hands them to libFuzzer.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace marl::fuzz {

struct Target {
  const char* name;
  std::vector<std::string> (*seeds)();
  // Says whether the input was accepted. Refusing it is fine; a crash, a logged error or an exception is a fault.
  bool (*run)(const std::string& input);
};

std::span<const Target> Targets();

// Whether a logged error is a fault, rather than the game's report of a flaw in the content that it can live with.
bool IsFault(const std::string& error);

// The server's target, in form_target.cpp.
std::vector<std::string> FormSeeds();
bool RunForms(const std::string& input);

}  // namespace marl::fuzz
