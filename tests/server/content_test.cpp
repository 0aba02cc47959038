/*
 * Starts the game server on a content folder and talks to it over HTTP as a game or a browser
 * would, comparing whole replies. Tests that need special content write it before `Start`, then
 * register players and send their requests. `Pass` moves the time on by hours where a reply
 * depends on it.
 */
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "server/content.h"
#include "tests/server/server_fixture.h"

namespace marl {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Served = ServerTest;

TEST_F(Served, MasterFilesAreEncryptedAndOnlyTheDataFileIsEverSkipped) {
  const fs::path data = Options().content_dir / "master/en/data.db";
  // Thirty seconds past 03:04, while the stamps that a client sends end at the minute. The stamp
  // 203001020304 is therefore older than the file and brings it again, and 203001020305 is newer
  // and brings -1.
  fs::last_write_time(data, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                std::chrono::seconds(DateTime(2030, 1, 2, 3, 4, 30).UnixSeconds()))));
  Start();
  const TestPlayer ann = Register("Ann");
  const auto download = [&](const std::string& name, const std::string& stamp) {
    const std::string reply =
        Post("/dl.php", ann.ByUuid({{"uno", ann.Id()}, {"m", name}, {"k", Setting("check_key")}, {"d", stamp}}));
    // Short answers such as -1 are not encrypted; where decryption gives nothing, the reply is
    // compared as it came.
    return crypto::Aes256Decrypt(reply, Setting("data_key"), Setting("data_iv")).value_or(reply);
  };
  EXPECT_EQ(Post("/update_version_info.php", {{"uno", ann.No()}, {"os", "2"}}), "0,1.0");
  EXPECT_EQ(Post("/ntimer_no_timezone_string.php", {{"owner", ann.No()}}), "2030-03-04 09:00:00");
  EXPECT_EQ(download("data_v16.bin", "0"), server::ReadWholeFile(data));
  EXPECT_EQ(download("data_v16.bin", "203001020304"), server::ReadWholeFile(data));
  EXPECT_EQ(download("data_v16.bin", "203001020305"), "-1");
  // A stamp far in the future does not hold back the other files.
  EXPECT_EQ(download("event_v3.bin", "209901010000"), "sixteen of event");
  EXPECT_EQ(download("quest_v1.bin", "209901010000"), "sixteen of quest");
  // The name of the file on disk is not one that a client may ask for.
  EXPECT_EQ(download("data.db", "0"), "-9999");
}

// Notice 1 has owner 0 and reaches both players; notice 2 names owner 1001, which is Ann, and
// comes a day later.
TEST_F(Served, NoticesComeUntilReadAndGrantsComeOnce) {
  std::ofstream(Options().content_dir / "seed/notices.csv")
      << "no,owner,after_days,word,value,text\n1,0,0,point,500,a\n2,1001,1,rank,3,a\n";
  std::ofstream(Options().content_dir / "seed/texts.csv") << "key,en,kr\na.title,Title,제목\na.comment,Body,\n";
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  const auto list = [&](const TestPlayer& who) {
    return Post("/info.php", {{"m", "6"}, {"p", who.No() + "," + who.uuid}});
  };
  EXPECT_EQ(list(ann), "1,1,point,500,Body,제목,0");
  // Ann's number with Bob's uuid is refused.
  EXPECT_EQ(list({ann.no, "", bob.uuid}), "-9999");
  // The second number is in no line of the notices, and gets the same answer.
  for (const char* notice : {",1", ",1000001"})
    EXPECT_EQ(Post("/info.php", {{"m", "7"}, {"p", ann.No() + "," + ann.uuid + notice}}), "1");
  EXPECT_EQ(list(ann), "0");
  Pass(24);
  EXPECT_EQ(list(ann), "1,2,rank,3,Body,제목,0");
  // The rank came once and is gone without having been marked as read, unlike the points, which
  // still wait for Bob a day later.
  EXPECT_EQ(list(ann), "0");
  EXPECT_EQ(list(bob), "1,1,point,500,Body,제목,0");
}

