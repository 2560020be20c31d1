#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv::net {

// Prepares libcurl. Call once in main before any thread starts; later calls do nothing.
void HttpGlobalInit();

// One GET of `url` (http or https only). Returns the complete body, or nothing when the
// request fails: no connection, a time-out, an error status, too many or non-http
// redirects, a bad certificate, or a body larger than the cap. The calling thread waits.
// Safe to call from several threads at once. The limits are those of kHttpLimits.
std::optional<std::vector<std::uint8_t>> HttpRead(const std::string& url);

}  // namespace tv::net
