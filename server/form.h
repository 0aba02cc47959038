// The fields of one request, and the two ways in which an endpoint turns a request down.
#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace marl::server {

// A field is missing or is not what the protocol says. Answered with status 400.
struct BadRequest : std::runtime_error {
  using runtime_error::runtime_error;
};

// A wrong identity or check value, or something that the rules forbid. Answered with the endpoint's refusal text.
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

// Neither kind of message may quote a field's value: both are logged.
inline void RefuseUnless(bool condition, const char* reason) {
  if (!condition) throw Refusal(reason);
}

struct Form {
  std::map<std::string, std::string> fields;
  std::string origin;  // "http://host:port", as the client reached us.

  // Each reader throws BadRequest.
  const std::string& Text(const std::string& name) const;
  int Int(const std::string& name, int min = 0, int max = std::numeric_limits<int>::max()) const;
  double Weight() const;

  bool Has(const std::string& name) const { return fields.contains(name); }
};

// A number inside a field that packs several. Throws BadRequest.
int PackedInt(const std::string& text);

}  // namespace marl::server
