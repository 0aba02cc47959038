#include "server/game_server.h"

#include <httplib.h>

#include <thread>

#include "server/service.h"

namespace marl {
namespace {

constexpr size_t kMaxUploadBytes = 32 << 20, kMaxPathBytes = 512, kMaxHostBytes = 260;
constexpr int kWorkers = 8;

bool IsPlainHost(const std::string& host) {
  const auto plain = [](unsigned char c) {
    return std::isalnum(c) || std::string_view(".-:[]").find(c) != std::string_view::npos;
  };
  return !host.empty() && host.size() <= kMaxHostBytes && std::ranges::all_of(host, plain);
}

// The size limit is only enforced on bodies that state their true length.
bool HasPlainBody(const httplib::Request& request) {
  return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
         !request.has_header("Content-Encoding");
}

void Send(server::Reply reply, httplib::Response& response) {
  response.status = reply.status;
  response.body = std::move(reply.body);
  response.set_header("Content-Type", reply.content_type);
}

}  // namespace

class GameServer::Listener : httplib::Server {
 public:
  explicit Listener(const GameServerOptions& options) : service_(options) {
    Configure();
    port = options.port == 0                          ? bind_to_any_port(options.host)
           : bind_to_port(options.host, options.port) ? options.port
                                                      : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    // The library's queue of five would make the sixth simultaneous client wait a second.
    ::listen(svr_sock_, SOMAXCONN);
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", ipv6 ? "[" + options.host + "]" : options.host, port);
    thread_ = std::thread([this] {
      listen_after_bind();
      finished_ = true;
    });
    // A stop that came before the loop had begun would be lost.
    while (!is_running() && !finished_) std::this_thread::yield();
  }

  ~Listener() override { Stop(); }

  void Stop() {
    if (!thread_.joinable()) return;
    stop();
    thread_.join();
  }

  int port;
  std::string url;

 private:
  void Configure() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // Not the library's SO_REUSEPORT, with which two servers would silently share a port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_tcp_nodelay(true);
    // An idle connection would hold a worker, and hold up Stop.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(2);
    set_payload_max_length(kMaxUploadBytes);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      // Files are always sent whole, which also keeps bad ranges away from the library.
      const_cast<httplib::Request&>(request).ranges.clear();
      const bool short_path = request.path.size() <= kMaxPathBytes;
      if (short_path && request.method == "POST" && HasPlainBody(request)) return HandlerResponse::Unhandled;
      const bool reads = request.method == "GET" || request.method == "HEAD";
      Send(short_path && reads ? service_.Get(request.path, FormOf(request)) : server::Reply{400, "bad request"},
           response);
      return HandlerResponse::Handled;
    });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Send(service_.Post(request.path, FormOf(request)), response);
    });
    set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
      Send({400, "bad request"}, response);
    });
  }

  server::Form FormOf(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    server::Form form{.fields = {request.params.begin(), request.params.end()},
                      .origin = IsPlainHost(host) ? "http://" + host : url};
    for (const auto& [name, part] : request.files) form.fields.emplace(name, part.content);
    return form;
  }

  server::Service service_;
  std::thread thread_;
  std::atomic<bool> finished_ = false;
};

GameServer::GameServer(GameServerOptions options) : listener_(std::make_unique<Listener>(options)) {}
GameServer::~GameServer() = default;

const std::string& GameServer::Url() const { return listener_->url; }
int GameServer::Port() const { return listener_->port; }
void GameServer::Stop() { listener_->Stop(); }

}  // namespace marl
