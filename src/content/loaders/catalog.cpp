/*
 * Turns the JSON catalog into lookup tables: the bundle files in catalog order, one set of keys
 * for files and addresses together, and a map from address and type to a location.
 */
#include "content/loaders/catalog.h"

#include <nlohmann/json.hpp>

#include "content/download/bundle_system.h"
#include "engine/base/text.h"

namespace marl {

CatalogPtr Catalog::Parse(std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  const auto catalog = std::make_shared<Catalog>();
  for (const auto& bundle : json.at("bundles")) {
    const std::string file = bundle.at("file");
    if (!IsPlainFileName(file) || !file.ends_with(".bundle")) throw FormatError("the catalog names a strange file");
    // A file listed twice enters bundles_ once, but the assets of both listings are still read.
    if (catalog->keys_.insert(file).second) catalog->bundles_.push_back(file);
    for (const auto& asset : bundle.at("assets")) {
      const std::string address = asset.at("address"), type = asset.at("type"), entry = asset.at("entry");
      catalog->keys_.insert(address);
      // The first bundle to offer an address and type wins, and later ones are ignored. One
      // address may have a location for each of several types.
      catalog->locations_.try_emplace({address, type}, Location{file, entry});
    }
  }
  return catalog;
}

CatalogPtr Catalog::Load(const paths::Path& file) {
  const auto text = paths::ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  return Parse(*text);
}

const Catalog::Location* Catalog::Locate(const std::string& address, const std::string& type) const {
  const auto found = locations_.find({address, type});
  return found == locations_.end() ? nullptr : &found->second;
}

}  // namespace marl
