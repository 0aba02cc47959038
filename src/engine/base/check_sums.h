// The check values that requests carry. The game makes them and the server verifies them with this same code;
// the factors are settings.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/crypto.h"
#include "engine/base/settings.h"

namespace marl::checksum {
namespace detail {

// Unsigned arithmetic wraps around; the result is then read as signed.
inline uint64_t Times(int64_t value, const char* factor) {
  return static_cast<uint64_t>(value) * static_cast<uint64_t>(SettingInt(factor));
}
inline std::string Digest32(uint64_t sum) { return crypto::Sha256Hex(std::to_string(static_cast<int32_t>(sum))); }
inline std::string Digest64(uint64_t sum) { return crypto::Sha256Hex(std::to_string(static_cast<int64_t>(sum))); }
inline int64_t PigSum(int no, int bType, int nType, int price, double weight) {
  return int64_t{no} + bType + nType + price + static_cast<int64_t>(std::clamp(weight * 10, -2e9, 2e9));
}

}  // namespace detail

// `key` of /bye.php, with the pig's stored price.
inline std::string PigKey(int no, int bType, int nType, int price, double weight) {
  return detail::Digest32(detail::Times(detail::PigSum(no, bType, nType, price, weight), "pig_key_factor"));
}

// `key` of /bye_ship.php, with the price that the shipment earns.
inline std::string ShipKey(int no, int bType, int nType, int price, double weight) {
  return detail::Digest32(detail::Times(detail::PigSum(no, bType, nType, price, weight), "ship_key_factor"));
}

// `key` of /bidauction.php.
inline std::string BidKey(int price) { return detail::Digest32(detail::Times(price, "bid_key_factor")); }

// `subkey` of /re_owners.php.
inline std::string OwnerSubkey(int owner_no) { return detail::Digest64(detail::Times(owner_no, "owner_key_factor")); }

// `key` of /getshipmentpigs.php.
inline std::string BookKey(int owner_no) { return detail::Digest64(detail::Times(owner_no, "book_key_factor")); }

// `checkId` of /huntdata.php.
inline std::string HuntKey(int owner_no, int best, int daily_best) {
  return detail::Digest32(detail::Times(owner_no, "hunt_owner_weight") + detail::Times(best, "hunt_best_weight") +
                          detail::Times(daily_best, "hunt_daily_weight"));
}

}  // namespace marl::checksum
