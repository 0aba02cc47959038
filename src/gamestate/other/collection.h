// The four badges for the whole collection, which the player loses again when new kinds appear.
#pragma once

#include "datastore/common.h"

namespace marl::collection {

struct Badge {
  int no;
  const char* lost_flag;  // the setting that is 1 from its loss until it is earned again
};

inline constexpr Badge kBadges[] = {{badge::kAllLarge, Common::TMP_LARGE_BADGE},
                                    {badge::kAllSmall, Common::TMP_SMALL_BADGE},
                                    {badge::kAllKinds, Common::TMP_COMP_BADGE},
                                    {badge::kAllBred, Common::TMP_BREED_BADGE}};

// The entries of the six books of ordinary kinds.
int BookEntryCount();

}  // namespace marl::collection
