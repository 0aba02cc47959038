/*
 * Feeds raw bytes to the game's readers for save dumps, bundles, catalogs, settings and texts, and
 * lists these targets together with the server's forms. Each target pairs seeds with a run
 * function, which writes the input to a shared temporary folder where the reader wants a file. A
 * reader may refuse an input, and run then returns false. What is accepted is put to use and
 * checked, and a broken promise is thrown as an exception that leaves run.
 */
#include "tests/fuzz/targets.h"

#include <brotli/encode.h>

#include <fstream>

#include "content/download/bundle_system.h"
#include "content/download/container.h"
#include "content/loaders/bundle.h"
#include "content/loaders/catalog.h"
#include "content/settings/data_assets.h"
#include "content/text/csv_reader.h"
#include "datastore/store_tools.h"
#include "datastore/util.h"
#include "engine/animation/animator.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/scene/frame.h"

namespace marl::fuzz {
namespace {

using Seeds = std::vector<std::string>;

// One folder serves the whole process. It is made on first use and shared by the targets, so they
// cannot run side by side.
const paths::Path& Folder() {
  static const paths::TemporaryDir folder;
  return folder.path();
}

paths::Path FileOf(const std::string& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the path is returned. Each call overwrites the same file, and an earlier path then
  // names the new bytes.
  std::ofstream(Folder() / "input", std::ios::binary) << bytes;
  return Folder() / "input";
}

// Must be called outside IgnoreErrors, which would otherwise take the fault for an ordinary
// refusal.
void Require(bool sound, const char* fault) {
  if (!sound) throw std::logic_error(fault);
}

// ---- A save's dump, as a migration brings it

Seeds DumpSeeds() {
  // Holds a byte order mark, a doubled quote and a NULL, which a sound dump may contain. It ends
  // in a line break, which keeps it apart from the hostile seeds, whose last character is a
  // semicolon.
  const std::string sound =
      "\xEF\xBB\xBFPRAGMA foreign_keys=OFF;\n"
      "CREATE TABLE user_default (no INTEGER PRIMARY KEY AUTOINCREMENT,keyname TEXT unique, keyvalue TEXT);\n"
      "DELETE FROM user_default;\nINSERT INTO user_default VALUES('1','ownerNo','7');\n"
      "INSERT INTO user_default VALUES('2','it''s',NULL);\n";
  Seeds seeds = {sound};
  for (const char* hostile :
       {"ATTACH 'other.db' AS o;", "INSERT INTO user_default VALUES(3, 4, zeroblob(999999999));",
        "CREATE TABLE t AS WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n) SELECT i FROM n;",
        "CREATE TRIGGER t AFTER INSERT ON user_default BEGIN DELETE FROM user_default; END;",
        "CREATE VIEW v AS SELECT 1; CREATE VIRTUAL TABLE f USING fts3(a); PRAGMA writable_schema=1; COMMIT;"}) {
    // The hostile statement follows a dump that is accepted by itself, so only that statement can
    // be the cause of a refusal.
    seeds.push_back(sound + hostile);
  }
  return seeds;
}

bool RunDump(const std::string& input) {
  const paths::Path db = Folder() / "imported.db";
  if (!Util::ImportSQLDumpFile(db, FileOf(input), false)) return false;
  // An import that reports success must leave an intact database without triggers or views, since
  // those would run later as code from the dump.
  Require(datastore::RunSql(db, "PRAGMA integrity_check") == "ok", "the imported database is damaged");
  Require(datastore::RunSql(db, "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')").empty(),
          "the dump has left code in the database");
  // The result does not matter here. The call makes the owner check read a table that came from
  // the input; 7 is the sound dump's own ownerNo.
  Util::CheckImportFileOwnerNo(db, 7);
  return true;
}

// ---- Bundles. An input is a container, an archive, or a bare entry, which is packed so that its lengths agree.

std::string Number(size_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

// Packs a single entry under the name "e", which RunBundle asks for later. Number writes four
// bytes, lowest first, so 258 becomes 02 01 00 00.
std::string Archive(const std::string& entry) {
  return "MARLPAK1" + Number(1) + Number(1) + "e" + Number(entry.size()) + entry;
}

// From a model's JSON, a zero byte, and its binary data.
std::string Glb(const std::string& input) {
  std::string json = input.substr(0, input.find('\0'));
  std::string data = input.substr(std::min(json.size() + 1, input.size()));
  // Chunks of a GLB file are aligned to four bytes, JSON with blanks and binary data with zeros.
  // The unsigned negation gives the gap: a size of 10 leaves 2, a size of 12 leaves 0. The data
  // must be cut out before this, as its start depends on the unpadded size.
  json.append(-json.size() % 4, ' ');
  data.append(-data.size() % 4, '\0');
  // The zero after "BIN" is added as a character, because a string literal would end at it. The 12
  // below is the file header: magic, version and total length, four bytes each.
  const std::string chunks = Number(json.size()) + "JSON" + json + Number(data.size()) + "BIN" + '\0' + data;
  return "glTF" + Number(2) + Number(12 + chunks.size()) + chunks;
}

// One seed for each form that RunBundle tells apart: a model's JSON with its data, a bare picture,
// an archive, and a compressed container.
Seeds BundleSeeds() {
  const std::string picture = Bitmap(2, 2, kWhite).EncodePng();
  const float numbers[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // The offsets in the JSON must match the data behind the zero byte. The 16 floats fill bytes 0
  // to 63, Number(0x020100) puts the indices 0, 1, 2 and a spare zero at 64 to 67, and the picture
  // starts at 68. The floats serve as vertex data, as the joint's matrix and as the rotation keys.
  const std::string model =
      R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"r","children":[1,2],"extras":{"tag":"t","layer":3,"active":true}},
{"name":"b","translation":[0,1,0],"rotation":[0,0,0,1],"scale":[1,1,1]},{"name":"m","mesh":0,"skin":0}],
"skins":[{"joints":[1],"inverseBindMatrices":1}],"textures":[{"source":0}],"images":[{"bufferView":2,"mimeType":"image/png"}],
"materials":[{"name":"m","pbrMetallicRoughness":{"baseColorTexture":{"index":0}},"extras":{"shader":"Unlit","queue":1,"_C":[1,0]}}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":0,"COLOR_0":0,"JOINTS_0":4,"WEIGHTS_0":0},"indices":2,"material":0}]}],
"animations":[{"name":"c","extras":{"loop":true,"events":[{"time":0.01,"name":"e"}]},"samplers":[{"input":3,"output":0}],
"channels":[{"sampler":0,"target":{"node":1,"path":"rotation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC4"},{"bufferView":0,"componentType":5126,"count":1,"type":"MAT4"},
{"bufferView":1,"componentType":5121,"count":3,"type":"SCALAR"},{"bufferView":1,"componentType":5121,"count":3,"type":"SCALAR"},
{"bufferView":0,"byteOffset":4,"componentType":5121,"count":3,"type":"VEC4"}],
"bufferViews":[{"buffer":0,"byteLength":64},{"buffer":0,"byteOffset":64,"byteLength":3},{"buffer":0,"byteOffset":68,"byteLength":)" +
      fmt::format(R"({}}}],"buffers":[{{"byteLength":{}}}]}})", picture.size(), 68 + picture.size()) + '\0' +
      std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + Number(0x020100) + picture;

  const std::string archive = Archive(Glb(model));
  // The size goes in as the room available and comes back as the length written, so the stream is
  // cut to it below.
  size_t size = BrotliEncoderMaxCompressedSize(archive.size());
  std::string stream(size, '\0');
  BrotliEncoderCompress(5, 16, BROTLI_MODE_GENERIC, archive.size(), reinterpret_cast<const uint8_t*>(archive.data()),
                        &size, reinterpret_cast<uint8_t*>(stream.data()));
  return {model, picture, archive, std::string(kContainerHeader) + stream.substr(0, size)};
}

// What a scene does with a model: copy it and play its clips.
void Use(const Model& model) {
  // Nothing here is guarded by IgnoreErrors: a model that has loaded must also play, so an
  // exception from here on is a fault.
  Object& copy = Instantiate(*model.root);
  for (const ClipPtr& clip : model.clips) {
    copy.Get<Animator>()->SetController(MakeController({.states = {{clip->name}}}));
    RunFrame();
  }
  // Ends the scene before RunBundle lets go of the bundle that the model came from.
  Application::Shutdown();
}

// Brings the input into the form of an archive file, then tries entry "e" as a texture and,
// failing that, as a model. An input that is neither is refused.
bool RunBundle(const std::string& input) {
  paths::Path file = Folder() / "decoded.bundle";
  if (!input.starts_with(kContainerHeader)) {
    // "MARL" marks a finished archive. A leading brace means a model, which becomes a GLB first,
    // and other bytes become the entry as they are.
    file = FileOf(input.starts_with("MARL") ? input : Archive(input.starts_with('{') ? Glb(input) : input));
  } else if (!DecodeContainer(FileOf(input), file)) {
    return false;
  }
  std::optional<Bundle> bundle;
  if (!IgnoreErrors([&] { bundle.emplace(file); })) return false;
  if (IgnoreErrors([&] { bundle->LoadTexture("e")->Read(); })) return true;
  // Loaded once under the guard to learn whether it is refused, then again outside it for use.
  if (!IgnoreErrors([&] { bundle->LoadModel("e"); })) return false;
  Use(bundle->LoadModel("e"));
  return true;
}

// ---- The catalog

Seeds CatalogSeeds() {
  return {R"({"bundles":[{"file":"a_1.bundle","assets":[{"address":"Pig001","type":"model","entry":"Pig001.glb"}]},
              {"file":"b\u002e.bundle","assets":[]}]})"};
}

bool RunCatalog(const std::string& input) {
  CatalogPtr catalog;
  if (!IgnoreErrors([&] { catalog = Catalog::Parse(input); })) return false;
  for (const std::string& name : catalog->Bundles()) {
    // Joined to the folder and normalised, a name must still lie directly in it; "../x" and
    // "sub/x" both fail. The string {"", 1} is the literal's own terminator, a zero byte, at which
    // C file functions would cut the name short.
    Require((Folder() / name).lexically_normal().parent_path() == Folder() && !Contains(name, {"", 1}),
            "a bundle's name leads out of its folder");
  }
  return true;
}

// ---- The settings files from the server, and the player's own. Every input is read as each of them.

Seeds SettingsSeeds() {
  using namespace settings_file;
  Seeds seeds = {"# a comment\nserver_neighbours = 1\n"};
  for (const char* file :
       {kInformation, kModelAnimation, kMaterialAnimation, kSpecialPigs, kAdornments, kCleaners, kLandscape}) {
    // With the indentation gone, more of the mutations fall on data.
    seeds.push_back(Replace(paths::ReadFile(paths::Packaged() / "content" / file).value(), "  ", ""));
  }
  return seeds;
}

template <class... Records>
bool ReadsAsAny(const std::string& input) {
  // The sum runs the reader for each type, where || would stop at the first success. What was read
  // is also written back, which exercises the writer.
  return (IgnoreErrors([&] { WriteSettingsJson(ReadSettingsJson<Records>(input)); }) + ...) > 0;
}

bool RunSettings(const std::string& input) {
  bool accepted = ReadsAsAny<ClassABFileInformation, ClassModelAnimationData, ClassModelMaterialData,
                             ClassSpecialPigData, ClassClearPigControl, AdornmentUserDataInfo>(input);
  accepted |= IgnoreErrors([&] { Rovo_CreateLandscapeData().ReadChoice(input); });
  try {
    LoadSettings(FileOf(input));
    // Loads the shared settings after the input's own, so that accepted values do not carry over
    // to later inputs.
    LoadSettings(ShareDir() / "settings.ini");
    return true;
  } catch (const SettingsError&) {
    // Only a SettingsError counts as a refusal, and the JSON readers' verdict then decides. Other
    // exceptions leave run as faults.
    return accepted;
  }
}

// ---- A text file, and what is then done with its texts

Seeds TextSeeds() {
  // Mixes both line endings, a quoted cell with doubled quotes and a comma, empty cells,
  // full-width characters and doubled braces. {2} has no argument, as RunText passes only two.
  return {"key,jp,en,zh-TW,zh,kr\r\n1,ぶたＡ１,\"A \"\"pig\"\", {0}/{1}\",,猪,돼지\n2,,<b>{{0}}</b>\\n{2} %2F,\n"};
}

// Always returns true, because any bytes count as a text. Formatting may fail on a bad placeholder
// and is guarded. The URL round trip and the width functions must cope with whatever the reader
// yields.
bool RunText(const std::string& input) {
  for (const auto& column : CSVReader::SplitCsvGrid(input)) {
    for (const std::string& text : column) {
      if (text.empty()) continue;
      IgnoreErrors([&] { FormatText(text, 1, "two"); });
      Require(UrlDecode(UrlEncode(text)) == text, "a text does not survive a form");
      Utf16Length(FoldWidth(text));
    }
  }
  return true;
}

}  // namespace

// A mutation can turn the seed model's shader name into an unknown one, and the message for that
// is the only one let through. It is matched by its beginning, so a change of its wording must be
// made here too.
bool IsFault(const std::string& error) { return !error.starts_with("there is no shader"); }

std::span<const Target> Targets() {
  // Static storage keeps the returned span valid, and libfuzzer_main.cpp holds a pointer into it.
  // The names also serve as command-line arguments and as prefixes of the files in fuzz/found.
  static constexpr Target kTargets[] = {{"dump", DumpSeeds, RunDump},          {"bundle", BundleSeeds, RunBundle},
                                        {"catalog", CatalogSeeds, RunCatalog}, {"settings", SettingsSeeds, RunSettings},
                                        {"text", TextSeeds, RunText},          {"form", FormSeeds, RunForms}};
  return kTargets;
}

}  // namespace marl::fuzz
