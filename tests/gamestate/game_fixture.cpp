/*
 * Sets up a game around real database files with a fixed clock and random seed, a recorder in
 * place of the network, and screens that queue popups. Tests drive it by loading scenes and
 * calling Settle, which alternates frames and workers until the requests run dry. Helpers write
 * rows straight into the master and user databases, so a test can start from any state without
 * playing up to it. StartServer swaps the canned answers for a real server.
 */
#include "tests/gamestate/game_fixture.h"

#include "engine/base/settings.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_support.h"

namespace marl {

void FakeScreens::CloseOne() {
  ASSERT_FALSE(open_.empty());
  // The callback is taken out of the queue before it runs, because it may open the next popup and
  // so change the queue. The frame afterwards lets work started by the callback go on.
  const Action on_close = open_.front();
  open_.pop_front();
  CallIfSet(on_close);
  RunFrame();
}

void FakeScreens::CloseAll() {
  while (!open_.empty()) CloseOne();
}

void GameTest::SetUp() {
  Clock::Set(DateTime(2030, 3, 4, 9));
  SetRandomSeed(1);
  // Must come before the first use of Store(), which the lines below fill.
  datastore::UseDataDir(TestScratchDir() / "save");
  gamestate::SetUpcalls(&screens_);
  SetSetting("game_server_url", "http://game.invalid");
  http::SetLockstep(true);
  net_.Otherwise(Verdict::Answer("1"));

  const paths::Path master = ShareDir() / "server/master/en";
  // This copy is the database that the contents of quest.db and event.db are then inserted into,
  // so it has to come first.
  paths::CopyFile(master / "data.db", Store().DATA_DB_PATH);
  for (const char* file : {"quest.db", "event.db"})
    ASSERT_EQ(Store().InsertToDataDB(paths::ReadFile(master / file).value()), 0);
  RunUserSql(
      "INSERT INTO user_default (keyname, keyvalue) VALUES ('ownerNo', '1001'), ('uuid', 'uuid-of-this-device'),"
      "('ownerName', 'Wren'), ('point', '3000'), ('rank', '1')");
}

void GameTest::TearDown() {
  Application::Shutdown();
  server_.reset();
  // The screens are a member of the fixture and die with it, so the game must drop its pointer to
  // them.
  gamestate::SetUpcalls(nullptr);
  ResetSingletons();
}

void GameTest::StartServer() {
  server_.emplace(GameServerOptions{.data_dir = TestScratchDir() / "server", .content_dir = ShareDir() / "server"});
  SetSetting("game_server_url", server_->Url() + "/");
  // Clears the canned "1", so that requests get through to the server.
  net_.Otherwise({});
  const ServerReply reply = Await(ServerRequest(Common::URL_OWNERS).Add("ownerName", "Wren").Uuid().Send());
  // Replaces the 1001 from SetUp with the number that the server has given out.
  Store().SetUserDefaultInt("ownerNo", ParseInt(reply.text));
  // Drops the registration from the log, so a test's first TakePaths shows only its own requests.
  net_.Take();
}

void GameTest::StartLifeCycle() {
  Application::Shutdown();
  Object& root = Object::Create("Root");
  // Without this, the next scene load would take the manager away with the old scene.
  KeepAcrossScenes(root);
  root.Add<LifeCycleManager>();
  RunFrame();
}

void GameTest::LoadScene(const std::string& name) {
  if (!Scenes::Exists(name)) Scenes::Register(name, [] {});
  Scenes::Load(name);
  Settle();
}

void GameTest::Settle() {
  // Runs at least once, so short delays pass even with no request pending. A worker may send a
  // request and an answer may start new work, hence the repetition.
  do {
    RunFor(1);
    WaitForWorkers();
  } while (http::PendingCount() > 0);
}

std::string GameTest::TakePaths() {
  std::vector<std::string> paths;
  for (const http::Request& request : net_.Take()) paths.push_back(request.Path());
  return Join(paths, " ");
}

std::string GameTest::FieldNames(const std::string& path) {
  std::vector<std::string> names;
  for (const http::Request& request : net_.Take()) {
    if (request.Path() != path) continue;
    // A later match replaces an earlier one. The whole log is used up, other paths included, and
    // without a match the result is empty.
    names.clear();
    for (const auto& [name, value] : request.fields) names.push_back(name);
  }
  return Join(names, " ");
}

void GameTest::DefineKind(int kind, const std::string& changes) {
  // The changes are applied by an UPDATE after the defaults, so "rare = 3" alters that column
  // alone. An empty text would break the SET clause, hence the harmless "rare = 1".
  RunMasterSql(fmt::format(
      "DELETE FROM pig_about WHERE pNo = {0};"
      "INSERT INTO pig_about (pNo, name, eatable, eatable_time, food, food_comp, isExer, rare, maxPrice, minPrice,"
      " no_young, lifeSpan, arrival_place, bigRange, minRange, startDate, endDate)"
      " VALUES ({0}, 'Test', '', 0, 1, 0, 0, 1, 1000, 100, '700-703', 10, '', 30, 5, '', '');"
      "UPDATE pig_about SET {1} WHERE pNo = {0}",
      kind, changes.empty() ? "rare = 1" : changes));
}

PigData GameTest::AddPig(PigData pig) {
  pig.arrival = gamestate::UtcNowText();
  pig.isAlive = 1;
  Store().CreatePigData(pig);
  // Read back by number, so the caller sees what the database holds.
  return Store().GetPigData(pig.no).value();
}

void GameTest::AddShipped(int kind, int count, double weight) {
  // The recursion numbers the rows 1 to count. Its first row is there regardless, so count must be
  // at least 1.
  RunUserSql(
      fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {1})"
                  " INSERT INTO pig_data (bType, nType, weight, isAlive, shipment)"
                  " SELECT {0}, {0}, '{2}', 0, '2030-01-01 00:00:00' FROM n",
                  kind, count, weight));
}

void GameTest::Give(int item_no, bool switch_on) {
  other().SetUserItemNum(item_no, 1);
  if (switch_on) other().SetUseItemState(item_no, true);
}

void GameTest::DefineEvent(int type) {
  // One row has to survive, since the UPDATE only rewrites what is there. The date helper's
  // argument counts forward from now: -kDay is yesterday, and 2 * kDay is two days ahead.
  RunMasterSql(fmt::format(
      "DELETE FROM event_about WHERE no != (SELECT min(no) FROM event_about);"
      "UPDATE event_about SET no = 9000, is_view = 1, type = {}, start_date_utc = '{}', end_date_utc = '{}';"
      "INSERT INTO event_stamp_rally_pig_about (event_no, pigNo) VALUES (9000, 1), (9000, 2)",
      type, Util::BeforeGmDateStr(-kDay), Util::BeforeGmDateStr(2 * kDay)));
}

}  // namespace marl
