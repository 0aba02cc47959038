/*
 * Runs the HTTP client against a real loopback server that the fixture starts on its own thread
 * for each test. Most tests go through Await, which starts a fetch and steps frames until its task
 * is done. The last one uses Send with callbacks in lockstep mode, where the test itself decides
 * how many frames and how much game time go by.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/platform/browser.h"
#include "engine/platform/paths.h"
#include "engine/scene/frame.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

class Http : public testing::Test {
 protected:
  void SetUp() override {
    setenv("http_proxy", "http://127.0.0.1:1", 1);  // must be passed by for loopback
    // Echoes the path and the body behind a UTF-8 byte order mark. The tests expect text without
    // the mark, so they also check that Text() drops it.
    server_.Post("/.*", [](const httplib::Request& request, httplib::Response& response) {
      const std::string parts = request.get_file_value("uno").content + "|" + request.get_file_value("db").content;
      response.body = "\xEF\xBB\xBF" + request.path + " " + (request.is_multipart_form_data() ? parts : request.body);
    });
    server_.Get("/big", [this](const auto&, auto& response) { response.set_content(big_, "text/plain"); });
    server_.Get("/away", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Binding comes before the thread starts, so url_ has its port before any request is made.
    url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    Application::Shutdown();
    unsetenv("http_proxy");
    // Makes listen_after_bind return; without it the join below would wait forever.
    server_.stop();
    thread_.join();
  }

  static http::Response Await(http::Request request) {
    const Task<http::Response> task = http::Fetch(std::move(request));
    // Even a refused address must not finish inside the call, since those go through here too.
    EXPECT_FALSE(task.IsDone());
    while (!task.IsDone()) RunFrame();
    return task.Result();
  }

  httplib::Server server_;
  std::thread thread_;
  std::string url_;
  const std::string big_ = std::string(3'000'000, 'p');
};

TEST_F(Http, PostsKeepFieldOrderDoubledSlashAndBinaryParts) {
  const http::Request form{
      .method = http::Method::kPost, .url = url_ + "//a/b.php", .fields = {{"z", "1,2+3 é"}, {"a", ""}}};
  // The comma, the plus and both UTF-8 bytes of é are escaped, a space becomes "+", and the empty
  // field keeps its "a=".
  EXPECT_EQ(Await(form).Text(), "//a/b.php z=1%2C2%2B3+%C3%A9&a=");
  // The explicit length keeps the bytes after the NUL.
  const std::string bytes("a\0\r\nb", 5);
  EXPECT_EQ(Await({http::Method::kPost, url_ + "/up", {{"uno", "7"}}, http::FilePart{"db", "x", bytes}}).Text(),
            "/up 7|" + bytes);
}

TEST_F(Http, OnlyACompleteDownloadReplacesTheFile) {
  const paths::Path file = TestScratchDir() / "bundle";
  paths::WriteFile(file, "old");
  EXPECT_EQ(Await({.method = http::Method::kHead, .url = url_ + "/big"}).content_length, big_.size());
  EXPECT_EQ(Await({.url = url_ + "/missing", .save_to = file}).status, 404);
  const auto aborted = std::make_shared<http::Progress>(http::Progress{.abort = true});
  EXPECT_EQ(Await({.url = url_ + "/big", .save_to = file, .progress = aborted}).status, 0);
  // Neither the 404 nor the abort, set before the fetch began, may touch the old content.
  EXPECT_EQ(paths::ReadFile(file), "old");

  const auto progress = std::make_shared<http::Progress>();
  EXPECT_TRUE(Await({.url = url_ + "/big", .save_to = file, .progress = progress}).Ok());
  EXPECT_TRUE(paths::ReadFile(file) == big_);
  EXPECT_EQ(progress->received, big_.size());
  EXPECT_EQ(progress->total, big_.size());
  // One entry means that no partial download is left beside the bundle.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TestScratchDir()), {}), 1);
}

TEST_F(Http, OnlyWebAddressesAreFetchedOrOpened) {
  std::vector<std::string> opened;
  SetBrowser([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", ""}) {
    EXPECT_EQ(Await({.url = url}).status, 0) << url;
    EXPECT_FALSE(OpenInBrowser(url)) << url;
  }
  // The first address is allowed; it is the redirect to a file that must fail.
  EXPECT_EQ(Await({.url = url_ + "/away"}).status, 0);
  EXPECT_TRUE(OpenInBrowser("https://example.org/"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
  // The handler refers to the local list, so it must go before the list does.
  SetBrowser(nullptr);
}

TEST_F(Http, LockstepAnswersInOneFrameAndStallsTimeOutInGameTime) {
  http::SetLockstep(true);
  http::Recorder recorder;
  recorder.Next("/slow", http::Verdict::Stall());
  std::string order;
  http::Send({.url = url_ + "/slow?x=1", .timeout_seconds = 15},
             [&](const auto& response) { order += response.error; });
  http::Send({.url = url_ + "/big"}, [&](const auto&) { order += "big "; });
  http::Send({.url = url_ + "/missing"}, [&](const auto&) { order += "missing "; });
  // A single frame must bring both real answers, while the stalled request stays pending.
  RunFrame();
  EXPECT_EQ(order, "big missing ");
  // With the frame before it this stays just short of the 15 seconds; the next 0.3 pass them.
  RunFor(14.8f);
  EXPECT_EQ(http::PendingCount(), 1);
  RunFor(0.3f);
  EXPECT_EQ(order, "big missing timed out");
  EXPECT_EQ(recorder.Take().size(), 3);
  http::SetLockstep(false);
}

}  // namespace
}  // namespace marl
