#pragma once
#include <string>

namespace tv::net::testing {

// A loopback port that takes connections (the kernel completes them) and never says a word.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string Url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A loopback port on which nothing listens, at least for the moment.
int UnusedPort();

}  // namespace tv::net::testing
