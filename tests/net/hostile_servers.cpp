/*
 * Provides loopback addresses for tests of failing connections: one where a client connects and
 * hears nothing, and one where nothing listens. Both take their port from BindLoopback(), which
 * lets the system choose it.
 */
#include "hostile_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tv::net::testing {
namespace {

// A socket bound to a free loopback port; its number goes to `port`.
int BindLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("bind");
  }
  // The zeroed address asked bind() for port 0, meaning a free one, so getsockname() has to tell
  // which was given.
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

SilentServer::SilentServer() {
  socket_ = BindLoopback(port_);
  if (listen(socket_, 16) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(socket_);
    throw std::runtime_error("listen");
  }
}

SilentServer::~SilentServer() { close(socket_); }

std::string SilentServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/rq.txt"; }

int UnusedPort() {
  int port = 0;
  close(BindLoopback(port));
  return port;
}

}  // namespace tv::net::testing
