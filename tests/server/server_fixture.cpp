/*
 * Prepares a small content directory and a fixed clock for each test, starts the server on it and
 * turns game actions into HTTP requests. The builders of field sets fill in identity and check
 * keys, the action methods send them through Post, and Post expects status 200. Send is the bare
 * form for tests that want to see other statuses. Requests go to port_, which is normally set by
 * Start, and the stored state survives a new Start because the data directory is left alone.
 */
#include "tests/server/server_fixture.h"

#include <httplib.h>

#include <fstream>

#include "engine/base/random.h"
#include "server/database.h"

namespace marl {
namespace {

namespace fs = std::filesystem;
using server::Database;
using std::to_string;

// merge moves over only the keys that fields lacks, so what the caller gives always wins over a
// default. For example, a uno passed to ByNumber replaces the decimal number.
Fields With(Fields fields, Fields defaults) {
  fields.merge(defaults);
  return fields;
}

// A failed connection becomes status 0, which no HTTP reply can have, so it shows up as a failed
// expectation and not as a crash. The length is read from the header because a HEAD reply has no
// body to measure.
HttpAnswer AnswerOf(const httplib::Result& result) {
  return result ? HttpAnswer{result->status, result->body, result->get_header_value("Content-Length")} : HttpAnswer{0};
}

}  // namespace

Fields TestPlayer::ByUuid(Fields fields) const { return With(fields, {{"uno", No()}, {"uuid", uuid}}); }
Fields TestPlayer::ByNumber(Fields fields) const { return With(fields, {{"uno", No()}, {"checkId", CheckId()}}); }
// The name of the check field is a parameter because the migration pages spell it checkid.
Fields TestPlayer::ById(Fields fields, const std::string& check_field) const {
  return With(fields, {{"id", Id()}, {check_field, CheckId()}});
}

void ServerTest::SetUp() {
  // The zone has to be set before tzset, which makes the C library read it again. Otherwise local
  // times would depend on the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  // Tests compare full timestamps against this start: an auction opened at 09:00 ends at 21:00.
  Clock::Set(DateTime(2030, 3, 4, 9));
  SetRandomSeed(7);
  const fs::path content = Options().content_dir, assets = TestSourceDir() / "../assets";
  fs::create_directories(content / "master/en");
  fs::create_directories(content / "ab/v17/android");
  fs::copy(assets / "server", content / "seed");
  fs::copy(assets / "web", content / "web", fs::copy_options::recursive);
  std::ofstream(content / "ab/v17/android/pig.bundle") << "bundle bytes";
  std::ofstream(content / "master/en/event.db") << "sixteen of event";
  std::ofstream(content / "master/en/quest.db") << "sixteen of quest";
  // Tests rely on these rows. Kind 2 has the 900 that bounds what piglets sell for, 508 is
  // kLegend, and kind 4 has a NULL start date where the others have an empty one, which keeps it
  // out of the neighbours' auctions.
  Database(content / "master/en/data.db", Database::Access::kReadWrite).RunScript(R"(
    CREATE TABLE pig_about (pNo, rare, maxPrice, no_young, eatable, isExer, startDate, minRange, bigRange);
    INSERT INTO pig_about VALUES (1, 1, 400, '700-703', '', 0, '', 8, 30), (2, 2, 900, '704-707', '3', 0, '', 8, 35),
      (3, 4, 3000, '724-727', '2 3', 1, '', 10, 45), (4, 1, 500, '753-756', '', 0, NULL, 8, 30),
      (508, 0, 8000, '720-723', '', 0, '', 5, 60), (700, 0, 0, '', '', 0, '', 0, 0);)");
}

GameServerOptions ServerTest::Options() const {
  return {.data_dir = TestScratchDir() / "state",
          .content_dir = TestScratchDir() / "content",
          .language = "kr",
          .neighbours = false};
}

void ServerTest::Start(bool neighbours) {
  // The old server has to be gone before the next one opens the same data directory. This also
  // makes Start a restart in the middle of a test.
  server_.reset();
  GameServerOptions options = Options();
  options.neighbours = neighbours;
  server_ = std::make_unique<GameServer>(options);
  port_ = server_->Port();
}

// Opens its own connection to the server's database and writes each row as its table name followed
// by its values. Uploaded files outside the database do not show up here.
std::string ServerTest::StoredState() const {
  Database db(Options().data_dir / "server.db", Database::Access::kReadWrite);
  std::string state;
  for (const auto& table : db.Rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const size_t columns = db.Rows("PRAGMA table_info(" + table.Text(0) + ")").size();
    for (const auto& row : db.Rows("SELECT * FROM " + table.Text(0))) {
      state += "\n" + table.Text(0);
      for (size_t i = 0; i < columns; ++i) state += " " + row.Text(i);
    }
  }
  return state;
}

HttpAnswer ServerTest::Send(const std::string& path, const Fields& fields) const {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(name + "=" + UrlEncode(value));
  // Values are encoded but names are not, so names must be plain. Each form also carries cash=7
  // beside the fields of the test, so a page that turned down fields it does not know would fail.
  return AnswerOf(httplib::Client("127.0.0.1", port_)
                      .Post(path, Join(pairs, "&") + "&cash=7", "application/x-www-form-urlencoded"));
}

std::string ServerTest::Post(const std::string& path, const Fields& fields) const {
  const HttpAnswer answer = Send(path, fields);
  // A wrong status is reported without ending the test, since a method that returns a value cannot
  // use ASSERT. The body is still returned to the caller.
  EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
  return answer.body;
}

std::string ServerTest::Upload(const std::string& path, const Fields& parts) const {
  // Parts whose name ends in _db are sent as files. Their file name climbs two directories up, so
  // a server that saved under it would write outside its own directory.
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : parts)
    items.push_back({name, value, name.ends_with("_db") ? "../../escape.dat" : "", ""});
  const HttpAnswer answer = AnswerOf(httplib::Client("127.0.0.1", port_).Post(path, items));
  // Other statuses become the word failed and are not reported here, because one test expects an
  // upload that is too large to be turned down.
  return answer.status == 200 ? answer.body : "failed";
}

