/*
 * Runs an HTTP server on a thread of its own. Bind has to succeed before Start, which begins
 * accepting; Stop, also run by the destructor, ends the loop and joins the thread.
 */
#include "tools/demo_site/loopback_server.h"

namespace tv::demo_site {

LoopbackServer::~LoopbackServer() { Stop(); }

bool LoopbackServer::Bind(const std::string& host, int port) {
  host_ = host;
  server_.set_read_timeout(5);
  server_.set_payload_max_length(64 * 1024);
  if (port == 0) {
    port_ = server_.bind_to_any_port(host);
    return port_ > 0;
  }
  port_ = port;
  return server_.bind_to_port(host, port);
}

std::string LoopbackServer::Url(const std::string& path) const {
  // A colon marks an IPv6 host, whose own colons need brackets to stay apart from the port's.
  const bool ipv6 = host_.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + path;
}

void LoopbackServer::Start() {
  thread_ = std::thread([this] {
    server_.listen_after_bind();
    // Lets Stop finish waiting when listening returned before the server was seen running.
    finished_ = true;
  });
}

void LoopbackServer::Stop() {
  // Covers a Stop without a Start and a repeated one.
  if (!thread_.joinable()) return;
  // httplib ignores a stop that comes before its accept loop has begun.
  while (!server_.is_running() && !finished_) std::this_thread::yield();
  server_.stop();
  thread_.join();
}

}  // namespace tv::demo_site
