#pragma once
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tv::demo_site {

struct SiteOptions {
  std::filesystem::path root;
  std::string host;
  int site_port = 0;
  std::vector<int> mirror_ports;
};

struct UsageError {
  std::string message;
};

// Port 0 asks the system for a free port. Only loopback hosts are accepted.
std::variant<SiteOptions, UsageError> ParseSiteOptions(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: tavilo-demo-site [--root DIR] [--host 127.0.0.1] [--site-port N] [--mirror-ports N,N,N]\n";

}  // namespace tv::demo_site
