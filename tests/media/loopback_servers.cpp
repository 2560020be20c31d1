#include "loopback_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace tv::media::testing {
namespace {

// A socket bound to 127.0.0.1 on a free port; returns the fd and sets port.
int BindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // The port stays 0 from the zeroed address, so the system picks a free one and getsockname below
  // reads it back.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// Waits up to 20 ms for the socket to become readable.
bool Readable(int fd) {
  pollfd pfd{fd, POLLIN, 0};
  // The short timeout bounds how long a caller's loop goes without looking at its stopping flag.
  return ::poll(&pfd, 1, 20) > 0;
}

bool SendAll(int fd, const char* data, std::size_t size, const std::atomic<bool>& stopping) {
  while (size > 0 && !stopping.load()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
    // up into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return size == 0;
}

}  // namespace

LoopbackListener::LoopbackListener(Serve serve) : serve_(std::move(serve)) {
  listen_fd_ = BindLoopback(port_);
  if (::listen(listen_fd_, 16) != 0) throw std::runtime_error("listen");
  // Started last, because the thread uses the listening socket at once.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackListener::~LoopbackListener() {
  stopping_.store(true);
  // With the acceptor gone, connections_ no longer changes and can be walked without the lock. The
  // shutdown wakes threads blocked in send or recv. The lock is released before the joins, since
  // each connection thread needs it to finish.
  acceptor_.join();
  {
    std::lock_guard lock(mutex_);
    for (const int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
  }
  for (auto& connection : connections_) connection.join();
  ::close(listen_fd_);
}

void LoopbackListener::AcceptLoop() {
  while (!stopping_.load()) {
    if (!Readable(listen_fd_)) continue;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    open_fds_.push_back(fd);
    connections_.emplace_back([this, fd] {
      serve_(fd, stopping_);
      // Erasing and closing under one lock keeps the destructor from shutting down a descriptor
      // number that was already closed and perhaps reused.
      std::lock_guard done(mutex_);
      std::erase(open_fds_, fd);
      ::close(fd);
    });
  }
}

FileServer::FileServer(std::string folder)
    : folder_(std::move(folder)),
      listener_([this](int fd, const std::atomic<bool>& stopping) { Serve(fd, stopping); }) {}

std::string FileServer::Url(const std::string& file) const {
  return "http://127.0.0.1:" + std::to_string(listener_.port()) + "/" + file;
}

void FileServer::Serve(int fd, const std::atomic<bool>& stopping) const {
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    if (stopping.load()) return;
    if (!Readable(fd)) continue;
    char buffer[2048];
    const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // "GET /name HTTP/1.1": only plain names inside the folder are served.
  std::string name;
  // For "GET /a.ts HTTP/1.1" the next space is at 9, so 9 - 5 = 4 characters from position 5 give
  // "a.ts".
  if (request.rfind("GET /", 0) == 0) name = request.substr(5, request.find(' ', 5) - 5);
  std::ifstream file;
  if (!name.empty() && name.find('/') == std::string::npos && name != "..") {
    file.open(folder_ + "/" + name, std::ios::binary);
  }
  if (!file) {
    const std::string reply =
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    SendAll(fd, reply.data(), reply.size(), stopping);
    return;
  }
  const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string type = name.ends_with(".ts") ? "video/mp2t" : "application/octet-stream";
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: " + type +
                           "\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n";
  if (SendAll(fd, head.data(), head.size(), stopping))
    SendAll(fd, body.data(), body.size(), stopping);
}

SilentServer::SilentServer()
    : listener_([this](int fd, const std::atomic<bool>& stopping) {
        accepted_.fetch_add(1);
        // Requests are read and ignored; reading nothing means the client hung up.
        while (!stopping.load()) {
          if (!Readable(fd)) continue;
          char buffer[4096];
          if (::recv(fd, buffer, sizeof(buffer), 0) <= 0) {
            // The listener's own shutdown also ends recv, so a hang-up counts as the client's only
            // while not stopping.
            if (!stopping.load()) closed_.fetch_add(1);
            return;
          }
        }
      }) {}

int ClosedPort() {
  int port = -1;
  ::close(BindLoopback(port));
  return port;
}

}  // namespace tv::media::testing