HttpAnswer ServerTest::Get(const std::string& path, bool head) const {
  httplib::Client client("127.0.0.1", port_);
  return AnswerOf(head ? client.Head(path) : client.Get(path));
}

Records ServerTest::RecordsOf(const std::string& reply) {
  Records records;
  for (const std::string& part : Split(reply, '&')) records.push_back(Split(part, ','));
  // Drops the status: "1&5,150&6,200" leaves two records, and a bare "1" leaves none.
  records.erase(records.begin());
  return records;
}

TestPlayer ServerTest::Register(const std::string& name) const {
  const std::string uuid = crypto::RandomUuid();
  return {ParseInt(Post("/owners.php", {{"ownerName", name}, {"uuid", uuid}})), name, uuid};
}

Fields ServerTest::PigFields(const TestPlayer& player, TestPig pig, int mode, int price) {
  // Mode 2 is a shipment and has its own key function. The key covers the same number, kind, form,
  // price and weight as the fields, so changing one of them afterwards makes the key wrong.
  const auto key = mode == 2 ? checksum::ShipKey : checksum::PigKey;
  return player.ById({{"pigNo", to_string(pig.no)},
                      {"bType", to_string(pig.kind)},
                      {"nType", to_string(pig.form)},
                      {"weight", FormatShortest(pig.weight)},
                      {"food", ""},
                      {"price", to_string(price)},
                      {"m", to_string(mode)},
                      {"r", "1"},
                      {"key", key(pig.no, pig.kind, pig.form, price, pig.weight)}});
}

