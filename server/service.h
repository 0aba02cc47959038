// The server without its network: turns a path and its fields into a reply.
#pragma once

#include <mutex>

#include "server/game_server.h"
#include "server/world.h"

namespace marl::server {

struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "text/plain; charset=utf-8";
};

// Safe to call from any thread. Posts are answered one at a time, each in a transaction that is on disk before the
// reply leaves.
class Service {
 public:
  explicit Service(const GameServerOptions& options);

  Reply Post(const std::string& path, const Form& form);
  Reply Get(const std::string& path, const Form& query);

 private:
  Reply Answer(const Endpoint& endpoint, const Form& form);
  void CatchUp();

  const Content content_;
  std::map<std::string, Endpoint> endpoints_;
  std::mutex mutex_;
  World world_;
  std::optional<int64_t> caught_up_to_;
};

}  // namespace marl::server
