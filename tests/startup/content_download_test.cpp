/*
 * Drives the content download against a local server whose answers a test can lay down, with a
 * screen that agrees to whatever it is asked. A full run fills the Containers folder with bundles
 * and a catalog, decodes them into Decoded and opens the first scene; a failure arrives as a code
 * in errors_ instead. The content comes from the package unless UseServerContent is called before
 * the run. The work advances with the frames, so a start, pause or resume is followed by Pass.
 */
#include <gmock/gmock.h>

#include "content/download/bundle_system.h"
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "content/loaders/bundle_manager.h"
#include "content/settings/settings_files.h"
#include "datastore/numbers.h"
#include "datastore/store_tools.h"
#include "datastore/util.h"
#include "engine/base/settings.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"
#include "server/game_server.h"
#include "tests/startup/local_server_fixture.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

namespace fs = std::filesystem;
using http::Verdict;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Manager = Rovo_AssetBundleDownManager;

// A player who agrees to everything.
struct WillingScreen : DownloadScreen {
  Task<bool> ShowDownLoadInfo(int, float) override { co_return true; }
  void ShowDownloading() override {}
  void ShowDownABFIleQuantity(int index, int) override {
    // Index 0 is the first file. The exchange empties the action before it is called, so it runs
    // once however many files follow.
    if (index > 0) CallIfSet(std::exchange(before_transfer, {}));
  }
  Task<> ShowPreparing() override { co_return; }
  void LoadingAnimation(float progress) override { shown = progress; }
  Task<> Close() override { co_return; }
  void BlockTouches(bool) override {}
  void OpenAdControl() override {}
  void ResumeStatusText() override {}
  void OpenFirstScene() override { opened = true; }

  Action before_transfer;  // of the second file
  float shown = -1;        // the progress on the bar
  bool opened = false;
};

class ContentDownload : public LocalServerTest, gamestate::Upcalls {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    gamestate::SetUpcalls(this);
    Object& object = Object::Create("Download");
    (manager_ = object.Add<Rovo_AssetBundleDownManager>())->screen = screen_ = object.Add<WillingScreen>();
    Pass();
  }
  void TearDown() override {
    LocalServerTest::TearDown();
    // Taken back last: the fixture can still receive a call while the base tears down, but must
    // not stay registered once it is gone.
    gamestate::SetUpcalls(nullptr);
  }
  void ShowError(int code, Action) override { errors_.push_back(code); }

  static void Pass() {
    // A fixed number of frames and not a wait for the end, so a stalled transfer does not keep the
    // test here for good. Workers are waited for after each frame, which makes their results ready
    // for the next.
    for (int frame = 0; frame < 200; ++frame) {
      RunFrame();
      WaitForWorkers();
    }
  }
  void Run() {
    manager_->CallDownLoadAssetBundle();
    Pass();
  }
  static void UseServerContent() { Rovo_LoadAssetBundleManager::Instance().IsTouchFixData = true; }
  static fs::path Containers() { return Rovo_AssetBundleSystem::Instance().NewCreatePath(); }
  static fs::path Decoded() { return Rovo_AssetBundleSystem::Instance().NewDecryptorPath(); }
  static fs::path Package() { return paths::Packaged() / "default_ab" / "android"; }

  Ref<Rovo_AssetBundleDownManager> manager_;
  Ref<WillingScreen> screen_;
  std::vector<int> errors_;
};

TEST_F(ContentDownload, AnUnfinishedOrDamagedCopyOfThePackageIsMadeAgainWithoutAWord) {
  // The first start finds no folder, and a copy broken off before its catalog an empty one.
  const Action mishaps[] = {[] {},
                            [] {
                              RemoveFolder(Containers());
                              fs::create_directories(Containers());
                            },
                            [] { fs::remove(ListBundles(Containers()).back()); },
                            [] { fs::resize_file(ListBundles(Containers()).front(), 100); }};
  // The repair must go without a message about files passed over; at this level one logged as mere
  // information would be caught as well.
  SetLogLevel(LogLevel::kInfo);
  for (const Action& mishap : mishaps) {
    mishap();
    RemoveFolder(Decoded());
    testing::internal::CaptureStderr();
    Run();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("passed over")));
    EXPECT_TRUE(std::exchange(screen_->opened, false));
    EXPECT_EQ(ListBundles(Decoded()).size(), ListBundles(Package()).size());
  }
  SetLogLevel(LogLevel::kWarning);
  EXPECT_THAT(errors_, ElementsAre());
}

