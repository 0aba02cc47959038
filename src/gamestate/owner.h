// Short names for the store and for the few settings that nearly every rule reads.
#pragma once

#include <string>

#include "datastore/util.h"
#include "engine/base/clock.h"

namespace marl::gamestate {

inline Util& Store() { return Util::GetInstance(); }

inline int OwnerNo() { return Store().GetUserDefaultInt("ownerNo"); }
inline std::string OwnerUuid() { return Store().GetUserDefault("uuid"); }
inline int OwnerRank() { return Store().GetUserDefaultInt("rank"); }
inline int OwnerPoints() { return Store().GetUserDefaultInt("point"); }

// A setting that holds 0 or 1.
inline bool IsFlagSet(std::string_view key) { return Store().GetUserDefaultInt(key) == 1; }
inline void SetFlag(std::string_view key, bool on) { Store().SetUserDefaultInt(key, on ? 1 : 0); }

// The present moment as the store writes it.
inline std::string UtcNowText() { return Clock::UtcNow().ToString(); }

}  // namespace marl::gamestate
