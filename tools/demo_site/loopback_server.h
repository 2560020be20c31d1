#pragma once
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace tv::demo_site {

// An httplib server on one loopback port, served from a thread of its own.
class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Add routes before Bind.
  httplib::Server& routes() { return server_; }

  // Port 0 takes a free port. False when the port cannot be had.
  bool Bind(const std::string& host, int port);
  int port() const { return port_; }
  std::string Url(const std::string& path) const;

  // Clients may connect as soon as Bind has succeeded; Start only begins answering them.
  void Start();
  // Stops accepting and waits for the thread; safe to call more than once.
  void Stop();

 private:
  httplib::Server server_;
  std::string host_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> finished_{false};
};

}  // namespace tv::demo_site
