// The one way in which the game talks to its servers: a form post, a plain-text reply, and numbered failures.
//
//   Task<bool> RequestRefill(int trough_no) {
//     const ServerReply reply = co_await ServerRequest(Common::URL_...).OwnerNo().Add("t", trough_no).Cash().Send();
//     co_return reply.ReadOrShowError([&] {
//       const ReplyFields fields = reply.Split('&');
//       RequireReply(fields.Int(0) == 1);
//       for (const ReplyFields& record : fields.Records()) StoreStock(record.Int(0), record.Text(1));
//     });
//   }
//
// Write such a body as a free function or in a manager, not in a component: then it outlives the screen that asked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/http.h"
#include "engine/scene/task.h"
#include "gamestate/endpoints.h"

namespace marl {

// Results of requests, which are also the numbers of their error popups.
namespace request_error {
inline constexpr int kNone = 0;
inline constexpr int kFailed = 100;  // no connection, a time-out, a status other than 200, or an unreadable reply
inline constexpr int kClockDiffers = 101;
inline constexpr int kRefused = 102;
inline constexpr int kUnexpectedAtStartUp = 104;
inline constexpr int kNoOwnerOrMasterData = 107;
inline constexpr int kHttpStatus = 109;   // only where a request tells a bad status from a failed connection
inline constexpr int kNotAccepted = 110;  // the same requests' code for a first field other than 1
}  // namespace request_error

// Some requests linger a moment after success, so that their loading popup does not just flash.
inline Task<> ReplyPause() { return Milliseconds(750); }

// A reply or one of its records, cut into fields. A missing or malformed field throws.
class ReplyFields {
 public:
  ReplyFields(std::string_view text, char separator);

  int size() const { return static_cast<int>(fields_.size()); }
  const std::vector<std::string>& All() const { return fields_; }
  const std::string& Text(int index) const;
  int Int(int index) const;
  double Double(int index) const;

  // One field cut at its commas; and every field after the status so cut.
  ReplyFields Record(int index) const { return {Text(index), ','}; }
  std::vector<ReplyFields> Records() const;

 private:
  std::vector<std::string> fields_;
};

// Inside a reader: ends it with this code unless the reply is as it must be.
void RequireReply(bool condition, int code = request_error::kFailed);

struct ServerReply {
  int error = request_error::kNone;  // of the exchange itself: failed, bad status or refused
  http::Response response;
  std::string text;  // the body without a byte-order mark, unless the request keeps it
  std::string path;  // of the request, for the log

  bool Ok() const { return error == request_error::kNone; }
  ReplyFields Split(char separator) const { return {text, separator}; }

  // Runs `reader` unless the exchange failed, and gives the outcome's code. Whatever the reader throws is failure 100,
  // logged in one line with the path and what was wrong.
  int Read(const Action& reader) const;
  // The same, with the failure's popup. True on success.
  bool ReadOrShowError(const Action& reader = {}, Action on_confirm = {}) const;
  // For replies whose first comma-separated field must be 1; another number is failure 110.
  bool AcceptedOrShowError() const;
};

// Fields travel in the order in which they are added.
class ServerRequest {
 public:
  explicit ServerRequest(const Endpoint& endpoint);

  ServerRequest& Add(std::string name, std::string value);
  ServerRequest& Add(std::string name, int value) { return Add(std::move(name), std::to_string(value)); }
  ServerRequest& Add(std::string name, double value);
  template <class Enum>
    requires std::is_enum_v<Enum>
  ServerRequest& Add(std::string name, Enum value) {
    return Add(std::move(name), static_cast<int>(value));
  }
  ServerRequest& File(std::string name, std::string bytes);

  // The owner's identity, from the settings store, and the random number that defeats caches.
  ServerRequest& OwnerNo(std::string name = "uno");
  ServerRequest& Uuid();
  ServerRequest& CheckId();  // the uuid's SHA-256
  ServerRequest& PublicId();
  ServerRequest& Cash();

  // A request gives up after 15 seconds, counts any bad status as failure 100 and takes "-9999" as the refusal,
  // unless one of these says otherwise.
  ServerRequest& NoTimeout();
  ServerRequest& ReportHttpStatus();
  ServerRequest& RefusedBy(std::string reply);  // "": nothing counts as a refusal, not even an empty reply
  // The reply's text, and so the refusal, keeps a leading byte-order mark: it is compared as sent.
  ServerRequest& KeepByteOrderMark();

  // Never throws and never repeats the request.
  Task<ServerReply> Send() const;
  void SendAndForget() const { http::Send(request_, nullptr); }

 private:
  static Task<ServerReply> Exchange(ServerRequest request);

  http::Request request_;
  std::string refusal_ = "-9999";
  bool report_http_status_ = false, keeps_byte_order_mark_ = false;
};

// Error popups that open a little later, never inside the call. The handler runs when the player confirms.
void PostErrorPopup(int code, Action handler = {});
void PostErrorPopup(std::string large_text, std::string small_text, Action handler = {}, int font_size_large = 0,
                    int font_size_small = 0);

// Hands a task's result to a handler, which may be absent.
template <class T>
Task<> WhenDone(Task<T> task, std::type_identity_t<std::function<void(T)>> handler) {
  T result = co_await std::move(task);
  if (handler) handler(std::move(result));
}

}  // namespace marl
