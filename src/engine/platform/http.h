// The HTTP client: form posts, uploads and downloads that run beside the frame loop and end on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/task.h"

namespace marl::http {

enum class Method { kGet, kHead, kPost };

// Form fields, in the order in which they travel.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct FilePart {
  std::string field;
  std::string file_name;
  std::string bytes;
};

// Shared between a running transfer and whoever watches it.
struct Progress {
  int64_t received = 0;
  int64_t total = 0;   // 0 while unknown
  bool abort = false;  // set it to end the transfer as a connection failure
};

struct Request {
  Method method = Method::kGet;
  std::string url{};               // http or https; anything else is a connection failure
  Fields fields{};                 // the body of a post
  std::optional<FilePart> file{};  // makes the post a multipart form
  double timeout_seconds = 0;      // 0: none
  // Streams the body into this file in place of `Response::body`. Only a complete 200 reply replaces the file.
  std::filesystem::path save_to{};
  std::shared_ptr<Progress> progress{};

  // The address without host and query, such as "/bye.php".
  std::string Path() const;
  // The value of a form field, or "".
  std::string Field(std::string_view name) const;
};

struct Response {
  int status = 0;  // 0: no complete reply (no connection, time-out, abort)
  std::string body{};
  int64_t content_length = -1;  // as announced by the server; -1 when it was not
  std::string url{};            // where redirects ended
  std::string error{};          // why there is no reply, for the log

  // No reply, or an error status. A reply can be neither failed nor ok (a 204, say).
  bool Failed() const { return status == 0 || status >= 400; }
  bool Ok() const { return status == 200; }
  // The body without a leading byte-order mark.
  std::string Text() const;
};

// Sending. Main thread only; the result always arrives in a later pump, never inside the call.
void Send(Request request, std::function<void(Response)> done);
Task<Response> Fetch(Request request);
Task<Response> Get(std::string url);

// Addresses.
// "" when the text is no http or https address.
std::string HostOf(const std::string& url);
// `link` as seen from the page at `base`; "" when the two make no address.
std::string ResolveLink(const std::string& base, const std::string& link);
// Percent-encodes everything outside the unreserved set.
std::string Escape(std::string_view text);

// Driving. The frame loop pumps by itself; `elapsed_seconds` is the frame's unscaled time.
void Pump(double elapsed_seconds);
// Requests whose result has not been handed over yet.
int PendingCount();
// Drops every pending request without calling back (shutdown, end of a test).
void CancelAll();
// In lockstep a pump blocks and performs the waiting requests one by one in the order they were sent, so that a run on
// a fixed step does not depend on the speed of the network or the server.
void SetLockstep(bool lockstep);

// Interception, for tests and the play driver.
struct Verdict {
  enum class Kind { kPass, kAnswer, kDrop, kCut, kStall };
  Kind kind = Kind::kPass;
  int status = 200;
  std::string body{};

  static Verdict Answer(std::string body, int status = 200) { return {Kind::kAnswer, status, std::move(body)}; }
  static Verdict Drop() { return {Kind::kDrop}; }
  // The request is really made, and its connection breaks when half of the body has arrived.
  static Verdict Cut() { return {Kind::kCut}; }
  // No reply ever comes; the request's time-out runs in frame time.
  static Verdict Stall() { return {Kind::kStall}; }
};
using Interceptor = std::function<Verdict(const Request&)>;
void SetInterceptor(Interceptor interceptor);

// The interceptor for as long as it lives: keeps a log of the requests and plays out what was queued for their paths.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Decides the next request to `path` that has no earlier verdict waiting.
  void Next(std::string path, Verdict verdict);
  // Decides every request for which nothing is queued; at first they pass.
  void Otherwise(Verdict verdict) { otherwise_ = std::move(verdict); }
  // The requests since the last call.
  std::vector<Request> Take() { return std::exchange(log_, {}); }

 private:
  Verdict Decide(const Request& request);

  std::vector<std::pair<std::string, Verdict>> queued_;
  Verdict otherwise_;
  std::vector<Request> log_;
};

}  // namespace marl::http
