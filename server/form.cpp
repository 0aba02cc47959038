/*
 * Turns the text of request fields into checked values; what is missing, unparsable or out of
 * range ends in BadRequest.
 */
#include "server/form.h"

#include <cmath>

#include "engine/base/text.h"

namespace marl::server {
namespace {

constexpr double kMaxWeight = 100000;

}  // namespace

const std::string& Form::Text(const std::string& name) const {
  const auto found = fields.find(name);
  if (found == fields.end()) throw BadRequest("missing field " + name);
  return found->second;
}

// Both bounds are themselves allowed: with the default ones 0 passes and -1 does not.
int Form::Int(const std::string& name, int min, int max) const {
  const auto value = TryParseInt(Text(name));
  if (!value || *value < min || *value > max) throw BadRequest("bad number in field " + name);
  return *value;
}

double Form::Weight() const {
  const auto value = TryParseDouble(Text("weight"));
  // The limit is on the magnitude, so -100000 passes as well as 100000.
  if (!value || std::abs(*value) > kMaxWeight) throw BadRequest("bad number in field weight");
  return *value;
}

int PackedInt(const std::string& text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw BadRequest("bad number in a list");
}

}  // namespace marl::server
