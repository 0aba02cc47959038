// What every endpoint works on: the stored state, the content, and the moment of the request.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "server/content.h"
#include "server/database.h"
#include "server/form.h"

namespace marl::server {

// Moments are Unix seconds.
inline constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

struct World {
  // Opens the state under `data_dir`, creating what is missing.
  World(const std::filesystem::path& data_dir, const Content& content, bool has_neighbours);

  Database db;
  const Content& content;
  const bool has_neighbours;
  int64_t now = 0;

  // Named numbers that outlive a restart; 0 until set.
  int64_t Counter(std::string_view name);
  void SetCounter(std::string_view name, int64_t value);
  int64_t CountUp(std::string_view name, int64_t by = 1);
};

// Each decision draws from a stream of its own, made from the shared seed and from what is being decided. So the
// order in which parallel requests arrive changes nothing, and the game's own draws are left alone.
RandomStream DiceFor(std::string_view decision, std::initializer_list<int64_t> subject);

std::string UtcText(int64_t moment);

// The game reads numbers as 32-bit integers.
inline int ForClient(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// One record of a reply: "&a,b,c".
template <class... Values>
std::string Record(const Values&... values) {
  std::string text;
  ((text += fmt::format("{}{}", text.empty() ? '&' : ',', values)), ...);
  return text;
}

// An endpoint runs in a transaction, which an exception rolls back. It returns the body of the reply.
struct Endpoint {
  const char* path;
  std::string (*answer)(World&, const Form&);
  const char* refusal = "-9999";
};
using Endpoints = std::vector<Endpoint>;

}  // namespace marl::server
