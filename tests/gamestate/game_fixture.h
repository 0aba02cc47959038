// A new owner with real database files, recorded requests, and screens that only note what they are asked to show.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <stdexcept>

#include "datastore/store_tools.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"
#include "gamestate/web_page.h"
#include "server/game_server.h"

namespace marl {

using datastore::RunMasterSql;
using datastore::RunUserSql;
using gamestate::Store;
using http::Verdict;
using testing::ElementsAre;
using testing::IsEmpty;

class FakeScreens : public gamestate::Upcalls {
 public:
  // What was shown since the last call, separated by "; ".
  std::string Take() { return Join(std::exchange(shown_, {}), "; "); }
  // Closes popups, oldest first, until no more open.
  void CloseAll();
  void CloseOne();
  // The open popups vanish unanswered, as when the player quits.
  void Abandon() { open_.clear(); }

  int loading = 0;
  int notice_badge = 0;
  bool truck_stalls = false;
  ContentState content = ContentState::kCurrent;
  WebPage page;

  std::string Text(const std::string& file, int key) override { return fmt::format("{}{}({{0}})", file, key); }
  void ChangeScene(const std::string& name, bool) override { shown_.push_back(name); }
  void ShowError(int code, Action handler) override { Open(handler, "error {}", code); }
  void ShowErrorTexts(const std::string& large, const std::string& small, Action handler, int, int) override {
    Open(handler, "{}: {}", large, small);
  }
  void ShowMessage(const std::string& text, Action yes, Action) override { Open(yes, "ask {}", text); }
  void ShowOKMessage(const std::string& text, Action handler, bool) override { Open(handler, "ok {}", text); }
  void ShowLoading() override { ++loading; }
  void CloseLoading(Action handler) override {
    loading = 0;
    CallIfSet(handler);
  }
  void SetNoticeBadge(int count) override { notice_badge = count; }
  void ShowWebPage(const WebPage& shown) override { page = shown; }
  void ShowTutorial(int no, Action handler) override { Open(handler, "tutorial {}", no); }
  void CheckTutorial() override { shown_.push_back("end of chain"); }
  void ShowBuyItemPopup(int item_no, Action bought) override { Open(bought, "buy {}", item_no); }
  void ShowRankPopup(int rank, Action handler) override { Open(handler, "rank {}", rank); }
  void ShowBadgePopup(int no, Action handler) override { Open(handler, "badge {}", no); }
  void ShowBonusPopup(const std::string&, const std::string&, RewardKind, int item_no, int count,
                      Action handler) override {
    Open(handler, "bonus {}x{}", item_no, count);
  }
  void ShowLoginBonusPopup(int code, int, const std::vector<int>& next, Action handler) override {
    Open(handler, "login {} then {} {} {}", code, next[0], next[1], next[2]);
  }
  void ShowRankupBonusPopup(int rank, Action handler) override { Open(handler, "rank bonus {}", rank); }
  void CheckContent(std::function<void(ContentState)> done) override { done(content); }
  void ShowContentError() override { shown_.push_back("content error"); }
  void StartRentGoOutTruck(int pig_no) override {
    if (truck_stalls) throw std::runtime_error("the truck does not start");
    shown_.push_back(fmt::format("truck takes {}", pig_no));
  }
  void StartRentBackTruck(int pig_no) override { shown_.push_back(fmt::format("truck brings {}", pig_no)); }

 private:
  template <class... Args>
  void Open(Action on_close, fmt::format_string<Args...> format, Args&&... args) {
    shown_.push_back(fmt::format(format, std::forward<Args>(args)...));
    open_.push_back(std::move(on_close));
  }

  std::vector<std::string> shown_;
  std::deque<Action> open_;
};

// The master tables are the game's own. Every request is answered "1" until StartServer.
class GameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the real server and registers the owner there.
  void StartServer();
  // Puts the life cycle in place anew, as a start of the game does.
  void StartLifeCycle();
  void LoadScene(const std::string& name);
  // Runs frames until no request, worker or short delay is left.
  void Settle();
  template <class T>
  T Await(Task<T> task) {
    Settle();
    return task.Result();
  }
  // The paths requested since the last call, separated by spaces.
  std::string TakePaths();
  // The field names of the last request to `path` since the log was last taken.
  std::string FieldNames(const std::string& path);

  // Replaces a kind; `changes` are assignments to its columns. By default it has 1 star and grows up in 10 hours.
  static void DefineKind(int kind, const std::string& changes = "");
  // A living pig that arrives now.
  static PigData AddPig(PigData pig);
  static void AddShipped(int kind, int count = 1, double weight = 10);
  static void Give(int item_no, bool switch_on = false);
  static void Pass(double seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); }
  // Makes event 9000 the only one: of this type, running for two more days with rally kinds 1 and 2.
  static void DefineEvent(int type);

  static PigDataManager& pigs() { return PigDataManager::GetInstance(); }
  static OtherDataManager& other() { return OtherDataManager::GetInstance(); }
  static BonusQuestManager& quests() { return BonusQuestManager::GetInstance(); }

  static constexpr int kHour = 3600, kDay = 86400;
  FakeScreens screens_;
  http::Recorder net_;
  std::optional<GameServer> server_;
};

}  // namespace marl
