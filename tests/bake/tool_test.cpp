// marl-bake itself, on small sources in a scratch folder.
#include <brotli/decode.h>
#include <gmock/gmock.h>
#include <stb_image.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "tests/bake/baked_content.h"
#include "tests/support/test_support.h"
#include "tools/bake/archive.h"
#include "tools/bake/build_facts.h"
#include "tools/bake/bundle/bundle_stage.h"
#include "tools/bake/oven.h"
#include "tools/bake/sound/performer.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes small sources into scratch folders, bakes them, and checks the errors, the number of jobs
// run and the files that come out. BakeTool holds the three folders that a bake works with:
// assets, out and cache. What one bake leaves in out and cache decides what the next one has to
// do, so the order of steps within a test matters. Most tests call Bake for the whole tool; two
// drive an Oven by hand with plans of their own, and the last reads and performs a score without
// baking.
const std::string kTextHeader = "key,jp,en,zh-TW,zh,kr\n";

class BakeTool : public testing::Test {
 protected:
  // folders_ is declared further down, but its initialiser runs before this body, so Write can use
  // it. Pig001 matches both patterns and goes into the first bundle alone.
  BakeTool() { Write("bundles.table", "bundle | packaged | addresses\nfirst | 1 | Pig*\nrest | 0 | *\n"); }

  void Write(const std::string& path, const std::string& text) { WriteOutput(folders_.assets / path, text); }
  std::string Read(const std::string& path) { return ReadSource(folders_.out / path); }
  void CopyRealTables() {
    fs::copy(DefaultFolders().assets / "tables", folders_.assets / "tables", fs::copy_options::recursive);
  }

  // Keyed by path, so comparing two of these maps also shows a file that is missing or new, not
  // just changed bytes.
  std::map<std::string, std::string> Digests() {
    std::map<std::string, std::string> digests;
    for (const auto& entry : fs::recursive_directory_iterator(folders_.out)) {
      if (entry.is_regular_file()) digests[entry.path()] = Digest(ReadSource(entry));
    }
    return digests;
  }

  BakeFolders folders_{TestScratchDir() / "assets", TestScratchDir() / "out", TestScratchDir() / "cache"};
};

TEST_F(BakeTool, RedoesOnlyWhatChangedAndSweepsWhatIsGone) {
  Write("texts/a.csv", kTextHeader + "1,a,One,a,a,a\n");
  Write("texts/b.csv", kTextHeader);
  ASSERT_THAT(Bake(folders_).errors, IsEmpty());
  // Nothing has changed since the bake before, so no job may run.
  EXPECT_EQ(Bake(folders_).run_count, 0);

  Write("texts/a.csv", kTextHeader + "1,a,\"Two, now\",a,a,a\n");
  fs::remove(folders_.assets / "texts/b.csv");
  // Removing b.csv runs no job, yet its output must go. The quoted comma keeps "Two, now" a single
  // field.
  EXPECT_EQ(Bake(folders_).run_count, 2) << "its copy and its check";
  EXPECT_THAT(Read("packaged/csv/a.csv"), HasSubstr("Two, now"));
  EXPECT_FALSE(fs::exists(folders_.out / "packaged/csv/b.csv"));

  Write("texts/a.csv", kTextHeader + "1,a,One,a,a,a\n");
  // No job runs, but the output must still change back, so it has to come from the cache.
  EXPECT_EQ(Bake(folders_).run_count, 0) << "the cache has this version";
  EXPECT_THAT(Read("packaged/csv/a.csv"), HasSubstr("One"));

  fs::remove(folders_.out / "packaged/csv/a.csv");
  // Cutting a byte off each entry leaves the files in place with the wrong content. Only the copy
  // of a.csv has lost its output, so only that job needs the cache and has to run again.
  for (const auto& entry : fs::recursive_directory_iterator(folders_.cache)) {
    if (entry.is_regular_file()) fs::resize_file(entry, entry.file_size() - 1);
  }
  EXPECT_EQ(Bake(folders_).run_count, 1) << "a damaged cache entry is baked again";
  EXPECT_THAT(Read("packaged/csv/a.csv"), HasSubstr("One"));
}

