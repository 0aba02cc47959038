#include <gmock/gmock.h>

#include "datastore/singleton.h"
#include "datastore/store_tools.h"
#include "engine/base/settings.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "server/game_server.h"
#include "startup/loading_game_director_controller.h"
#include "startup/startup_scenes.h"
#include "tests/startup/local_server_fixture.h"
#include "tests/support/test_support.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/message_popups.h"

namespace marl {
namespace {

using http::Verdict;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The title's data popup, with the content's size file answered as each test says.
class LoadingDataPopup : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    BuildPersistentRoot();
    Scenes::Register(scene_name::kLoading, BuildLoadingScene);
    Scenes::Load(scene_name::kLoading);
    Pass();
    director_ = FindComponent<Loading_GameDirectorController>();
  }
  static void Pass() {
    for (int frame = 0; frame < 100; ++frame) {
      RunFrame();
      WaitForWorkers();
    }
  }

  // Opens the popup, which asks for the size, and then the question whether to delete the content; its text.
  std::string AskToDeleteAfter(Verdict size_file) {
    requests_.Next("/ab/v17/ABAllSize.txt", std::move(size_file));
    director_->ShowDataItem(true, true);
    Pass();
    director_->DeleteAllAB();
    Pass();
    const Ref<YesNo_PopupController> question = FindComponent<YesNo_PopupController>();
    if (!question) return "no question";
    const std::string text = question->text->GetText();
    question->no_button->on_click();
    Pass();
    return text;
  }

  Ref<Loading_GameDirectorController> director_;
};

TEST_F(LoadingDataPopup, TheDeleteQuestionGivesTheLastSizeAnsweredOrAQuestionMark) {
  ASSERT_TRUE(director_);
  EXPECT_THAT(AskToDeleteAfter(Verdict::Stall()), HasSubstr("\n\n? MB"));
  EXPECT_THAT(AskToDeleteAfter(Verdict::Answer("ios_120.5,android_135.25")), HasSubstr("\n\n135.25 MB"));
  // A file without this platform's part answers nothing.
  EXPECT_THAT(AskToDeleteAfter(Verdict::Answer("ios_120.5")), HasSubstr("\n\n135.25 MB"));
  EXPECT_THAT(AskToDeleteAfter(Verdict::Answer("ios_1,android_7")),
              AllOf(HasSubstr("\n\n7 MB"), Not(HasSubstr("135"))));
}

}  // namespace
}  // namespace marl
