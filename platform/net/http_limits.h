#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv::net {

struct HttpLimits {
  std::chrono::milliseconds connect_timeout;
  // The whole request, redirects included: a silent or trickling server cannot hold a
  // window longer than this.
  std::chrono::milliseconds total_timeout;
  long max_redirects;
  // A larger body, or one that never ends, is a failure.
  std::size_t max_body_bytes;
};

// What HttpRead uses. The notices are a line or two and the counter pages a few kilobytes,
// so a megabyte leaves plenty of room while a runaway reply cannot eat the memory.
inline constexpr HttpLimits kHttpLimits{
    .connect_timeout = std::chrono::seconds(5),
    .total_timeout = std::chrono::seconds(10),
    .max_redirects = 3,
    .max_body_bytes = std::size_t{1} << 20,
};

// HttpRead with other limits; for tests that cannot wait out the real ones.
std::optional<std::vector<std::uint8_t>> HttpRead(const std::string& url, const HttpLimits& limits);

}  // namespace tv::net
