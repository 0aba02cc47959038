// Says in which bundle each asset lies. docs/content.md gives the format.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace marl {

class Catalog {
 public:
  struct Location {
    std::string bundle;  // a file's name
    std::string entry;   // within that bundle
  };

  // Both throw when it is malformed, or names a bundle that is not a plain file name ending in ".bundle".
  static std::shared_ptr<const Catalog> Parse(std::string_view text);
  static std::shared_ptr<const Catalog> Load(const paths::Path& file);

  const std::vector<std::string>& Bundles() const { return bundles_; }
  bool HasKey(const std::string& key) const { return keys_.contains(key); }  // an address or a bundle's name
  const Location* Locate(const std::string& address, const std::string& type) const;

 private:
  std::vector<std::string> bundles_;
  std::set<std::string> keys_;
  std::map<std::pair<std::string, std::string>, Location> locations_;
};

using CatalogPtr = std::shared_ptr<const Catalog>;

}  // namespace marl
