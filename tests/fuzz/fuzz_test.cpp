/*
 * Runs each target in-process under GoogleTest: first on its seeds, then on mutations of them,
 * then on files kept from earlier faults and on deeply nested JSON. A target's return value says
 * only whether it accepted the input. Faults show as exceptions or as logged errors that IsFault
 * confirms, so both are checked after each mutation.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/paths.h"
#include "tests/fuzz/targets.h"
#include "tests/support/test_support.h"

namespace marl::fuzz {
namespace {

constexpr int kMutations = 500;

std::string Mutated(std::string input, const std::string& donor, RandomStream& random) {
  // The order matters: the digit case below draws only from the front of the list, where the
  // number-like words stand. The last entry is a string of one zero byte, which the literal "\0"
  // would not give.
  static const std::string kWords[] = {"-1", "2147483647", "99999999999", "1e39", "null", "[",
                                       "'",  "\"",         "../",         "\n",   {'\0'}};
  for (int edits = random.Range(1, 4); edits > 0; --edits) {
    // The + 1 allows a position at the very end and keeps the modulo valid once an edit has
    // emptied the input.
    const size_t at = random.Next() % (input.size() + 1), length = random.Range(0, 12);
    switch (random.Range(0, 8)) {
      case 0: input.resize(at); break;
      case 1: input.erase(at, length); break;
      // The donor must not be empty, as its size is the divisor here. A length that runs past its
      // end is cut short.
      case 2: input.insert(at, donor, random.Next() % donor.size(), length); break;
      case 3: input.replace(at, 1, 1, static_cast<char>(random.Next())); break;
      case 4: input.insert(at, random.Pick(kWords)); break;
      default:  // Another number keeps the syntax sound, and so gets furthest.
        if (const size_t digit = input.find_first_of("0123456789", at); digit != input.npos) {
          input.replace(digit, 1, kWords[random.Range(0, 4)]);
        }
    }
  }
  return input;
}

class BadBytes : public testing::TestWithParam<Target> {
  void SetUp() override { SetLogLevel(LogLevel::kError); }
};

TEST_P(BadBytes, AreRefusedOrHarmless) {
  const Target& target = GetParam();
  const std::vector<std::string> seeds = target.seeds();
  // Were the seeds refused, their mutations would prove nothing. Only the hostile dumps end in a semicolon.
  for (const std::string& seed : seeds) {
    EXPECT_EQ(target.run(seed), !seed.ends_with(';')) << seed;
  }
  // The fixed seed gives the same mutations on each run, so a failure can be repeated.
  RandomStream random(1);
  for (int i = 0; i < kMutations; ++i) {
    const std::string &seed = random.Pick(seeds), &donor = random.Pick(seeds);
    const std::string input = Mutated(seed, donor, random);
    // The result is ignored, since a mutation may be accepted or refused.
    ASSERT_NO_THROW(target.run(input)) << testing::PrintToString(input);
    // Taking the errors after each input ties a fault to the input that caused it.
    for (const std::string& error : TakeLoggedErrors()) ASSERT_FALSE(IsFault(error)) << testing::PrintToString(input);
  }
}

INSTANTIATE_TEST_SUITE_P(, BadBytes, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& info) { return info.param.name; });

// The files are named TARGET-what_it_showed.
TEST(FoundFaults, StayMended) {
  for (const auto& file : std::filesystem::directory_iterator(TestSourceDir() / "fuzz/found")) {
    const std::string name = file.path().filename();
    const auto target = std::ranges::find(Targets(), name.substr(0, name.find('-')), &Target::name);
    // This has to be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(target, Targets().end()) << name;
    EXPECT_FALSE(target->run(paths::ReadFile(file.path()).value())) << name;
  }
}

TEST(FoundFaults, DeepJsonDoesNotExhaustTheStack) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The opening brace makes the bundle target wrap this as a model, with the part after the zero
  // byte as its binary data.
  const std::string input =
      R"({"asset":{"version":"2.0"},"m_keys":)" + deep + R"(,"extras":)" + deep + "}" + '\0' + "data";
  for (const Target& target : Targets()) {
    // The text target is left out because it accepts whatever it is given.
    if (target.name != std::string("text")) EXPECT_FALSE(target.run(input)) << target.name;
  }
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in Target's namespace.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

}  // namespace marl::fuzz
