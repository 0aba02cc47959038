// One text in one language, with its place in the sources, and the checks that it must pass.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

// Each check throws a SourceError that names this place.
struct Wording {
  void CheckGlyphs() const;
  // It is not empty, and has the same "{0}" placeholders and link targets, in any order.
  void CheckAgainst(const std::string& english) const;

  std::filesystem::path file;
  int line = 0;
  std::string name;  // For messages: "the jp text".
  std::string text;
};

}  // namespace marl::bake
