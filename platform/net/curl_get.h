#pragma once
#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace tv::net {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct GetLimits {
  std::chrono::milliseconds connect_timeout;
  std::chrono::milliseconds total_timeout;
  long max_redirects;
  std::int64_t max_bytes;
};

// What every GET of ours carries: http or https only, redirects too; certificates checked; an error status
// is a failure; a declared body over the cap is refused before any of it arrives. False when libcurl
// refuses an option.
bool ConfigureGet(CURL* easy, const std::string& url, const GetLimits& limits);

}  // namespace tv::net
