// The error codes, texts and kinds that the square's rules name.
#pragma once

#include "content/text/localization_manager.h"
#include "datastore/numbers.h"

namespace marl::square {

inline constexpr int kAlreadyPairedError = 5, kNoPlaceError = 7, kFullError = 18, kBadgeNeededError = 92;

inline constexpr int kGiantKind = 50;     // weighs 180 more than others
inline constexpr int kGuardedKind = 904;  // pairs only for owners who have every kind

// Keys of the "land" texts
enum class Say {
  kMinutes = 11,
  kNoPasture = 14,
  kNeedsPasture = 15,
  kSeeFemales = 28,
  kLocalOwner = 31,
  kOfferGone = 32,
  kVisitor = 33,
  kOwner = 35,
  kRent = 37,
  kRentedBy = 39,
  kOnOffer = 41,
  kNotOnOffer = 42,
  kBackIn = 43,
  kOnLoan = 44,
  kHasPaired = 45,
  kPairCount = 46,
  kTooManyWait = 47,
  kPigletsWait = 48,
  kPairing = 60,
  kPairingOver = 61,
  kBornIn = 65,
  kSeeMales = 66,
  kCameFrom = 82,
  kLender = 83,
  kBorn = 84,
  kNeverPaired = 88,
  kRentalRow = 91,
  kGirl = 1002,
  kBoy = 1003,
};

template <class... Args>
std::string Line(Say key, const Args&... args) {
  return Tr("land", static_cast<int>(key), args...);
}

}  // namespace marl::square
