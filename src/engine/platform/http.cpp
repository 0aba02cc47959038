/*
 * Runs requests through one curl multi handle, driven from the frame loop. Send queues a transfer
 * after the interceptor has chosen whether it passes, breaks, stalls or is answered at once. Pump
 * starts the waiting ones, moves bytes and hands finished responses to their callbacks. The shared
 * client has no locks, so calls belong on one thread.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <list>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "engine/scene/frame.h"

namespace marl::http {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr long kMaxRedirects = 8;
// The longest single wait in lockstep; network activity ends it sooner.
constexpr int kPollMilliseconds = 100;

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Yields an empty handle when curl rejects the address, which UrlPiece turns into empty text.
UrlHandle ParseUrl(const std::string& url) {
  UrlHandle handle(curl_url(), curl_url_cleanup);
  if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) handle.reset();
  return handle;
}

// Takes ownership of text that curl allocated; null becomes an empty string.
std::string TakeCurlText(char* text) {
  std::string result = text ? text : "";
  curl_free(text);
  return result;
}

std::string UrlPiece(const UrlHandle& handle, CURLUPart piece) {
  char* text = nullptr;
  if (handle) curl_url_get(handle.get(), piece, &text, 0);
  return TakeCurlText(text);
}

// Expects the lower-case form that HostOf returns, with brackets round an IPv6 address.
bool IsLoopback(const std::string& host) { return host == "localhost" || host == "[::1]" || host.starts_with("127."); }

// One request, from the call that sends it until its result is handed over.
class Transfer {
 public:
  Transfer(Request request, std::function<void(Response)> done)
      : request_(std::move(request)), done_(std::move(done)) {}
  // Clears away the partial file of a failed or cancelled transfer. After a success, KeepFile has
  // already moved it to its final name.
  ~Transfer() {
    Release();
    if (!request_.save_to.empty()) paths::RemoveFile(UnfinishedFile());
  }

  // Must run before the transfer starts. Pass and cut leave it waiting, so a real request follows;
  // the other verdicts keep it off the network.
  void Apply(const Verdict& verdict) {
    if (!IsHttpUrl(request_.url)) return Fail("not an http or https address");
    switch (verdict.kind) {
      case Verdict::Kind::kPass: break;
      case Verdict::Kind::kDrop: return Fail("connection dropped");
      case Verdict::Kind::kCut: breaks_halfway_ = true; break;
      case Verdict::Kind::kStall: state_ = State::kStalled; break;
      case Verdict::Kind::kAnswer:
        // Set before Receive, which reads the length through AnnouncedLength while there is no
        // curl handle.
        response_.content_length = verdict.body.size();
        response_.url = request_.url;
        if (request_.method != Method::kHead && !Receive(verdict.body)) return Fail("cannot write the file");
        return Complete(verdict.status);
    }
  }

  void Tick(double elapsed_seconds) {
    if (IsFinished()) return;
    if (request_.progress && request_.progress->abort) return Fail("aborted");
    // Running transfers are timed by curl itself, so only stalled ones count time here. Without a
    // positive timeout a stall lasts until it is aborted or cancelled.
    if (state_ != State::kStalled || request_.timeout_seconds <= 0) return;
    stalled_seconds_ += elapsed_seconds;
    if (stalled_seconds_ >= request_.timeout_seconds) Fail("timed out");
  }

  void StartIfWaiting(CURLM* multi) {
    if (state_ != State::kWaiting) return;
    easy_ = curl_easy_init();
    if (!easy_) return Fail("out of memory");
    Configure();
    if (request_.method == Method::kPost) AttachForm();
    multi_ = multi;
    curl_multi_add_handle(multi, easy_);
    state_ = State::kRunning;
  }

  void End(CURLcode result) {
    // An HTTP error such as 404 is still CURLE_OK and goes on to Complete with its status.
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    char* url = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
    response_.content_length = AnnouncedLength();
    // The text belongs to the curl handle, so it is copied before Complete releases that handle.
    response_.url = url ? url : request_.url;
    Complete(static_cast<int>(status));
  }

  void HandOver() {
    if (response_.Failed()) {
      // Logs the path alone, which leaves out the query.
      LogWarning("{} failed: {}", request_.Path(),
                 response_.status ? std::to_string(response_.status) : response_.error);
    }
    // Moves the response out, so this may run only once for a transfer.
    if (done_) Guarded("request", [this] { done_(std::move(response_)); });
  }

  bool IsRunning() const { return state_ == State::kRunning; }
  bool IsFinished() const { return state_ == State::kFinished; }

 private:
  enum class State { kWaiting, kRunning, kStalled, kFinished };

  void Configure() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    // Lets Client::Perform find the transfer again from its curl handle.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // curl silently repeats a request whose reused connection dies, and a shipment or a bid must not arrive twice.
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    // Covers the whole transfer, so 1.5 seconds becomes 1500; zero means no limit to curl.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout_seconds * 1000));
    curl_easy_setopt(easy_, CURLOPT_NOBODY, static_cast<long>(request_.method == Method::kHead));
    // An empty proxy overrides proxy settings from the environment, so local servers are reached
    // directly.
    if (IsLoopback(HostOf(request_.url))) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    // Removes the Expect header, with which curl may hold back a larger body until the server
    // agrees. The list must outlive the transfer, so Release frees it.
    headers_ = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // The plus turns the lambda into a plain function pointer, which the variadic call needs.
    // Returning less than was offered makes curl end the transfer with an error.
    curl_easy_setopt(
        easy_, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* transfer) -> size_t {
          return static_cast<Transfer*>(transfer)->Receive({data, size}) ? size : 0;
        });
  }

  void AttachForm() {
    if (!request_.file) {
      std::vector<std::string> pairs;
      for (const auto& [name, value] : request_.fields) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
      // This option copies the joined text, which is gone after the statement.
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, Join(pairs, "&").c_str());
      return;
    }
    form_ = curl_mime_init(easy_);
    const auto add = [this](const std::string& name, const std::string& bytes) {
      curl_mimepart* part = curl_mime_addpart(form_);
      curl_mime_name(part, name.c_str());
      // The explicit size lets the bytes contain zeros.
      curl_mime_data(part, bytes.data(), bytes.size());
      return part;
    };
    for (const auto& [name, value] : request_.fields) add(name, value);
    curl_mimepart* file = add(request_.file->field, request_.file->bytes);
    curl_mime_filename(file, request_.file->file_name.c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_);
  }

  // The length is -1 when the server names none; an intercepted answer has the size of its body.
  int64_t AnnouncedLength() const {
    if (!easy_) return response_.content_length;
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
  }

  // Beside the target, so that replacing it stays within one folder.
  std::filesystem::path UnfinishedFile() const { return request_.save_to.string() + ".download"; }

  bool Receive(std::string_view bytes) {
    // The first piece passes. Of 1000 announced bytes, 400 received and 200 more would exceed 500,
    // so the transfer breaks there. An unknown length of -1 halves to 0, which breaks at the
    // second piece.
    if (breaks_halfway_ && received_ > 0 && received_ + std::ssize(bytes) > AnnouncedLength() / 2) return false;
    received_ += std::ssize(bytes);
    if (request_.progress) {
      request_.progress->received = received_;
      request_.progress->total = std::max<int64_t>(AnnouncedLength(), 0);
    }
    if (request_.save_to.empty()) {
      response_.body += bytes;
      return true;
    }
    if (!file_.is_open()) {
      std::error_code seen_when_writing;
      std::filesystem::create_directories(request_.save_to.parent_path(), seen_when_writing);
      file_.open(UnfinishedFile(), std::ios::binary | std::ios::trunc);
    }
    return file_.write(bytes.data(), bytes.size()).good();
  }

  bool KeepFile() {
    // Creates the file even when the body was empty and no bytes ever came.
    if (!Receive("")) return false;
    file_.close();
    // Closing flushes, so a late write error shows up before the target is replaced.
    return file_.good() && IgnoreErrors([this] { paths::ReplaceFile(UnfinishedFile(), request_.save_to); });
  }

  void Complete(int status) {
    response_.status = status;
    // Error replies are not kept: their bytes stay in the unfinished file, which the destructor
    // removes.
    if (response_.Ok() && !request_.save_to.empty() && !KeepFile()) return Fail("cannot write the file");
    Release();
  }

  void Fail(std::string reason) {
    // Replaces the whole response, so a status or partial body gathered earlier is lost.
    response_ = {.error = std::move(reason)};
    Release();
  }

  // Runs again from the destructor, hence the exchanges with null. The handle must leave the multi
  // handle before its cleanup, and the form and headers are freed after the handle that refers to
  // them.
  void Release() {
    if (easy_ && multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    curl_mime_free(std::exchange(form_, nullptr));
    curl_slist_free_all(std::exchange(headers_, nullptr));
    state_ = State::kFinished;
  }

  Request request_;
  std::function<void(Response)> done_;
  Response response_;
  State state_ = State::kWaiting;
  double stalled_seconds_ = 0;
  int64_t received_ = 0;
  bool breaks_halfway_ = false;
  std::ofstream file_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_mime* form_ = nullptr;
  curl_slist* headers_ = nullptr;
};

struct Client {
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  // Moves whatever bytes can be moved without waiting.
  void Perform() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // End destroys the handle and with it the message, so the result is passed by value and
      // nothing reads the message afterwards.
      if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
    }
  }

  void PerformToEnd(const Transfer& transfer) {
    while (transfer.IsRunning()) {
      Perform();
      if (transfer.IsRunning()) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }

  CURLM* multi = nullptr;
  // A list, because curl holds pointers to the transfers and list nodes keep their address, even
  // when spliced.
  std::list<Transfer> transfers;
  Interceptor interceptor;
  bool lockstep = false;
};

// Never destroyed: pending callbacks may hold things whose owners are gone by the time statics are.
Client& TheClient() {
  static Client* client = new Client;
  return *client;
}

const FrameHook pump_hook(Phase::kServices, [] { Pump(Time::UnscaledDelta()); });
const FrameHook shutdown_hook(Phase::kShutdown, CancelAll);

}  // namespace

std::string Request::Path() const {
  const size_t scheme_end = url.find("://");
  const size_t start = url.find('/', scheme_end == url.npos ? 0 : scheme_end + 3);
  // A host followed by /a/b?x=1 gives /a/b; with no slash after the host the path is "/".
  return start == url.npos ? "/" : url.substr(start, url.find_first_of("?#", start) - start);
}

// The first field of that name wins, and a missing one looks the same as an empty one.
std::string Request::Field(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
  return found == fields.end() ? "" : found->second;
}

std::string Response::Text() const {
  return body.starts_with(kByteOrderMark) ? body.substr(kByteOrderMark.size()) : body;
}

void Send(Request request, std::function<void(Response)> done) {
  Client& client = TheClient();
  const Verdict verdict = client.interceptor ? client.interceptor(request) : Verdict{};
  // Even a transfer that finishes at once stays in the list until Pump, so the callback does not
  // run inside Send.
  client.transfers.emplace_back(std::move(request), std::move(done)).Apply(verdict);
}

Task<Response> Fetch(Request request) {
  Completion<Response> response;
  // CancelAll drops the callback without calling it, so a cancelled request does not set the
  // response.
  Send(std::move(request), [response](Response result) { response.Set(std::move(result)); });
  return response;
}

Task<Response> Get(std::string url) { return Fetch({.url = std::move(url)}); }

std::string HostOf(const std::string& url) {
  return IsHttpUrl(url) ? ToLower(UrlPiece(ParseUrl(url), CURLUPART_HOST)) : "";
}

std::string ResolveLink(const std::string& base, const std::string& link) {
  const UrlHandle handle = ParseUrl(base);
  // Setting an address on a filled handle resolves it against the old one: base path /a/b with
  // link c gives /a/c.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK) return "";
  return UrlPiece(handle, CURLUPART_URL);
}

std::string Escape(std::string_view text) {
  // curl takes a length of zero to mean zero-terminated text, which a view need not be, so empty
  // text is answered first.
  return text.empty() ? "" : TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

void Pump(double elapsed_seconds) {
  Client& client = TheClient();
  if (client.transfers.empty()) return;
  for (Transfer& transfer : client.transfers) {
    // Ticking comes first, so a request aborted while waiting is not sent.
    transfer.Tick(elapsed_seconds);
    transfer.StartIfWaiting(client.multi);
    if (client.lockstep) client.PerformToEnd(transfer);
  }
  client.Perform();

  // Callbacks send and cancel requests, so they run apart from the list.
  std::list<Transfer> finished;
  for (auto next = client.transfers.begin(); next != client.transfers.end();) {
    const auto transfer = next++;
    if (transfer->IsFinished()) finished.splice(finished.end(), client.transfers, transfer);
  }
  // These are already out of the client's list, so a callback that cancels everything does not
  // stop the remaining ones from being delivered.
  for (; !finished.empty(); finished.pop_front()) finished.front().HandOver();
}

int PendingCount() { return static_cast<int>(TheClient().transfers.size()); }

// Empties the list before the transfers are destroyed, so whatever their destruction sets off sees
// no pending requests. Their callbacks are not run.
void CancelAll() { std::exchange(TheClient().transfers, {}); }

void SetLockstep(bool lockstep) { TheClient().lockstep = lockstep; }

void SetInterceptor(Interceptor interceptor) { TheClient().interceptor = std::move(interceptor); }

Recorder::Recorder() {
  // Captures this recorder's address, so it must stay in place until its destructor removes the
  // interceptor.
  SetInterceptor([this](const Request& request) { return Decide(request); });
}

Recorder::~Recorder() { SetInterceptor(nullptr); }

void Recorder::Next(std::string path, Verdict verdict) { queued_.emplace_back(std::move(path), std::move(verdict)); }

Verdict Recorder::Decide(const Request& request) {
  log_.push_back(request);
  // Verdicts for a path are used up in the order queued: with two for /a, the third request to it
  // gets the fallback.
  const auto found = std::ranges::find(queued_, request.Path(), &decltype(queued_)::value_type::first);
  if (found == queued_.end()) return otherwise_;
  Verdict verdict = std::move(found->second);
  queued_.erase(found);
  return verdict;
}

}  // namespace marl::http