TEST_F(BakeTool, GivesTheSameBytesEveryTime) {
  CopyRealTables();
  // Noise is included because a generator that is seeded differently on each run would show up
  // here.
  Write("sounds/a.score", "sound a\nvoice 12\nplay c4 e4\nsynth noise band=900\n");
  Write("sprites/s/a.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><circle r='7'/></svg>");
  ASSERT_THAT(Bake(folders_).errors, IsEmpty());
  const auto first = Digests();
  // Both folders have to go: with the cache left in place, the second bake would hand back stored
  // bytes and prove nothing.
  fs::remove_all(folders_.out);
  fs::remove_all(folders_.cache);
  ASSERT_THAT(Bake(folders_).errors, IsEmpty());
  EXPECT_EQ(Digests(), first);
}

TEST_F(BakeTool, OvensThatShareACacheRunAJobOnceForEachVersionOfItsCode) {
  // Atomic, because the ovens below run this job on several threads.
  std::atomic<int> runs = 0;
  Plan plan(folders_.assets);
  plan.Add({"slow", {}, "", [&] {
              ++runs;
              // Keeps the job busy long enough for the other ovens to ask for it meanwhile; they
              // must wait for its result instead of starting it again.
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
              return Outputs{{"file", "bytes"}};
            }});
  ParallelFor(6, [&](size_t i) {
    Oven oven(folders_.assets, folders_.out / std::to_string(i), folders_.cache);
    // Ovens 0 to 2 share one version of the code and 3 to 5 another. Six ovens therefore need two
    // runs, and each still gets the file in its own folder.
    oven.Load("stage", i < 3 ? "old code" : "new code", plan);
    oven.Run();
    EXPECT_EQ(Read(std::to_string(i) + "/file"), "bytes");
  });
  EXPECT_EQ(runs, 2);
}

TEST_F(BakeTool, NamesTheFileLineAndReasonOfAMistake) {
  const struct {
    std::string file, text, message;
  } kCases[] = {
      {"texts/a.csv", kTextHeader + "1,A,A,A,A,A\n\n1,B,B,B,B,B\n", "a.csv:4: key 1 appears twice"},
      {"texts/a.csv", kTextHeader + "1,,Oh, no,,,\n", "a.csv:2: 7 fields instead of 6"},
      {"texts/a.csv", kTextHeader + "1,,\"Open,,,\n", "a.csv:2: a quotation mark is never closed"},
      {"content/a.json", "{\n\"a\": 1,\n}", "a.json:3: syntax error"},
      {"sprites/s/a.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<g>\n</svg>", "a.svg:3: "},
      {"sounds/a.score", "sound a\nvoice 0\nplay c4:7 |\n", "a.score:3: a bar line is -1 steps out"},
      {"sounds/a.score", "sound a\nvoice 0\nplay h4\n", "a.score:3: \"h4\" is not a note"},
      {"tables/pig_about.table", "# Pigs\npNo | name\n1\n| A | B\n", "pig_about.table:3: 3 fields, but"},
      {"tables/pig_about.table", "pNo | rare\none | 1\n", "pig_about.table:2: pNo \"one\" is not a whole number"},
      {"server/a.csv", kTextHeader + "1,一,One,一,,하나\n", "a.csv:2: the zh text is missing"},
      {"server/a.csv", kTextHeader + "1,{1}{0},{0} {1},{0}{1},{0}{1},{0}\n", "a.csv:2: placeholders differ: the kr"},
      {"server/a.csv", kTextHeader + "\n1,\U00013000,A,A,A,A\n", "a.csv:3: no font has U+13000, in the jp text"},
      {"images/a/b.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>\n<text>Hi</text></svg>",
       "b.svg:2: its words are missing"},
  };
  for (const auto& [file, text, message] : kCases) {
    Write(file, text);
    // Exactly one error is expected, so a mistake that sets off further messages fails too.
    EXPECT_THAT(Bake(folders_).errors, ElementsAre(HasSubstr(message)));
    // Without this, the mistake would be reported again in the next case. The bake after the loop
    // shows that no error outlives its file.
    fs::remove(folders_.assets / file);
  }
  EXPECT_THAT(Bake(folders_).errors, IsEmpty());
}

