#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace tv::net::testing {

// The demo site executable serving `root`, started on free ports and stopped by a signal.
class DemoSiteProcess {
 public:
  DemoSiteProcess(const std::string& root, int mirrors, const std::vector<std::string>& more_args = {});
  ~DemoSiteProcess();
  DemoSiteProcess(const DemoSiteProcess&) = delete;
  DemoSiteProcess& operator=(const DemoSiteProcess&) = delete;

  // Filled once the process has said where it listens; empty if it never did.
  const std::string& site_url() const { return site_url_; }
  const std::vector<std::string>& mirror_urls() const { return mirror_urls_; }

  // Sends `signal` and waits; the exit code, or -1 if it did not exit normally.
  int Stop(int signal);
  // Waits for a process that ends by itself; the exit code, or -1.
  int Wait();

 private:
  void ReadAddresses(int mirrors);

  pid_t pid_ = -1;
  int output_ = -1;
  std::string site_url_;
  std::vector<std::string> mirror_urls_;
};

}  // namespace tv::net::testing
