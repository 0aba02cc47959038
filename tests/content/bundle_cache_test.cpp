/*
 * Runs the bundle decoder over the installed containers and checks its result text, its progress
 * reports and the files it leaves. SetUp records the container paths, gives the shared cache its
 * catalog path and bundle list, and removes the decoded folder, so a test starts with nothing
 * decoded. Decode then starts a pass and drives it to its end. The cache is one shared instance,
 * so what a test sets on it holds for its later passes.
 */
#include "content/download/bundle_cache.h"

#include "content/loaders/sync_addressables.h"
#include "tests/content/content_fixture.h"

namespace marl {
namespace {

class BundleCacheTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    containers_ = ListBundles(folders().NewCreatePath());
    cache().newJsonFilepath = ListCatalogs(folders().NewCreatePath()).at(0);
    cache().readABName = Rovo_SyncAddressables::CurrentCatalog()->Bundles();
    RemoveFolder(folders().NewDecryptorPath());
  }

  static BundleCache& cache() { return BundleCache::Instance(); }
  static Rovo_AssetBundleSystem& folders() { return Rovo_AssetBundleSystem::Instance(); }
  static size_t DecodedFiles() {
    return std::ranges::distance(std::filesystem::directory_iterator(folders().NewDecryptorPath()));
  }
  static std::string Decode(const std::string& states = "") {
    // The step ends only as frames run, so the loop lets the workers finish and then runs a frame
    // until it is done.
    const auto step = cache().CreatCacheABFile(states);
    while (!step.IsDone()) {
      WaitForWorkers();
      RunFrame();
    }
    return step.Result();
  }

  std::vector<paths::Path> containers_;
};

TEST_F(BundleCacheTest, DecodesEveryBundleWithProgressAndDeletesThemAtExit) {
  std::vector<float> progress;
  cache().on_progress.Add(&cache(), [&](float share) { progress.push_back(share); });
  EXPECT_EQ(Decode(), "Success");
  EXPECT_EQ(DecodedFiles(), containers_.size());
  // One report comes on top of two for each container: three containers would give seven. The last
  // must be exactly 1.
  EXPECT_EQ(progress.size(), 1 + 2 * containers_.size());
  EXPECT_EQ(progress.back(), 1);
  EXPECT_TRUE(cache().isEndDecryptor && cache().isFirstStartDecryptor);
  EXPECT_EQ(Rovo_SyncAddressables::LoadAsset<Object>("Pig001").Result->name, "Pig001");

  Application::Shutdown();
  EXPECT_FALSE(paths::DirectoryExists(folders().NewDecryptorPath()));
}

TEST_F(BundleCacheTest, ADamagedContainerIsADecryptorErrorAndTheOthersAreStillDecoded) {
  const std::string sound = paths::ReadFile(containers_[0]).value();
  // The damage is, in turn: four bytes in all, a changed first four bytes, the first half, the
  // first eight bytes, and those eight followed by 99 bytes of 0xff.
  for (const std::string& damaged : {std::string("Rovo"), "rovo" + sound.substr(4), sound.substr(0, sound.size() / 2),
                                     sound.substr(0, 8), sound.substr(0, 8) + std::string(99, '\xff')}) {
    // Files decoded in the round before would otherwise still be counted. The expected count is
    // one short because the damaged container must leave no file.
    RemoveFolder(folders().NewDecryptorPath());
    paths::WriteFile(containers_[0], damaged);
    EXPECT_EQ(Decode(), "DecryptorError") << damaged.size();
    EXPECT_EQ(DecodedFiles(), containers_.size() - 1);
  }
}

TEST_F(BundleCacheTest, AFailedWriteAWrongSizeAndAMissingFileAreSizeErrors) {
  // A folder with something in it takes the name of the output file, so that file cannot be
  // written.
  std::filesystem::create_directories(folders().NewDecryptorPath() / containers_[0].filename() / "in the way");
  EXPECT_EQ(Decode(), "SizeError");
  RemoveFolder(folders().NewDecryptorPath() / containers_[0].filename());

  // The expected size is looked up by file name. Clearing the table lets the same containers pass
  // again.
  cache().abDataSize[containers_[1].filename()] = 5;
  EXPECT_EQ(Decode(), "SizeError");
  cache().abDataSize.clear();
  EXPECT_EQ(Decode(), "Success");

  paths::RemoveFile(containers_[2]);
  EXPECT_EQ(Decode(), "SizeError");
}

TEST_F(BundleCacheTest, AnUpdateWithinARunDecodesOnlyWhatItFetched) {
  Store().SetTutorial(tutorial::kGoToBoard, true);
  // DecodedFiles throws if the folder does not exist, and SetUp has removed it. This pass succeeds
  // without decoding anything, so the folder has to be made here.
  std::filesystem::create_directories(folders().NewDecryptorPath());
  EXPECT_EQ(Decode(), "Success");
  EXPECT_EQ(DecodedFiles(), 0);

  cache().downLoadABName = {containers_[1].filename()};
  EXPECT_EQ(Decode("Second"), "Success");
  EXPECT_EQ(DecodedFiles(), 1);
}

TEST(Catalog, RefusesBundleNamesThatLeadOutOfTheFolder) {
  const auto parse = [](const std::string& file) {
    return Catalog::Parse(R"({"bundles": [{"assets": [], "file": ")" + file + R"("}]})");
  };
  EXPECT_THAT(parse("pigs_01.bundle")->Bundles(), ElementsAre("pigs_01.bundle"));
  // The second name has the right ending and still must throw, so checking the ending alone would
  // not do.
  for (const char* name : {"../../appv2.db", "../x.bundle", "/x.bundle", "appv2.db", ""})
    EXPECT_ANY_THROW(parse(name)) << name;
}

}  // namespace
}  // namespace marl
