/*
 * Replies to requests for a path and its fields. A post is looked up among the endpoints gathered
 * at construction, and runs under one lock and in one transaction, after whatever the passing of
 * time has made due. What it throws becomes a reply too. A get reads a file from the content
 * folder without the lock, except that the reward page first goes through the same steps as a
 * post.
 */
#include "server/service.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "server/auctions.h"
#include "server/bulletins.h"
#include "server/neighbours.h"
#include "server/owners.h"
#include "server/pigs.h"
#include "server/rentals.h"
#include "server/reports.h"
#include "server/scores.h"
#include "server/transfers.h"

namespace marl::server {
namespace {

constexpr const char* kBinary = "application/octet-stream";
constexpr const char* kRewardPage = "/pyra_reward/input_pyra_owner_id.php";

Reply NotFound() { return {404, "not found"}; }

// The game doubles the slash before some paths.
std::string WithOneSlash(const std::string& path) { return path.starts_with("//") ? path.substr(1) : path; }

// Only plain names between the slashes: nothing that could lead out of the content folder.
bool IsPlainPath(const std::string& path) {
  const auto plain = [](unsigned char c) { return c > ' ' && c < 0x7f && c != '\\'; };
  return path.starts_with('/') && std::ranges::all_of(path, plain) && !Contains(path, "/.") && !Contains(path, "//");
}

Reply FileReply(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}};
  auto bytes = ReadWholeFile(file);
  if (!bytes) return NotFound();
  const auto type = kTypes.find(file.extension());
  return {200, std::move(*bytes), type == kTypes.end() ? kBinary : type->second};
}

std::string OpenRewardPage(World& world, const Form& query) {
  VerifyCheckId(world, OwnerOfId(query.Text("uid")), query.Text("checkId"));
  return "1";
}

}  // namespace

// world_ keeps a reference to content_, so content_ has to stay declared before it: members are
// built in that order and destroyed in reverse.
Service::Service(const GameServerOptions& options)
    : content_(options.content_dir, options.language),
      world_(options.data_dir, content_, options.neighbours && SettingInt("server_neighbours") != 0) {
  // emplace keeps an entry that is already there, so if two groups held the same path, the group
  // listed first would win.
  for (const Endpoints& group : {OwnerEndpoints(), PigEndpoints(), ScoreEndpoints(), AuctionEndpoints(),
                                 RentalEndpoints(), BulletinEndpoints(), ReportEndpoints(), TransferEndpoints()}) {
    for (const Endpoint& endpoint : group) endpoints_.emplace(endpoint.path, endpoint);
  }
}

Reply Service::Post(const std::string& path, const Form& form) {
  const auto endpoint = endpoints_.find(WithOneSlash(path));
  return endpoint == endpoints_.end() ? NotFound() : Answer(endpoint->second, form);
}

Reply Service::Get(const std::string& raw_path, const Form& query) {
  static const std::map<std::string, std::string> kPages = {{"/", "support.html"},
                                                            {"/support.php", "support.html"},
                                                            {"/rule.php", "rule.html"},
                                                            {"/policy.php", "policy.html"},
                                                            {"/store.php", "store.html"},
                                                            {"/swiper/", "almanac.html"},
                                                            {kRewardPage, "partner_reward.html"},
                                                            {"/ad/p/ow/index", "offer_wall.html"}};
  const std::string path = WithOneSlash(raw_path);
  if (!IsPlainPath(path)) return NotFound();
  // The leading slash must go, because joining an absolute path to a folder with / yields the
  // absolute path alone.
  if (path.starts_with("/ab/")) return FileReply(content_.Folder() / path.substr(1));
  if (constexpr std::string_view kImages = "/image/"; path.starts_with(kImages)) {
    return FileReply(content_.Localised("image", path.substr(kImages.size())));
  }
  // Any body but "1" shuts the page: a refusal gives "-9999", and a bad request or a failure gives
  // its message.
  if (path == kRewardPage && Answer({kRewardPage, OpenRewardPage}, query).body != "1") return {403, "forbidden"};
  const auto page = kPages.find(path);
  // A path missing from the table stands for itself: "/a/b.css" is looked for as "a/b.css".
  return FileReply(content_.Localised("web", page == kPages.end() ? path.substr(1) : page->second));
}

Reply Service::Answer(const Endpoint& endpoint, const Form& form) {
  const std::lock_guard lock(mutex_);
  try {
    // Commits on its own before the request's transaction opens, so a refused request does not
    // undo it.
    CatchUp();
    Transaction transaction(world_.db);
    Reply reply{200, endpoint.answer(world_, form)};
    transaction.Commit();
    // A zero byte marks a body that is not text, such as a stored save.
    if (reply.body.find('\0') != reply.body.npos) reply.content_type = kBinary;
    return reply;
  } catch (const Refusal& refusal) {
    LogInfo("server: refused {}: {}", endpoint.path, refusal.what());
    // By now unwinding has rolled the transaction back. The status stays 200, and only the body
    // shows the refusal.
    return {200, endpoint.refusal};
  } catch (const BadRequest& error) {
    LogWarning("server: bad request to {}: {}", endpoint.path, error.what());
    return {400, error.what()};
  } catch (const std::exception& error) {
    LogError("server: {} failed: {}", endpoint.path, error.what());
    return {500, "server error"};
  }
}

// What the passing of time alone brings about. Bids come before closing, as they were made before it.
void Service::CatchUp() {
  const int64_t now = world_.now = Clock::UtcNow().UnixSeconds();
  // Tests for inequality, so a clock that was set back runs the work too. After a success, further
  // requests in the same second skip it.
  if (now == caught_up_to_) return;
  Transaction transaction(world_.db);
  LetNeighboursCatchUp(world_);
  CloseDueAuctions(world_);
  ForgetOldDays(world_);
  transaction.Commit();
  // Set last, so that if a step throws, the next request tries again.
  caught_up_to_ = now;
}

}  // namespace marl::server
