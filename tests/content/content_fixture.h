// An owner who has finished the basic lessons, with all the baked content installed.
#pragma once

#include "content/download/baked_content.h"
#include "content/upcalls.h"
#include "datastore/numbers.h"
#include "engine/scene/scenes.h"
#include "tests/gamestate/game_fixture.h"
#include "tests/support/test_support.h"

namespace marl {

class ContentTest : public GameTest, private content::Upcalls {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::SetUpcalls(this);
    Store().SetTutorial(tutorial::kBasicsComplete, true);
    InstallBakedContent();
  }

  static void Enter(const std::string& scene, Action layout = [] {}) {
    Scenes::Register(scene, std::move(layout));
    Scenes::Load(scene);
    RunFrame();
  }

  int hour_ = 12;

 private:
  int GetHour() override { return hour_; }
  bool IsHourHeld() override { return true; }
};

}  // namespace marl
