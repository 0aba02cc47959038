#include "gamestate/server_request.h"

#include "datastore/common.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

struct ReplyRejected {
  int code;
};

}  // namespace

ReplyFields::ReplyFields(std::string_view text, char separator) : fields_(marl::Split(text, separator)) {}

const std::string& ReplyFields::Text(int index) const {
  if (index < 0 || index >= size()) throw FormatError(fmt::format("no field {}: it has only {}", index + 1, size()));
  return fields_[index];
}

int ReplyFields::Int(int index) const { return ParseInt(Text(index)); }

double ReplyFields::Double(int index) const { return ParseDouble(Text(index)); }

std::vector<ReplyFields> ReplyFields::Records() const {
  std::vector<ReplyFields> records;
  for (int i = 1; i < size(); ++i) records.push_back(Record(i));
  return records;
}

void RequireReply(bool condition, int code) {
  if (!condition) throw ReplyRejected{code};
}

int ServerReply::Read(const Action& reader) const {
  if (!Ok()) return error;
  try {
    CallIfSet(reader);
    return request_error::kNone;
  } catch (const ReplyRejected& rejected) {
    return rejected.code;
  } catch (const std::exception& problem) {
    LogWarning("unusable reply to {}: {}", path, problem.what());
    return request_error::kFailed;
  } catch (...) {
    LogCurrentException(LogLevel::kWarning, "unusable reply to " + path);
    return request_error::kFailed;
  }
}

bool ServerReply::ReadOrShowError(const Action& reader, Action on_confirm) const {
  const int code = Read(reader);
  if (code != request_error::kNone) PostErrorPopup(code, std::move(on_confirm));
  return code == request_error::kNone;
}

bool ServerReply::AcceptedOrShowError() const {
  return ReadOrShowError([this] { RequireReply(Split(',').Int(0) == 1, request_error::kNotAccepted); });
}

ServerRequest::ServerRequest(const Endpoint& endpoint)
    : request_{.method = http::Method::kPost, .url = endpoint.Url(), .timeout_seconds = Common::HTTP_TIMEOUT_SEC} {}

ServerRequest& ServerRequest::Add(std::string name, std::string value) {
  request_.fields.emplace_back(std::move(name), std::move(value));
  return *this;
}

ServerRequest& ServerRequest::Add(std::string name, double value) {
  return Add(std::move(name), FormatShortest(value));
}

ServerRequest& ServerRequest::File(std::string name, std::string bytes) {
  request_.file = {.field = name, .file_name = name + ".dat", .bytes = std::move(bytes)};
  return *this;
}

ServerRequest& ServerRequest::OwnerNo(std::string name) { return Add(std::move(name), gamestate::OwnerNo()); }

ServerRequest& ServerRequest::Uuid() { return Add("uuid", gamestate::OwnerUuid()); }

ServerRequest& ServerRequest::CheckId() { return Add("checkId", Util::CreateSha256(gamestate::OwnerUuid())); }

ServerRequest& ServerRequest::PublicId() { return Add("id", gamestate::Store().GetOwnerID()); }

ServerRequest& ServerRequest::Cash() { return Add("cash", Random().Range(1, 101)); }

ServerRequest& ServerRequest::NoTimeout() {
  request_.timeout_seconds = 0;
  return *this;
}

ServerRequest& ServerRequest::ReportHttpStatus() {
  report_http_status_ = true;
  return *this;
}

ServerRequest& ServerRequest::RefusedBy(std::string reply) {
  refusal_ = std::move(reply);
  return *this;
}

ServerRequest& ServerRequest::KeepByteOrderMark() {
  keeps_byte_order_mark_ = true;
  return *this;
}

Task<ServerReply> ServerRequest::Send() const { return Exchange(*this); }

Task<ServerReply> ServerRequest::Exchange(ServerRequest request) {
  std::string path = request.request_.Path();
  ServerReply reply{.response = co_await http::Fetch(std::move(request.request_)), .path = std::move(path)};
  reply.text = request.keeps_byte_order_mark_ ? reply.response.body : reply.response.Text();
  if (!reply.response.Ok()) {
    const bool server_answered = reply.response.status != 0;
    reply.error = server_answered && request.report_http_status_ ? request_error::kHttpStatus : request_error::kFailed;
  } else if (!request.refusal_.empty() && reply.text == request.refusal_) {
    reply.error = request_error::kRefused;
  }
  co_return reply;
}

void PostErrorPopup(int code, Action handler) {
  PostToMain([=] { gamestate::upcalls().ShowError(code, handler); });
}

void PostErrorPopup(std::string large_text, std::string small_text, Action handler, int font_size_large,
                    int font_size_small) {
  PostToMain(
      [=] { gamestate::upcalls().ShowErrorTexts(large_text, small_text, handler, font_size_large, font_size_small); });
}

}  // namespace marl