TEST_F(ContentDownload, ADamagedOrMissingPackageIsReported) {
  const fs::path share = TestScratchDir() / "share", package = share / "packaged" / "default_ab" / "android";
  // fs::copy creates the target folder but not its parents, so they have to exist first.
  fs::create_directories(package);
  fs::copy(Package(), package);
  fs::copy(paths::Packaged() / "content", share / "packaged" / "content");
  // From here on the game reads the copy, which can be cut short and removed while the real
  // package stays whole.
  paths::SetShareDir(share);

  fs::resize_file(ListBundles(package).front(), 100);
  Run();
  EXPECT_THAT(errors_, ElementsAre(108));
  EXPECT_FALSE(fs::exists(Decoded()));
  fs::remove_all(package);
  Run();
  EXPECT_THAT(errors_, ElementsAre(108, 108));
  EXPECT_FALSE(screen_->opened);
  paths::SetShareDir({});
}

TEST_F(ContentDownload, ACatalogThatPointsOutsideItsFolderChangesNothing) {
  Run();
  UseServerContent();
  // Version 7 makes the run ask for catalog_7.json, whose bundle path climbs two folders up.
  requests_.Next("/ab/v17/DataVersion.txt", Verdict::Answer("7"));
  requests_.Next("/ab/v17/catalog_7.json",
                 Verdict::Answer(R"({"bundles": [{"file": "../../appv2.db/.bundle", "size": 1, "assets": []}]})"));
  Run();
  EXPECT_THAT(errors_, ElementsAre(100));
  EXPECT_THAT(ListCatalogs(Containers()), ElementsAre(Containers() / "catalog_0.json"));
  EXPECT_EQ(ListBundles(Containers()).size(), ListBundles(Package()).size());
}

TEST_F(ContentDownload, APauseAbortsTheTransferAndAResumeRepeatsIt) {
  UseServerContent();
  screen_->before_transfer = [this] { requests_.Otherwise(Verdict::Stall()); };
  Run();
  // Every request from the second file on stalls, so the last one recorded is the file in transit.
  // Take also empties the record, which lets the check during the pause see new requests alone.
  const std::string stalled = requests_.Take().back().Path();
  // A file that has not yet begun shows an empty bar, not the full one of the file before.
  EXPECT_EQ(screen_->shown, 0);
  requests_.Otherwise({});
  Application::SetPaused(true);
  Pass();
  EXPECT_TRUE(requests_.Take().empty());

  Application::SetPaused(false);
  Pass();
  EXPECT_EQ(requests_.Take().at(0).Path(), stalled);
  EXPECT_TRUE(screen_->opened);
  EXPECT_THAT(errors_, ElementsAre());
}

TEST_F(ContentDownload, ASettingsFileThatFailsMidwayStopsTheRunAndTheContentStays) {
  UseServerContent();
  // The last of the settings files fails only once the catalog's bundles have been listed.
  screen_->before_transfer = [] { SettingsFiles::Instance().CheckWWW({}, ""); };
  Run();
  EXPECT_THAT(errors_, ElementsAre(100));
  EXPECT_FALSE(screen_->opened);
  // The failure ends the run but must not clear the folder: one catalog and its bundles remain.
  EXPECT_EQ(ListCatalogs(Containers()).size(), 1);
  EXPECT_FALSE(ListBundles(Containers()).empty());
}

TEST_F(ContentDownload, AResumeIsNoDamageBeforeTheRunHasListedTheContent) {
  UseServerContent();
  RemoveFolder(Containers());  // the player's own deletion from the data popup
  // Nothing is answered, so at the resume the containers are still missing because they have not
  // been fetched, and that must not be reported as damage.
  requests_.Otherwise(Verdict::Stall());
  manager_->CallDownLoadAssetBundle();
  Pass();
  Application::SetPaused(true);
  Pass();
  Application::SetPaused(false);
  Pass();
  EXPECT_THAT(errors_, ElementsAre());
}

TEST_F(ContentDownload, TheTitleAndTheMovieComeBeforeTheContentIsDecoded) {
  Util::GetInstance().SetTutorial(tutorial::kBasicsComplete, true);
  Run();
  const fs::path kept = TestScratchDir() / "decoded";
  fs::copy(Decoded(), kept, fs::copy_options::recursive);
  for (const auto& [scene, check] : {std::pair{scene_name::kIntro, Manager::Check::kUsable},
                                     {scene_name::kMovie, Manager::Check::kUsable},
                                     {scene_name::kFarm, Manager::Check::kIncomplete}}) {
    // In the first round the files are still there and fs::copy would fail on them without
    // overwriting; in later rounds the folder has been removed.
    fs::copy(kept, Decoded(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Scenes::Register(scene, [] {});
    Scenes::Load(scene);
    Pass();
    // The folder goes after the scene is up: with it missing, the intro and the movie still count
    // as usable, the farm as incomplete.
    RemoveFolder(Decoded());  // as at every new start of the game
    Task<Manager::Check> result = Manager::CheckABData();
    Pass();
    ASSERT_TRUE(result.IsDone()) << scene;
    EXPECT_EQ(result.Result(), check) << scene;
  }
  EXPECT_THAT(errors_, ElementsAre());
}

}  // namespace
}  // namespace marl