TEST_F(BakeTool, AtlasesHoldStraightColoursWhereTheirIndexSays) {
  Write("sprites/s/a.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6' data-border='1 2 3 4'>"
        "<rect width='10' height='3' fill='#f00' opacity='.5'/></svg>");
  Write("sprites/s/b.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 20'>"
        "<rect width='300' height='20' fill='#00f'/></svg>");
  ASSERT_THAT(Bake(folders_).errors, IsEmpty());
  const auto index = nlohmann::json::parse(Read("packaged/sprites/s.json"));
  // The border keeps the numbers of the source, although the sprite itself comes out at twice its
  // stated width of 10.
  EXPECT_EQ(index["a"]["border"], nlohmann::json({1, 2, 3, 4}));
  EXPECT_EQ(index["a"]["w"], 20);
  EXPECT_EQ(index["b"]["w"], 300);

  int width = 0, height = 0;
  // Asks for four channels whatever the file holds, which is what the factor 4 below relies on.
  // The deleter returns the pixels to stb_image.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load((folders_.out / "packaged/sprites/s.png").c_str(), &width, &height, nullptr, 4), stbi_image_free);
  // x and y count from the sprite's corner in the atlas and may lie outside the sprite, as the
  // last check needs.
  const auto pixel = [&](const char* sprite, int x, int y) {
    const stbi_uc* at = pixels.get() + 4 * ((int(index[sprite]["y"]) + y) * width + int(index[sprite]["x"]) + x);
    return std::vector<int>(at, at + 4);
  };
  // Half-opaque red keeps its full 255. Colours multiplied by their alpha would read 128 here.
  EXPECT_THAT(pixel("a", 0, 0), ElementsAre(255, 0, 0, 128));
  // The rectangle fills 3 of 6 units, which is rows 0 to 5 of 12, so row 11 is clear.
  EXPECT_THAT(pixel("a", 0, 11), ElementsAre(0, 0, 0, 0));
  // The sprite is 300 wide, so this point lies two pixels past its right edge and two above its
  // top.
  EXPECT_THAT(pixel("b", 301, -2), ElementsAre(0, 0, 255, 255)) << "the edge is repeated";
}

TEST_F(BakeTool, TranslationsReplaceTheWordsAndKeepTheNumbers) {
  CopyRealTables();
  ASSERT_THAT(Bake(folders_).errors, IsEmpty());
  const auto corn = [&](const std::string& language) {
    // The fourth row of the table, counted from 0, in the database of one language.
    return Query(folders_.out / "server/master" / language / "data.db", "SELECT * FROM food_about").at(3).values;
  };
  EXPECT_EQ(corn("jp").at("name"), "とうもろこし");
  EXPECT_EQ(corn("kr").at("name"), "옥수수");
  EXPECT_EQ(corn("jp").at("price"), corn("en").at("price"));
}

TEST_F(BakeTool, AnEditionWithAGapIsRefused) {
  CopyRealTables();
  // This row exists with an empty cell, so the error points into the jp table. The kr table below
  // has no rows at all, so its error points to the row in the shared table.
  Write("tables/jp/food_about.table", "no | name | about\n1 | こくもつ |\n");
  Write("tables/kr/pig_hint.table", "no | hint\n");
  // The page is left out for zh-TW, and the zh page links elsewhere. That makes four gaps with the
  // two tables, reported in no fixed order.
  for (const std::string language : {"en", "jp", "kr"}) Write("web/" + language + "/a.html", "<a href=\"/b\">B</a>");
  Write("web/zh/a.html", "<a href=\"/c\">B</a>");
  EXPECT_THAT(Bake(folders_).errors,
              testing::UnorderedElementsAre(HasSubstr("jp/food_about.table:2: the jp about of 1 is missing"),
                                            HasSubstr("tables/pig_hint.table:3: the kr hint of 1 is missing"),
                                            HasSubstr("en/a.html:1: the zh-TW page is missing"),
                                            HasSubstr("zh/a.html:1: placeholders differ")));
}