std::string ServerTest::Ship(const TestPlayer& player, TestPig pig, int price) const {
  // A shipped pig is sent with its form equal to its kind, in place of the young form 700 that
  // TestPig starts with. pig is a copy, so the caller's stays as it was.
  pig.form = pig.kind;
  return Post("/bye_ship.php", PigFields(player, pig, 2, price));
}

std::string ServerTest::Exhibit(const TestPlayer& player, TestPig pig, Fields traits) const {
  // The auction request carries neither kind nor weight, so the server must already know them from
  // this report. Without it there would be nothing to exhibit.
  EXPECT_EQ(Post("/bye.php", PigFields(player, pig, 1)), "1");
  return Post("/auction.php", With(traits, {{"pigNo", to_string(pig.no)},
                                            {"owner", player.No()},
                                            {"checkId", player.CheckId()},
                                            {"rare", "1"},
                                            {"isExer", "0"},
                                            {"foodtype", "0"},
                                            {"sex", "0"},
                                            {"p", "1"}}));
}

std::string ServerTest::Withdraw(const TestPlayer& player, int pig_no) const {
  return Post("/auction.php",
              {{"pigNo", to_string(pig_no)}, {"owner", player.No()}, {"checkId", player.CheckId()}, {"p", "0"}});
}

// The key covers the price alone, so a test may change the seller or the pig number and keep the
// key.
Fields ServerTest::BidFields(const TestPlayer& player, int seller, int pig_no, int price) {
  return player.ById({{"pigNo", to_string(pig_no)},
                      {"owner", to_string(seller)},
                      {"price", to_string(price)},
                      {"key", checksum::BidKey(price)},
                      {"m", "1"}});
}

std::string ServerTest::Bid(const TestPlayer& player, int seller, int pig_no, int price) const {
  return Post("/bidauction.php", BidFields(player, seller, pig_no, price));
}

std::string ServerTest::Result(const TestPlayer& player, int seller, int pig_no) const {
  // Asking about one's own lot takes another mode and field than asking about a bid, even though
  // both name the lot as seller and pig number.
  const bool own = seller == player.no;
  return Post("/getauction.php", player.ByUuid({{"mode", own ? "1" : "0"},
                                                {own ? "exhibit" : "bid", fmt::format("{},{}", seller, pig_no)}}));
}

Records ServerTest::Search(const TestPlayer& player, Fields filter) const {
  // The defaults sort by weight, heaviest first, and ask for up to 30 lots. A test overrides only
  // the fields it is about.
  const std::string reply = Post("/auctionSearch.php", With(filter, {{"p", "0"},
                                                                     {"r", "0"},
                                                                     {"e", ""},
                                                                     {"f", ""},
                                                                     {"w", "99"},
                                                                     {"d", "1"},
                                                                     {"s", "99"},
                                                                     {"ownerNo", player.No()},
                                                                     {"cnt", "30"},
                                                                     {"list", ""}}));
  EXPECT_EQ(Split(reply, '&').front(), "1");
  return RecordsOf(reply);
}

std::string ServerTest::Offer(const TestPlayer& player, int pig_no, int mode) const {
  // Form and weight are fixed, which is why an offer in a search always ends in 2,21.5.
  return Post(
      "/offer.php",
      player.ByUuid({{"pigNo", to_string(pig_no)}, {"nType", "2"}, {"weight", "21.5"}, {"m", to_string(mode)}}));
}

std::string ServerTest::Ranking(const TestPlayer& player, int type, int mode, int kind) const {
  return Post("/rankingSearch.php",
              player.ByUuid({{"t", to_string(type)}, {"p", "0"}, {"k", to_string(kind)}, {"m", to_string(mode)}}));
}

std::string ServerTest::News(const TestPlayer& player, int mode, int rank) const {
  return Post("/getshipmentbonus.php", player.ByUuid({{"mode", to_string(mode)}, {"r", to_string(rank)}}));
}

}  // namespace marl
