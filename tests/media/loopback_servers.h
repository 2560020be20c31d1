#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv::media::testing {

// Listens on 127.0.0.1 on a free port and runs `serve` on a thread of its own for each
// connection, until destroyed; then open connections are shut down and every thread joined.
class LoopbackListener {
 public:
  // serve(fd, stopping) owns nothing: the listener closes the socket when it returns.
  using Serve = std::function<void(int fd, const std::atomic<bool>& stopping)>;
  explicit LoopbackListener(Serve serve);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  int port() const { return port_; }

 private:
  void AcceptLoop();
  Serve serve_;
  int listen_fd_ = -1;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<int> open_fds_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// Serves the files of a folder over HTTP/1.1 GET, one request per connection.
class FileServer {
 public:
  explicit FileServer(std::string folder);
  std::string Url(const std::string& file) const;

 private:
  void Serve(int fd, const std::atomic<bool>& stopping) const;
  std::string folder_;
  LoopbackListener listener_;  // last: its threads use folder_
};

// Accepts connections and never says a word, like a dead mms server.
class SilentServer {
 public:
  SilentServer();
  int port() const { return listener_.port(); }
  int accepted() const { return accepted_.load(); }
  // Connections the other side has closed.
  int closed_by_peer() const { return closed_.load(); }

 private:
  std::atomic<int> accepted_{0};
  std::atomic<int> closed_{0};
  LoopbackListener listener_;
};

// A loopback port that nothing listens on.
int ClosedPort();

}  // namespace tv::media::testing