TEST_F(Served, EveryPageAndPosterLeadsSomewhere) {
  Start();
  const TestPlayer ann = Register("Ann");
  const std::string reward_page = "//pyra_reward/input_pyra_owner_id.php?uid=" + ann.Id() + "&checkId=";
  // The same page opens with the player's own check number, which is in the list below.
  EXPECT_EQ(Get(reward_page + "00").status, 403);
  std::vector<std::string> pages = {"/support.php?v=1.0&uid=3b9ac9ff&os=Android",
                                    "/rule.php",
                                    "/policy.php",
                                    "/store.php",
                                    "/migration_manual.html",
                                    "/swiper/",
                                    "/ad/p/ow/index",
                                    reward_page + ann.CheckId()};
  // Links lose the server's address because `Get` takes a path. Each picture must have a drawing
  // of the same name, ending in .svg, among the assets.
  const auto add_poster = [&](const std::string& link, const std::string& picture) {
    pages.push_back(Replace(link, server_->Url(), ""));
    const fs::path source = TestSourceDir() / "../assets/images" / Replace(picture, server_->Url() + "/image/", "");
    EXPECT_TRUE(fs::exists(fs::path(source).replace_extension(".svg"))) << picture;
  };
  // Each slot is asked twice, 24 hours apart, as every round moves the time on by 12.
  for (const char* slot : {"1", "2", "1", "2"}) {
    const auto ad = Split(Post("/get_news_ad.php", {{"t", slot}}), ',');
    ASSERT_EQ(ad.size(), 3);
    add_poster(ad[1], ad[2]);
    Pass(12);
  }
  const auto messages = nlohmann::json::parse(Post("/get_popup_message_json.php", {{"pkg", "marl"}, {"o", "2"}}));
  EXPECT_EQ(messages["data_count"], messages["data"].size());
  for (const auto& message : messages["data"]) add_poster(message["url"], message["image"]);

  const std::regex link("href=\"([^\"]+)\"");
  // The list grows while it is walked, so it goes by index: an iterator would not survive
  // `push_back`. Links already listed are not added again, which lets the walk end though pages
  // link to each other.
  for (size_t i = 0; i < pages.size(); ++i) {
    const HttpAnswer page = Get(pages[i]);
    EXPECT_EQ(page.status, 200) << pages[i];
    for (std::sregex_iterator match(page.body.begin(), page.body.end(), link), end; match != end; ++match) {
      if (!std::ranges::count(pages, match->str(1))) pages.push_back(match->str(1));
    }
  }
}

TEST_F(Served, FilesComeOnlyFromThePublicFolders) {
  Start();
  const std::string bundle = "/ab/v17/android/pig.bundle";
  EXPECT_EQ(Get(bundle + "?c=5").body, "bundle bytes");
  // The length of "bundle bytes".
  EXPECT_EQ(Get(bundle, true).length, "12");
  // Folders, absent files, private content, and climbs out of the public folders, plain or
  // percent-encoded, all get the same 404.
  for (const char* path :
       {"/ab/v17", "/ab/v17/none", "/master/en/data.db", "/seed/notices.csv", "/ab/../master/en/data.db",
        "/ab/%2e%2e/%2e%2e/state/server.db", "///etc/passwd", "/../../../state/server.db", "/owners.php"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  httplib::Client client("127.0.0.1", port_);
  // Both ranges begin past the 12 bytes of the file, and the whole of it comes back.
  EXPECT_EQ(client.Get(bundle, {{"Range", "bytes=900-901,5000-"}})->body, "bundle bytes");
  EXPECT_EQ(Get("/" + std::string(5000, 'a')).status, 400);
  EXPECT_EQ(Send("/none.php", {}).status, 404);
}

TEST_F(Served, ErrorReportsAreKept) {
  Start();
  EXPECT_EQ(Post("/set_db_error.php", {{"uno", "0"}, {"info", "no app db"}, {"os", "2"}, {"ver", "1.0"}}), "1");
  // The answer alone does not show that the report was stored, so the state is searched for its
  // text.
  EXPECT_THAT(StoredState(), HasSubstr("no app db"));
}

TEST_F(Served, AnUnusableSetUpIsOneClearError) {
  Start();
  const auto error_of = [](const GameServerOptions& options) -> std::string {
    try {
      GameServer server(options);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    // Reached when the server starts after all; an empty text contains none of the expected words.
    return "";
  };
  GameServerOptions options = Options();
  // The server started above already holds this port.
  options.port = port_;
  EXPECT_THAT(error_of(options), HasSubstr("cannot listen"));
  std::ofstream(options.content_dir / "seed/messages.csv", std::ios::app) << "3,short\n";
  // The added line is the fourth of its file and has too few fields; the error must name both file
  // and line. Fresh options are used because the others still carry the busy port.
  EXPECT_THAT(error_of(Options()), HasSubstr("messages.csv:4"));
  options.content_dir /= "none";
  // The port is still taken here, yet the missing folder is what gets reported, so the content is
  // looked at before the port.
  EXPECT_THAT(error_of(options), HasSubstr("no content folder"));
}

}  // namespace
}  // namespace marl
