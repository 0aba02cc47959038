// JSON readers recurse, so text from outside is measured before it can exhaust the stack.
#pragma once

#include <string_view>

#include "engine/base/text.h"

namespace marl {

// Throws FormatError when the first value of the text is nested deeper than any of our files are.
inline void RequireShallowJson(std::string_view text) {
  constexpr int kDeepest = 64;
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepest) throw FormatError("the JSON is nested too deeply");
    } else if ((c == ']' || c == '}') && --depth <= 0) {
      return;
    }
  }
}

}  // namespace marl
