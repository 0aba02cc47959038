/*
 * Packs baked files into compressed bundles and writes the catalogs that list them. AddBundleJobs
 * sorts the files under bundled/ by the address patterns in bundles.table and plans the bundle
 * jobs, each of which writes a bundle and a listing of it. AddCatalogJobs gathers those listings,
 * so it has to be called after the bundle jobs have run and their outputs are among the baked
 * files. Both name the files in the job's key, because the files themselves are read only when the
 * job runs.
 */
#include "tools/bake/bundle/bundle_stage.h"

#include <brotli/encode.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "tools/bake/archive.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kContainerHeader = "RovoMarl";
constexpr int kBrotliQuality = 4;
constexpr double kMegabyte = 1e6;  // as the download counts them
const std::string kServed = "server/ab/v17/";
const std::string kPackaged = "packaged/default_ab/android/";
const std::string kListings = "listings/";

std::string Container(std::string_view archive) {
  size_t size = BrotliEncoderMaxCompressedSize(archive.size());
  // Room for the worst case; the encoder puts the real length in size, and the rest is cut off
  // below.
  std::string stream(size, '\0');
  if (!BrotliEncoderCompress(kBrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, archive.size(),
                             reinterpret_cast<const uint8_t*>(archive.data()), &size,
                             reinterpret_cast<uint8_t*>(stream.data()))) {
    throw std::runtime_error("cannot be compressed");
  }
  return std::string(kContainerHeader) + stream.substr(0, size);
}

// Reads the JSON chunk of a binary glTF file: its length stands at byte 12, after the file header,
// and its text starts at byte 20, after the chunk's type.
Json ModelDescription(const Output& model) {
  constexpr size_t kLengthOffset = 12, kJsonOffset = 20;
  uint32_t length = 0;
  if (!model.bytes.starts_with("glTF") || model.bytes.size() < kJsonOffset) {
    throw std::runtime_error(model.path + " is not a binary glTF file");
  }
  std::memcpy(&length, model.bytes.data() + kLengthOffset, sizeof length);
  return Json::parse(std::string_view(model.bytes).substr(kJsonOffset, length));
}

// One file may give several assets. A pig.glb with clips and a material named Skin lists pig as
// model, pig as clips and Skin as material, all with the entry pig.glb.
void ListAssets(const Output& entry, Json& assets) {
  const auto add = [&](const std::string& address, std::string_view type) {
    assets.push_back({{"address", address}, {"type", type}, {"entry", entry.path}});
  };
  const fs::path file = entry.path;
  if (file.extension() != ".glb") {
    add(file.stem(), file.extension() == ".png" ? "texture" : "data");
    return;
  }
  const Json model = ModelDescription(entry);
  add(file.stem(), "model");
  if (!model.value("animations", Json::array()).empty()) add(file.stem(), "clips");
  for (const Json& material : model.value("materials", Json::array())) {
    if (material.contains("name")) add(material["name"], "material");
  }
}

Outputs PackBundle(const std::string& name, bool packaged, const std::vector<fs::path>& files) {
  Outputs entries;
  // Made an array at once so that an empty bundle lists [] and not null.
  Json assets = Json::array();
  for (const fs::path& file : files) {
    entries.push_back({file.filename(), ReadSource(file)});
    ListAssets(entries.back(), assets);
  }
  const std::string container = Container(PackArchive(entries));
  // The game never fetches a file it already has, so new content needs a new name.
  const std::string file = fmt::format("{}_{:.12}.bundle", name, Digest(container));
  // The packaged flag is here for WriteCatalogs, which takes it out again before it lists the
  // bundle.
  const Json listing = {{"file", file}, {"size", container.size()}, {"packaged", packaged}, {"assets", assets}};
  Outputs outputs = {{kServed + "android/" + file, container}, {kListings + name + ".json", listing.dump()}};
  if (packaged) outputs.push_back({kPackaged + file, container});
  return outputs;
}

Outputs WriteCatalogs(const std::vector<fs::path>& listings) {
  Json all = Json::array(), packaged = Json::array();
  size_t total_size = 0;
  for (const fs::path& file : listings) {
    Json bundle = Json::parse(ReadSource(file));
    const bool is_packaged = bundle["packaged"];
    bundle.erase("packaged");
    total_size += bundle["size"].get<size_t>();
    all.push_back(bundle);
    if (is_packaged) packaged.push_back(bundle);
  }
  // The version comes from the first seven hexadecimal digits of this text's digest, so an
  // unchanged catalog keeps its version, and the highest possible is 268,435,456.
  const std::string catalog = Json{{"bundles", all}}.dump();
  // Never 0, which is the packaged catalog's version.
  const auto version = std::to_string(1 + std::stoul(Digest(catalog).substr(0, 7), nullptr, 16));
  return {{kServed + "DataVersion.txt", version},
          {kServed + "catalog_" + version + ".json", catalog},
          {kServed + "ABAllSize.txt", fmt::format("ios_{0:.1f},android_{0:.1f}", total_size / kMegabyte)},
          {kPackaged + "catalog_0.json", Json{{"bundles", packaged}}.dump()}};
}

bool Holds(const TableRow& bundle, const std::string& address) {
  return std::ranges::any_of(Words(bundle.Text("addresses")), [&](const std::string& pattern) {
    return fnmatch(pattern.c_str(), address.c_str(), 0) == 0;
  });
}

// Some baked files. They are named in a job's key rather than its inputs, to spare reading them.
struct FileSet {
  std::vector<fs::path> files;
  std::string key;

  // Path and mapped value both go in the key, so a change in either gives the job a new key.
  void Add(const fs::path& out, const BakedFiles::value_type& file) {
    files.push_back(out / file.first);
    key += file.first + file.second;
  }
};

}  // namespace

void AddBundleJobs(Plan& plan, const fs::path& out, const BakedFiles& baked) {
  const fs::path table = plan.Assets() / "bundles.table";
  const TableRows bundles = ReadTable(table);
  std::vector<FileSet> contents(bundles.size());
  for (const auto& file : baked) {
    if (!file.first.starts_with("bundled/")) continue;
    const std::string address = fs::path(file.first).stem();
    // The first row that matches takes the file, so a narrow pattern has to stand above a wide one
    // that also matches.
    const auto bundle = std::ranges::find_if(bundles, [&](auto& row) { return Holds(row, address); });
    if (bundle == bundles.end()) throw SourceError(table, 0, "no bundle takes " + address);
    contents[bundle - bundles.begin()].Add(out, file);
  }
  for (size_t i = 0; i < bundles.size(); ++i) {
    const std::string name = bundles[i].key;
    const bool packaged = bundles[i].Number("packaged") != 0;
    // The first bundle is made even when empty: the game takes a catalog without any for broken.
    if (contents[i].files.empty() && i > 0) continue;
    // The lambda copies what it needs, since it runs after this function's locals are gone. The
    // packaged flag is in the key because it decides whether a second copy is written.
    plan.Add({name, {}, fmt::format("{} {}", packaged, contents[i].key), [=, files = contents[i].files] {
                return PackBundle(name, packaged, files);
              }});
  }
}

void AddCatalogJobs(Plan& plan, const fs::path& out, const BakedFiles& baked) {
  FileSet listings;
  for (const auto& file : baked) {
    if (file.first.starts_with(kListings)) listings.Add(out, file);
  }
  plan.Add({"(catalogs)", {}, listings.key, [=] { return WriteCatalogs(listings.files); }});
}

}  // namespace marl::bake