TEST_F(BakeTool, AChangedAssetRenamesItsOwnBundleAndChangesTheVersion) {
  const auto bake = [&](const std::string& tree) {
    Oven oven(folders_.assets, folders_.out, folders_.cache);
    Plan pictures(folders_.assets);
    pictures.Add({"pig", {}, "", [] { return Outputs{{"bundled/Pig001.png", "pig"}}; }});
    // The text is also given as the job's third field, which is how the job for elm differs
    // visibly from the one for oak.
    pictures.Add({"tree", {}, tree, [=] { return Outputs{{"bundled/tree.png", tree}}; }});
    oven.Load("pictures", "", pictures);
    for (const auto add_jobs : {AddBundleJobs, AddCatalogJobs}) {
      // Each plan is drawn up from what has been made so far, so the oven must run first: the
      // bundles need the pictures, and the catalogues need the bundles. The run after the loop
      // makes the catalogues.
      oven.Run();
      Plan plan(folders_.assets);
      add_jobs(plan, folders_.out, oven.Made());
      oven.Load("bundle", "", plan);
    }
    oven.Run();
    // Removes what the current plans no longer make, such as the bundle that held oak.
    oven.Sweep();
    return nlohmann::json::parse(Read("server/ab/v17/catalog_" + Read("server/ab/v17/DataVersion.txt") + ".json"));
  };
  const auto oak = bake("oak")["bundles"];
  const std::string oak_version = Read("server/ab/v17/DataVersion.txt");
  const auto elm = bake("elm")["bundles"];
  EXPECT_NE(Read("server/ab/v17/DataVersion.txt"), oak_version);
  // The whole entry of the pig's bundle, file name included, must survive a change to the tree.
  EXPECT_EQ(elm[0], oak[0]);
  EXPECT_FALSE(fs::exists(folders_.out / "server/ab/v17/android" / oak[1]["file"]));
  // Only the first bundle is marked as packaged in bundles.table.
  EXPECT_EQ(nlohmann::json::parse(Read("packaged/default_ab/android/catalog_0.json"))["bundles"],
            nlohmann::json::array({elm[0]}));

  const std::string container = Read("server/ab/v17/android/" + std::string(elm[1]["file"]));
  ASSERT_TRUE(container.starts_with("RovoMarl"));
  std::string archive(100, '\0');
  // Goes in as the room available and comes back as the length unpacked. The eight bytes of the
  // marker are skipped.
  size_t size = archive.size();
  ASSERT_EQ(BrotliDecoderDecompress(container.size() - 8, reinterpret_cast<const uint8_t*>(&container[8]), &size,
                                    reinterpret_cast<uint8_t*>(archive.data())),
            BROTLI_DECODER_RESULT_SUCCESS);
  using namespace std::string_literals;
  // One entry, then the name's length (octal 10 is 8), the name, the content's length and the
  // content, with numbers as four bytes, lowest first. The s suffix keeps the zero bytes, which
  // would otherwise end the string.
  EXPECT_EQ(archive.substr(0, size), "MARLPAK1\1\0\0\0\10\0\0\0tree.png\3\0\0\0elm"s);
}

TEST_F(BakeTool, ALoopFollowsItsChordsAndRingsOnIntoItsStart) {
  Write("a.score", "sound a\nset tempo=120 loop=1 peak=0.5\nchords C Am,G\nvoice 11 from=c4\nrepeat r:3 ^3:1\n");
  const Score score = ReadScores(folders_.assets / "a.score").at(0);
  std::vector<int> keys;
  for (const Score::Note& note : score.voices.at(0).notes) keys.push_back(note.key);
  // Each note is the third of its chord, on the first root from c4 (60) upwards: C gives 60+4,
  // twice as it lasts a whole bar, Am gives 69+3 and G gives 67+4.
  EXPECT_THAT(keys, ElementsAre(64, 64, 72, 71));

  const Recording recording = Perform(score);
  // Two bars of four beats at 120 a minute last 4 seconds. The end of the last note may not
  // lengthen the loop; it is mixed into the start.
  ASSERT_EQ(recording.size(), 4 * kSampleRate);
  float opening = 0;
  // Looks at the first hundredth of a second, on one channel.
  for (int i = 0; i < kSampleRate / 100; ++i) opening = std::max(opening, std::abs(recording[i][0]));
  EXPECT_GT(opening, 0.02f) << "it opens with a rest, so only the last note can be heard here";
}

}  // namespace
}  // namespace marl::bake
