// A device folder of its own that talks, in lock step, to a game server of its own: what every start-up test stands on.
#pragma once

#include <gtest/gtest.h>

#include "datastore/singleton.h"
#include "engine/base/settings.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/scene/frame.h"
#include "server/game_server.h"
#include "tests/support/test_support.h"

namespace marl {

class LocalServerTest : public testing::Test {
 protected:
  void SetUp() override {
    datastore::UseDataDir(TestScratchDir() / "device");
    SetSetting("game_server_url", server_.Url());
    http::SetLockstep(true);
  }
  void TearDown() override {
    Application::Shutdown();
    http::CancelAll();
    ResetSingletons();
  }

  GameServer server_{
      {.data_dir = TestScratchDir() / "server", .content_dir = paths::ServerContent(), .neighbours = false}};
  http::Recorder requests_;
};

}  // namespace marl
