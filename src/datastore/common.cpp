/*
 * Folds the name's width once and searches it for strings rather than single chars, since some
 * entries take several bytes.
 */
#include "datastore/common.h"

#include <algorithm>

#include "engine/base/text.h"

namespace marl::Common {

bool ContainsSpecialCharacter(std::string_view name) {
  const std::string folded = FoldWidth(name);
  return std::ranges::any_of(SPCHARAS, [&](std::string_view character) { return Contains(folded, character); });
}

}  // namespace marl::Common
